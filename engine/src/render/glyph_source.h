// What the PDF writer asks to set a text item as text in embedded fonts rather than as its
// outline: the glyphs the item's outline was made of, and how each glyph is drawn. Declared
// here and supplied by the layer that lays text out, which render does not see.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "scene/item.h"
#include "scene/path.h"

namespace lodra::render {

struct RunGlyph {
  std::uint16_t id = 0;
  float x = 0;  // points from the item's origin, y down, before the item turns
  float y = 0;
  std::uint32_t cluster = 0;  // byte offset in the item's text where the glyph's cluster starts
};

// Glyphs of one face that set the bytes [start, end) of the item's text.
struct TextRun {
  std::uint32_t face = 0;  // numbered by the source, the same number for the same face
  std::size_t start = 0;
  std::size_t end = 0;
  std::vector<RunGlyph> glyphs;  // in the order they were shaped
};

// A glyph as a font holds it: outline and advance in ems, y down.
struct GlyphDrawing {
  scene::Path outline;
  float advance = 0;
};

class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  // The runs that set `text`, in text order.
  virtual std::vector<TextRun> runs(const scene::Text& text) = 0;
  // A glyph of a face that `runs` has given.
  virtual GlyphDrawing drawing(std::uint32_t face, std::uint16_t glyph) const = 0;
};

}  // namespace lodra::render
