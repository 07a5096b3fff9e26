// Owning handles for the rasterizer's reference-counted objects.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <optional>

#include "base/c_handle.h"

namespace lodra::render {

using CairoSurface = CHandle<cairo_surface_t, cairo_surface_destroy>;
using CairoContext = CHandle<cairo_t, cairo_destroy>;
using CairoPattern = CHandle<cairo_pattern_t, cairo_pattern_destroy>;

// A drawing context over premultiplied 32-bit pixels that the caller owns and keeps alive;
// absent when the rasterizer cannot set it up.
struct CairoTarget {
  CairoSurface surface;
  CairoContext context;
};
std::optional<CairoTarget> open_target(std::uint32_t* pixels, std::uint32_t width, std::uint32_t height);

}  // namespace lodra::render
