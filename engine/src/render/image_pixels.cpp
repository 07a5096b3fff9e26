#include "render/image_pixels.h"

#include <algorithm>
#include <new>

#include "base/units.h"
#include "render/pixmap.h"
#include "render/png_encoder.h"

namespace lodra::render {

std::vector<std::uint8_t> image_png(const scene::Image& image) {
  std::optional<Pixmap> pixmap = Pixmap::allocate(image.columns, image.rows);
  if (!pixmap) throw std::bad_alloc();
  std::ranges::transform(*image.pixels, pixmap->pixels().begin(), premultiplied);
  // The file is the same whatever the thread count; one keeps a document's writing simple.
  auto png = encode(std::move(*pixmap), static_cast<std::int64_t>(kPointsPerInch), 1);
  // A drawable image is never empty, so only memory can be missing.
  if (!png) throw std::bad_alloc();
  return std::move(*png);
}

}  // namespace lodra::render
