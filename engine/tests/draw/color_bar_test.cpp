/*
 * Checks that a placed colour bar becomes a strip image one pixel thick, with kStripPixels samples
 * along its length, laid over the bar's rectangle. The bar helper builds bars over the Tide
 * palette. The along helper works out on its own which value each fraction of the strip should
 * show, so each pixel can be compared with the scale's own colour for that value.
 */
#include "draw/color_bar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lodra::draw {
namespace {

layout::PlacedColorBar bar(ColorMapping mapping, double low, double high,
                           std::optional<double> center, bool vertical) {
  // layout::color_domain of this same scale gives the axis the strip runs along, and along reads
  // that domain back to choose its values.
  const ColorScale colors =
      *ColorScale::make("test", {Palette::Tide, mapping, {low, high, center}}, {});
  return {layout::Rect{10, 20, vertical ? 8.0 : 200.0, vertical ? 200.0 : 8.0},
          vertical,
          colors,
          layout::color_domain(colors),
          std::nullopt,
          {},
          {}};
}

// The colour of the value a fraction `t` along the strip, on its axis.
Rgba along(const layout::PlacedColorBar& strip, double t) {
  const ContinuousScale& d = strip.domain;
  // Log domains are sampled geometrically: over 1..1e4, t = 0.5 gives 1 × 1e4^0.5 = 100. Linear
  // ones are sampled evenly, so over 0..8 the same t gives 4.
  const double value =
      d.is_log() ? d.low * std::pow(d.high / d.low, t) : d.low + t * (d.high - d.low);
  return strip.scale.color(value);
}

TEST(ColorBarStrip, PixelsRunFromTheLowEndAtTheBottomOrLeft) {
  for (bool vertical : {true, false}) {
    const layout::PlacedColorBar strip = bar(ColorMapping::Linear, -1, 1, {}, vertical);
    const scene::Image image = strip_image(strip);
    EXPECT_EQ(image.columns, vertical ? 1u : kStripPixels);
    EXPECT_EQ(image.rows, vertical ? kStripPixels : 1u);
    EXPECT_EQ(image.area,
              (scene::Rect{10, 20, vertical ? 8.0f : 200.0f, vertical ? 200.0f : 8.0f}));
    const std::vector<Rgba>& pixels = *image.pixels;
    // Vertically the first pixel is the top row, so the low end is the last pixel; horizontally
    // the low end is the first pixel.
    const Rgba& low_end = vertical ? pixels.back() : pixels.front();
    const Rgba& high_end = vertical ? pixels.front() : pixels.back();
    EXPECT_EQ(low_end, palette_table(Palette::Tide).front()) << vertical;
    EXPECT_EQ(high_end, palette_table(Palette::Tide).back()) << vertical;
  }
}

TEST(ColorBarStrip, EachPixelTakesTheColourOfItsValueOnTheStripsAxis) {
  struct Case {
    const char* why;
    layout::PlacedColorBar strip;
  };
  const Case cases[] = {
      {"linear", bar(ColorMapping::Linear, 0, 8, {}, false)},
      {"a centre a quarter along: the middle colour there",
       bar(ColorMapping::Linear, -2, 6, 0.0, false)},
      {"log", bar(ColorMapping::Log, 1, 1e4, {}, false)},
  };
  for (const Case& c : cases) {
    const scene::Image image = strip_image(c.strip);
    for (std::uint32_t i : {0u, 37u, 64u, 128u, 200u, 256u}) {
      // Dividing by kStripPixels − 1 makes pixel 0 sample the low end and the last pixel sample
      // the high end.
      const double t = i / (kStripPixels - 1.0);
      EXPECT_EQ((*image.pixels)[i], along(c.strip, t)) << c.why << " " << i;
    }
  }
  // The diverging centre at 0 lies a quarter along: its pixel holds the palette's middle.
  const scene::Image centred = strip_image(cases[1].strip);
  EXPECT_EQ((*centred.pixels)[64], palette_table(Palette::Tide)[kPaletteSteps / 2]);
}

}  // namespace
}  // namespace lodra::draw
