/*
 * Allocates pixmaps without throwing and turns straight colours into premultiplied pixel words.
 */
#include "render/pixmap.h"

#include <algorithm>
#include <new>

namespace lodra::render {

std::optional<Pixmap> Pixmap::allocate(std::uint32_t width, std::uint32_t height) {
  // The size_t product cannot wrap, and nothrow new gives null instead of throwing.
  std::unique_ptr<std::uint32_t[]> data(new (std::nothrow)
                                            std::uint32_t[std::size_t{width} * height]);
  if (!data) return std::nullopt;
  return Pixmap(std::move(data), width, height);
}

void Pixmap::fill(std::uint32_t pixel) { std::ranges::fill(pixels(), pixel); }

std::uint32_t premultiplied(Rgba color) {
  auto scaled = [a = std::uint32_t{color.a}](std::uint8_t channel) {
    // For example, r = 200 and a = 128 give (25600 + 127) / 255 = 100.
    return (channel * a + 127) / 255;  // nearest: 255 is odd, so there are no ties
  };
  return std::uint32_t{color.a} << 24 | scaled(color.r) << 16 | scaled(color.g) << 8 |
         scaled(color.b);
}

}  // namespace lodra::render
