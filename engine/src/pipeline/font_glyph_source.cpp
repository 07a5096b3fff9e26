/*
 * Feeds the PDF writer with glyphs. runs lays a text item out again with its clusters, numbers
 * each run's face, records the shapes of glyphs not met before, and returns runs whose glyphs
 * carry their cluster. drawing only looks up recorded shapes, so it knows a face and glyph only
 * after runs has met them.
 */
#include "pipeline/font_glyph_source.h"

#include <algorithm>

#include "text/clustered_layout.h"
#include "text/font_library.h"

namespace lodra::pipeline {

std::vector<render::TextRun> FontGlyphSource::runs(const scene::Text& text) {
  text::ClusteredLayout line = text::layout_with_clusters(library_, text.text, text.style);
  std::vector<render::TextRun> runs;
  runs.reserve(line.layout.runs.size());
  for (std::size_t i = 0; i < line.layout.runs.size(); ++i) {
    const text::GlyphRun& run = line.layout.runs[i];
    const text::RunSource& source = line.sources[i];
    // The face is numbered before learn is called, so the shape keys use the same number the run
    // carries.
    render::TextRun& out = runs.emplace_back(face_number(run.key), source.start, source.end);
    learn(out.face, run);
    out.glyphs.reserve(run.glyphs.size());
    for (std::size_t g = 0; g < run.glyphs.size(); ++g) {
      // Glyph g pairs with source.clusters[g], so the clusters are indexed alongside the run's
      // glyphs.
      out.glyphs.push_back(
          {run.glyphs[g].glyph, run.glyphs[g].x, run.glyphs[g].y, source.clusters[g]});
    }
  }
  return runs;
}

render::GlyphDrawing FontGlyphSource::drawing(std::uint32_t face, std::uint16_t glyph) const {
  auto found = shapes_.find({face, glyph});
  // An unknown face and glyph pair gives a default-constructed drawing.
  if (found == shapes_.end()) return {};
  return {found->second.outline, found->second.advance};
}

std::uint32_t FontGlyphSource::face_number(const text::FontKey& key) {
  auto found = std::find(faces_.begin(), faces_.end(), key);
  // Faces are found by linear search and appended when new, so a key keeps its number once given
  // and the first face met is 0.
  if (found == faces_.end()) found = faces_.insert(faces_.end(), key);
  return static_cast<std::uint32_t>(found - faces_.begin());
}

void FontGlyphSource::learn(std::uint32_t face, const text::GlyphRun& run) {
  std::vector<std::uint16_t> fresh;
  for (const text::PositionedGlyph& glyph : run.glyphs) {
    // fresh holds each new glyph once even when the run repeats it, so glyph_shapes is asked for
    // each shape once, and shapes[i] belongs to fresh[i].
    if (!shapes_.contains({face, glyph.glyph}) &&
        std::find(fresh.begin(), fresh.end(), glyph.glyph) == fresh.end()) {
      fresh.push_back(glyph.glyph);
    }
  }
  if (fresh.empty()) return;
  std::vector<text::GlyphShape> shapes = text::glyph_shapes(run, fresh);
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    shapes_.emplace(std::pair{face, fresh[i]}, std::move(shapes[i]));
  }
}

}  // namespace lodra::pipeline
