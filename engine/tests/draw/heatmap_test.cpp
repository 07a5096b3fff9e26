#include "draw/heatmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "draw/bar_support.h"
#include "draw/clip_context.h"

namespace lodra::draw {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Colours from 0 to 5 on the sequential palette.
const ColorScale scale =
    *ColorScale::make("test", {Palette::Dusk, ColorMapping::Linear, {0.0, 5.0, {}}}, {});

resolve::Heatmap cells(AxisData x, std::vector<double> y, std::vector<double> values) {
  return {std::move(x), share_floats(std::move(y)), share_floats(std::move(values)), scale,
          std::nullopt};
}
AxisData edges(std::vector<double> x) { return {share_floats(std::move(x))}; }

std::vector<scene::Item> drawn(const resolve::Resolved& axes, const LineClip& clip,
                               const resolve::Heatmap& mark) {
  const Theme theme;
  std::vector<scene::Item> items;
  mark_items(testing::context(theme, axes, clip), mark, items);
  return items;
}

// The colours of the values, for comparing with an image's pixels.
std::vector<Rgba> colors(std::vector<double> values) {
  std::vector<Rgba> out;
  for (double v : values) out.push_back(scale.color(v));
  return out;
}

// x 0..4 over 400 pt, y 0..2 from 200 pt up to 0: 100 pt per unit on both.
const resolve::Resolved linear{testing::linear_axis(0, 4), testing::linear_axis(0, 2)};
const LineClip clip = testing::panel({0, 4, 0, 400}, 0, 2);

// Values row by row, rows upward: the image's top row is the last row; the NaN cell is clear.
TEST(Heatmap, EvenCellsAreOneImageWithTheTopRowFirst) {
  struct Case {
    std::string name;
    std::vector<double> x, y;
    std::vector<double> pixels;  // values in page order
  } cases[] = {
      {"rising edges", {0, 1, 2, 3}, {0, 1, 2}, {3, 4, 5, 0, 1, kNaN}},
      {"falling x edges mirror the columns", {3, 2, 1, 0}, {0, 1, 2}, {5, 4, 3, kNaN, 1, 0}},
      {"falling y edges put the first row on top", {0, 1, 2, 3}, {2, 1, 0}, {0, 1, kNaN, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto items = drawn(linear, clip, cells(edges(c.x), c.y, {0, 1, kNaN, 3, 4, 5}));
    ASSERT_EQ(items.size(), 1u);
    const auto* image = std::get_if<scene::Image>(&items[0].kind);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->columns, 3u);
    EXPECT_EQ(image->rows, 2u);
    EXPECT_EQ(image->area, (scene::Rect{0, 0, 300, 200}));
    EXPECT_EQ(*image->pixels, colors(c.pixels));
  }
}

// Only the cells that meet the plot become pixels: edges 0..8 on an axis of 0..4 keep four
// columns, and edges from -2 keep the two from 0 on.
TEST(Heatmap, ImageHoldsOnlyTheVisibleCells) {
  const auto items =
      drawn(linear, clip,
            cells(edges({-2, -1, 0, 1, 2, 3, 4, 5, 6}), {0, 2}, {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5}));
  ASSERT_EQ(items.size(), 1u);
  const auto& image = std::get<scene::Image>(items[0].kind);
  EXPECT_EQ(image.columns, 4u);
  EXPECT_EQ(image.rows, 1u);
  EXPECT_EQ(image.area, (scene::Rect{0, 0, 400, 200}));
  EXPECT_EQ(*image.pixels, colors({1, 1.5, 2, 2.5}));
}

// Categories side by side are even: two slots of 200 pt.
TEST(Heatmap, CategoriesSideBySideAreOneImage) {
  const resolve::Resolved axes{testing::category_axis({"a", "b"}), testing::linear_axis(0, 2)};
  const LineClip slots = testing::panel({0, 1, 0, 400}, 0, 2);
  const auto items = drawn(axes, slots, cells({share_names({"a", "b"})}, {0, 2}, {1, 4}));
  ASSERT_EQ(items.size(), 1u);
  const auto& image = std::get<scene::Image>(items[0].kind);
  EXPECT_EQ(image.area, (scene::Rect{0, 0, 400, 200}));
  EXPECT_EQ(*image.pixels, colors({1, 4}));
}

// Uneven edges cannot be one image: a rectangle per cell, one path per colour in the order of
// the packed colours, outlined in that colour to close the seams between cells, then filled;
// NaN cells left out, cells beyond the plot cut 2 pt outside it.
TEST(Heatmap, UnevenCellsAreRectanglesGroupedByColour) {
  const auto items = drawn(linear, clip, cells(edges({0, 1, 3, 9}), {0, 1}, {5, kNaN, 5}));
  scene::Path both;
  for (auto [x0, x1] : {std::pair{0.0, 100.0}, std::pair{300.0, 402.0}}) {
    both.move_to(x0, 200);
    both.line_to(x1, 200);
    both.line_to(x1, 100);
    both.line_to(x0, 100);
    both.close();
  }
  ASSERT_EQ(items.size(), 2u);
  const auto& seam = std::get<scene::Stroke>(items[0].kind);
  EXPECT_EQ(seam.path, both);
  EXPECT_EQ(seam.stroke.color, scale.color(5));
  EXPECT_EQ(seam.stroke.width, 0.5f);
  testing::expect_fills({items[1]}, {{both, scale.color(5)}});
}

}  // namespace
}  // namespace lodra::draw
