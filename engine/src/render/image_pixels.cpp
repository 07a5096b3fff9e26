#include "render/image_pixels.h"

#include <algorithm>

#include "base/units.h"
#include "render/png_encoder.h"

namespace lodra::render {

std::optional<Pixmap> image_pixmap(const scene::Image& image) {
  std::optional<Pixmap> pixmap = Pixmap::allocate(image.columns, image.rows);
  if (!pixmap) return std::nullopt;
  std::ranges::transform(*image.pixels, pixmap->pixels().begin(), premultiplied);
  return pixmap;
}

std::optional<std::vector<std::uint8_t>> image_png(const scene::Image& image) {
  std::optional<Pixmap> pixmap = image_pixmap(image);
  if (!pixmap) return std::nullopt;
  // The file is the same whatever the thread count; one keeps a document's writing simple.
  auto png = encode(std::move(*pixmap), static_cast<std::int64_t>(kPointsPerInch), 1);
  if (!png) return std::nullopt;
  return std::move(*png);
}

}  // namespace lodra::render
