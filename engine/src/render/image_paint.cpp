#include "render/image_paint.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "render/cairo_handle.h"
#include "render/pixmap.h"

namespace lodra::render {

namespace {

// A surface that owns its pixels: a PDF page keeps the surface until the document is finished.
// A drawable image fits cairo's limits, so only memory can be missing: that throws, since a
// picture must not silently lose an image.
CairoSurface pixel_surface(const scene::Image& image) {
  CairoSurface surface(cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, static_cast<int>(image.columns), static_cast<int>(image.rows)));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) throw std::bad_alloc();
  cairo_surface_flush(surface.get());
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get()));
  for (std::uint32_t row = 0; row < image.rows; ++row) {
    auto* words = reinterpret_cast<std::uint32_t*>(data + row * stride);
    const Rgba* colors = image.pixels->data() + std::size_t{row} * image.columns;
    std::transform(colors, colors + image.columns, words, premultiplied);
  }
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

}  // namespace

void paint_image(cairo_t* context, const scene::Image& image, const scene::Bounds& visible) {
  const scene::Rect& area = image.area;
  const double left = std::max<double>(area.x, visible.min_x);
  const double top = std::max<double>(area.y, visible.min_y);
  const double right = std::min<double>(double{area.x} + area.width, visible.max_x);
  const double bottom = std::min<double>(double{area.y} + area.height, visible.max_y);
  if (!(right > left && bottom > top)) return;

  CairoSurface surface = pixel_surface(image);
  CairoPattern pattern(cairo_pattern_create_for_surface(surface.get()));
  cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_NEAREST);
  cairo_matrix_t to_pixels;  // from scene coordinates to image pixels
  cairo_matrix_init_scale(&to_pixels, image.columns / double{area.width},
                          image.rows / double{area.height});
  cairo_matrix_translate(&to_pixels, -double{area.x}, -double{area.y});
  cairo_pattern_set_matrix(pattern.get(), &to_pixels);

  cairo_set_source(context, pattern.get());
  cairo_new_path(context);
  cairo_rectangle(context, left, top, right - left, bottom - top);
  cairo_set_fill_rule(context, CAIRO_FILL_RULE_WINDING);
  cairo_fill(context);
}

}  // namespace lodra::render
