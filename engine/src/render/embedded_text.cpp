#include "render/embedded_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "render/raster_paint.h"
#include "render/raster_path.h"
#include "scene/normalize.h"
#include "unicode/utf8.h"

namespace lodra::render {

namespace {

struct FontGlyph {
  std::optional<scene::NormalizedPath> outline;  // in ems, y down
  float advance = 0;
};

// The glyphs a font draws, owned by the font, so that they live as long as the rasterizer keeps it.
using FontGlyphs = std::unordered_map<std::uint16_t, FontGlyph>;

const cairo_user_data_key_t kGlyphsKey{};

FontGlyphs* glyphs_of(cairo_font_face_t* font) {
  return static_cast<FontGlyphs*>(cairo_font_face_get_user_data(font, &kGlyphsKey));
}

cairo_status_t render_glyph(cairo_scaled_font_t* scaled, unsigned long glyph, cairo_t* context,
                            cairo_text_extents_t* extents) {
  const FontGlyphs* glyphs = glyphs_of(cairo_scaled_font_get_font_face(scaled));
  if (!glyphs || glyph > 0xFFFF) return CAIRO_STATUS_SUCCESS;
  auto found = glyphs->find(static_cast<std::uint16_t>(glyph));
  if (found == glyphs->end()) return CAIRO_STATUS_SUCCESS;
  extents->x_advance = found->second.advance;
  if (found->second.outline) {
    cairo_scale(context, 1, -1);  // glyph space runs up: see EmbeddedText::set
    trace_path(context, *found->second.outline);
    cairo_fill(context);
  }
  return CAIRO_STATUS_SUCCESS;
}

// Whether the rasterizer takes the bytes as text: UTF-8 of characters only. It refuses broken
// bytes and also the noncharacters U+FDD0..U+FDEF and U+xFFFE, U+xFFFF of every plane, which a
// Python string may hold.
bool is_text(std::string_view bytes) {
  std::string again;
  unicode::Utf8Reader reader(bytes);
  while (!reader.done()) {
    const char32_t c = reader.next();
    if ((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE) return false;
    unicode::append_utf8(again, c);
  }
  return again == bytes;
}

// The clusters of a run: glyphs of equal cluster offset together, each with the bytes up to the
// next offset. Shaped right to left, a run's offsets fall, and its clusters are listed from its
// last glyph. Offsets out of order make one cluster of the whole run.
struct RunClusters {
  std::vector<cairo_text_cluster_t> clusters;
  cairo_text_cluster_flags_t flags = cairo_text_cluster_flags_t(0);
};

RunClusters clusters_of(const TextRun& run) {
  const auto& glyphs = run.glyphs;
  const bool backward = glyphs.front().cluster > glyphs.back().cluster;
  std::vector<std::uint32_t> offsets;
  offsets.reserve(glyphs.size());
  for (const RunGlyph& glyph : glyphs) offsets.push_back(glyph.cluster);
  if (backward) std::reverse(offsets.begin(), offsets.end());
  const bool ordered = std::is_sorted(offsets.begin(), offsets.end()) &&
                       offsets.front() == run.start && offsets.back() < run.end;
  if (!ordered) {
    return {{{static_cast<int>(run.end - run.start), static_cast<int>(glyphs.size())}}};
  }
  RunClusters result{{},
                     backward ? CAIRO_TEXT_CLUSTER_FLAG_BACKWARD : cairo_text_cluster_flags_t(0)};
  for (std::size_t first = 0; first < offsets.size();) {
    std::size_t next = first;
    while (next < offsets.size() && offsets[next] == offsets[first]) ++next;
    const std::size_t bytes_end = next < offsets.size() ? offsets[next] : run.end;
    result.clusters.push_back(
        {static_cast<int>(bytes_end - offsets[first]), static_cast<int>(next - first)});
    first = next;
  }
  return result;
}

void show_run(cairo_t* context, std::string_view text, const TextRun& run,
              std::vector<cairo_glyph_t>& glyphs) {
  glyphs.clear();
  for (const RunGlyph& glyph : run.glyphs) glyphs.push_back({glyph.id, glyph.x, glyph.y});
  const std::string_view bytes = text.substr(run.start, run.end - run.start);
  if (!is_text(bytes)) {
    cairo_show_glyphs(context, glyphs.data(), static_cast<int>(glyphs.size()));
    return;
  }
  const RunClusters clusters = clusters_of(run);
  cairo_show_text_glyphs(context, bytes.data(), static_cast<int>(bytes.size()), glyphs.data(),
                         static_cast<int>(glyphs.size()), clusters.clusters.data(),
                         static_cast<int>(clusters.clusters.size()), clusters.flags);
}

}  // namespace

cairo_font_face_t* EmbeddedText::font(std::uint32_t face) {
  if (face >= fonts_.size()) fonts_.resize(face + 1);
  if (!fonts_[face]) {
    FontFace made(cairo_user_font_face_create());
    auto* glyphs = new FontGlyphs();
    if (cairo_font_face_set_user_data(made.get(), &kGlyphsKey, glyphs, [](void* owned) {
          delete static_cast<FontGlyphs*>(owned);
        }) != CAIRO_STATUS_SUCCESS) {
      delete glyphs;
      return nullptr;
    }
    cairo_user_font_face_set_render_glyph_func(made.get(), render_glyph);
    fonts_[face] = std::move(made);
  }
  return fonts_[face].get();
}

void EmbeddedText::add_glyphs(cairo_font_face_t* font, const TextRun& run) {
  FontGlyphs& glyphs = *glyphs_of(font);
  for (const RunGlyph& glyph : run.glyphs) {
    if (glyphs.contains(glyph.id)) continue;
    GlyphDrawing drawing = source_.drawing(run.face, glyph.id);
    glyphs.emplace(glyph.id, FontGlyph{scene::normalize_path(drawing.outline), drawing.advance});
  }
}

void EmbeddedText::set(cairo_t* context, const scene::Text& text) {
  // A size or turn the rasterizer cannot scale by would leave the whole page in error.
  if (!(text.style.size > 0 && std::isfinite(text.style.size) && std::isfinite(text.angle))) return;
  std::vector<cairo_glyph_t> glyphs;
  cairo_save(context);
  cairo_translate(context, text.origin.x, text.origin.y);
  cairo_rotate(context, -text.angle * std::numbers::pi / 180);
  // Glyph space runs up, as in font files, so that text extractors that guess a line's
  // direction from the font's own matrix read turned text in order.
  const cairo_matrix_t size{text.style.size, 0, 0, -text.style.size, 0, 0};
  cairo_set_font_matrix(context, &size);
  set_solid_paint(context, text.color);
  for (const TextRun& run : source_.runs(text)) {
    cairo_font_face_t* face = run.glyphs.empty() ? nullptr : font(run.face);
    if (!face) continue;
    add_glyphs(face, run);
    cairo_set_font_face(context, face);
    show_run(context, text.text, run, glyphs);
  }
  cairo_restore(context);
}

}  // namespace lodra::render
