// The PDF back end: the scene drawn on one page of the rasterizer's vector surface, with the
// same painting code as the PNG (paths, fills, dashed strokes, gradients, clips, markers), text
// as glyph outlines or as text in embedded subset fonts. The same scene always gives the same
// bytes: no creation date is written.
#pragma once

#include <cstdint>
#include <vector>

#include "base/error.h"
#include "render/glyph_source.h"
#include "scene/scene.h"

namespace lodra::render {

// The PDF file of the scene: one page of the scene's size in points (at least one point a side).
// With `text_glyphs`, text items are set as text in fonts made of the glyphs it gives, so that
// their strings can be selected and copied; without, they are filled as their outlines.
Result<std::vector<std::uint8_t>> render_pdf(const scene::Scene& scene,
                                             GlyphSource* text_glyphs = nullptr);

}  // namespace lodra::render
