// The pixels of a scene image as the writers take them: premultiplied words for the rasterizer,
// and a PNG file for documents that embed one.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "render/pixmap.h"
#include "scene/item.h"

namespace lodra::render {

// Absent when the memory cannot be had; the image must be drawable.
std::optional<Pixmap> image_pixmap(const scene::Image& image);

// The image as a PNG file; absent when it cannot be made.
std::optional<std::vector<std::uint8_t>> image_png(const scene::Image& image);

}  // namespace lodra::render
