// The floor under a small chart's PNG: the scene of an empty 6 × 4 inch axes, drawn at 144 dpi
// straight onto one cairo image with no clip caching, sprites or checks, then every row
// Up-filtered and the whole image deflated at level 3 by one libdeflate call on one thread.
// lodra's own render of the same chart (bench/peers.py) is compared with this.
#include <benchmark/benchmark.h>
#include <libdeflate.h>

#include <cstring>
#include <vector>

#include "model/figure.h"
#include "pipeline/figure_scene.h"
#include "render/cairo_handle.h"
#include "render/pixmap.h"
#include "render/raster_paint.h"
#include "render/raster_path.h"
#include "render/raster_stroke.h"
#include "scene/normalize.h"
#include "scene/scene.h"
#include "text/font_library.h"

namespace {

using namespace lodra;

// Page sizes are scaled by kDpi / 72 = 2. For example, a page 432 wide becomes 432 × 2 + 0.5 → 864
// pixels.
constexpr double kDpi = 144;

// Builds one linear-by-linear axes with no marks and turns it into a scene. The result of adding
// the axes is discarded.
scene::Scene empty_chart() {
  Figure figure = *Figure::make(Theme::pigment(), 6.0, 4.0);
  (void)figure.add_axes_at(AxesPosition{0, 0}, Scale::linear(), Scale::linear());
  return *pipeline::figure_scene(figure, text::FontLibrary::global(), "floor");
}

// Declared ahead because draw and draw_all call each other to walk nested groups.
void draw(cairo_t* cr, const scene::Item& item);

void draw_all(cairo_t* cr, const std::vector<scene::Item>& items) {
  for (const scene::Item& item : items) draw(cr, item);
}

void draw(cairo_t* cr, const scene::Item& item) {
  if (const auto* group = std::get_if<scene::ItemGroup>(&item.kind)) {
    // Save and restore bracket the group's clip, so the clip ends with the group and clips of
    // nested groups intersect.
    cairo_save(cr);
    if (group->clip) {
      cairo_rectangle(cr, group->clip->x, group->clip->y, group->clip->width, group->clip->height);
      cairo_clip(cr);
    }
    draw_all(cr, group->items);
    cairo_restore(cr);
  } else if (const auto* fill = std::get_if<scene::Fill>(&item.kind)) {
    if (auto path = scene::normalize_path(fill->path);
        path && render::set_fill_paint(cr, fill->paint)) {
      render::trace_path(cr, *path);
      cairo_fill(cr);
    }
  } else if (const auto* stroke = std::get_if<scene::Stroke>(&item.kind)) {
    auto path = scene::normalize_path(stroke->path);
    if (!path) return;
    // The stroke is drawn only when prepare_stroke yields a prepared stroke, and the path is
    // traced before stroking.
    if (auto prepared = render::prepare_stroke(*path, stroke->stroke)) {
      render::trace_path(cr, *path);
      render::stroke_path(cr, *prepared);
    }
  } else if (const auto* text = std::get_if<scene::Text>(&item.kind)) {
    if (auto outline = scene::normalize_path(text->outline)) {
      // Text is drawn as a filled outline in its solid colour.
      render::set_solid_paint(cr, text->color);
      render::trace_path(cr, *outline);
      cairo_fill(cr);
    }
  }
}

std::size_t encode_floor(const std::vector<std::uint32_t>& pixels, std::uint32_t width,
                         std::uint32_t height, libdeflate_compressor* compressor,
                         std::vector<std::uint8_t>& rows, std::vector<std::uint8_t>& out) {
  const std::size_t stride = std::size_t{width} * 4;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels.data());
  for (std::size_t y = 0; y < height; ++y) {
    // Each filtered row has one filter-type byte before its pixel bytes, so rows sit stride + 1
    // apart. For example, width 864 gives a stride of 3456 and a row pitch of 3457.
    std::uint8_t* row = rows.data() + y * (stride + 1);
    // In PNG, filter type 2 is Up.
    row[0] = 2;  // Up
    const std::uint8_t* here = bytes + y * stride;
    // The first row has no row above it, and Up treats the missing row as zeros, so the bytes are
    // copied unchanged.
    if (y == 0) {
      std::memcpy(row + 1, here, stride);
    } else {
      // Each byte minus the byte one row up, wrapping modulo 256 when stored as uint8.
      for (std::size_t i = 0; i < stride; ++i) row[1 + i] = here[i] - here[i - stride];
    }
  }
  // Returns the compressed size, the value kept alive by DoNotOptimize.
  return libdeflate_zlib_compress(compressor, rows.data(), rows.size(), out.data(), out.size());
}

void BM_EmptyChartFloor(benchmark::State& state) {
  const scene::Scene page = empty_chart();
  const double scale = kDpi / 72;
  const auto width = static_cast<std::uint32_t>(page.width * scale + 0.5);
  const auto height = static_cast<std::uint32_t>(page.height * scale + 0.5);
  std::vector<std::uint32_t> pixels(std::size_t{width} * height);
  std::vector<std::uint8_t> rows(std::size_t{height} * (width * 4 + 1));
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(3);
  // The output is sized to libdeflate's bound for this input, so compression has enough room.
  std::vector<std::uint8_t> out(libdeflate_zlib_compress_bound(compressor, rows.size()));
  for (auto _ : state) {
    // Refilling with the background each iteration makes every run start from the same pixels.
    std::fill(pixels.begin(), pixels.end(), render::premultiplied(page.background));
    {
      auto target = render::open_target(pixels.data(), width, height);
      cairo_t* cr = target->context.get();
      cairo_scale(cr, scale, scale);
      draw_all(cr, page.items);
      // The flush writes cairo's drawing into `pixels` before the target closes at the end of the
      // block and encoding reads them.
      cairo_surface_flush(target->surface.get());
    }
    benchmark::DoNotOptimize(encode_floor(pixels, width, height, compressor, rows, out));
  }
  libdeflate_free_compressor(compressor);
}
BENCHMARK(BM_EmptyChartFloor)->Unit(benchmark::kMillisecond);

}  // namespace
