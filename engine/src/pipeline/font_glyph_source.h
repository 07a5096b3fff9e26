// The glyphs of the PDF's embedded text, from the font library that laid the scene's text out:
// each text item is laid out again by the same call with the same string and style, so its
// glyphs and their places are the ones its outline was made of.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "render/glyph_source.h"
#include "text/font_source.h"
#include "text/glyph_shapes.h"
#include "text/text_layout.h"

namespace lodra::text {
class FontLibrary;
}

namespace lodra::pipeline {

class FontGlyphSource final : public render::GlyphSource {
 public:
  explicit FontGlyphSource(const text::FontLibrary& library) : library_(library) {}

  std::vector<render::TextRun> runs(const scene::Text& text) override;
  render::GlyphDrawing drawing(std::uint32_t face, std::uint16_t glyph) const override;

 private:
  // The number of the face `key` names, in the order faces were first met.
  std::uint32_t face_number(const text::FontKey& key);
  // Keeps the shapes of the run's glyphs not met before, reading the face once.
  void learn(std::uint32_t face, const text::GlyphRun& run);

  const text::FontLibrary& library_;
  std::vector<text::FontKey> faces_;
  std::map<std::pair<std::uint32_t, std::uint16_t>, text::GlyphShape> shapes_;
};

}  // namespace lodra::pipeline
