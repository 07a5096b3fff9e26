// Scene images painted by the rasterizer, on pixels or on a PDF page.
#pragma once

#include <cairo.h>

#include "scene/item.h"
#include "scene/path.h"

namespace lodra::render {

// Paints the image's pixels over its area with nearest-pixel sampling, so that cells keep sharp
// edges at any scale (a PDF viewer is told not to smooth them either). Only the part of the area
// inside `visible` (scene coordinates) is traced, which keeps the rasterizer's coordinates small
// however far the area reaches. Without memory for the pixels, nothing is painted.
void paint_image(cairo_t* context, const scene::Image& image, const scene::Bounds& visible);

}  // namespace lodra::render
