// A placed colour bar as scene items: its strip as an image of the scale's colours, a short
// mark at each tick, the tick labels and the title.
#pragma once

#include <vector>

#include "base/theme.h"
#include "layout/color_bar.h"
#include "scene/item.h"

namespace lodra::draw {

// Pixels along the strip: one per palette step.
inline constexpr std::uint32_t kStripPixels = kPaletteSteps;

// The strip as one image, kStripPixels long and one pixel across, from the low end; pixel i
// takes the colour of the value i / (kStripPixels - 1) along the strip's linear or log axis, so
// that the end pixels hold the limits' colours.
scene::Image strip_image(const layout::PlacedColorBar& bar);

// Appends the strip, the tick marks and labels (in the muted colour) and the title.
void push_color_bar(const Theme& theme, const layout::PlacedColorBar& bar,
                    std::vector<scene::Item>& items);

}  // namespace lodra::draw
