// The pixels of a scene image as a PNG file, for documents that embed one.
#pragma once

#include <cstdint>
#include <vector>

#include "scene/item.h"

namespace lodra::render {

// The image must be drawable. Throws std::bad_alloc when the memory for its pixels or its
// compression cannot be had: a document must not silently lose an image.
std::vector<std::uint8_t> image_png(const scene::Image& image);

}  // namespace lodra::render
