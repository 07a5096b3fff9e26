// Glyphs drawn one by one, as a font embedded in a document holds them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "scene/path.h"
#include "text/text_layout.h"

namespace lodra::text {

// A glyph's outline and advance in ems (font units over units per em), y down.
struct GlyphShape {
  scene::Path outline;
  float advance = 0;
};

// The shapes of `glyphs` in the face that sets `run`, in order; empty where the face cannot be
// opened or read.
std::vector<GlyphShape> glyph_shapes(const GlyphRun& run, std::span<const std::uint16_t> glyphs);

}  // namespace lodra::text
