// The PDF back end: the scene drawn on one page of the rasterizer's vector surface, with the
// same painting code as the PNG (paths, fills, dashed strokes, gradients, clips, markers), text
// as glyph outlines. The same scene always gives the same bytes: no creation date is written.
#pragma once

#include <cstdint>
#include <vector>

#include "base/error.h"
#include "scene/scene.h"

namespace lodra::render {

// The PDF file of the scene: one page of the scene's size in points (at least one point a side).
Result<std::vector<std::uint8_t>> render_pdf(const scene::Scene& scene);

}  // namespace lodra::render
