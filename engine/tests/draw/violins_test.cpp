/*
 * Tests violin drawing. clip_y cuts an axis-space polygon at a horizontal bound, keeps one side
 * and restarts the result at the second input point. A violin mirrors its density profile about
 * the category centre, using the theme's violin_fraction as its share of the slot. It is cut to
 * the plot window widened by the outline width, and produces a fill followed by an outline stroke.
 */
#include "draw/violins.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/clip_context.h"
#include "panel_fixture.h"
#include "scene/path_text.h"

namespace lodra::draw {
namespace {

using scene::testing::path_of;
using testing::categories;
using testing::linear;
using testing::panel;

using Polygon = std::vector<geometry::AxisPoint>;

TEST(ClipY, CutsThePolygonAtTheBoundWalkingEdgesFromTheSecondPoint) {
  // Lower keeps the part at or above the bound, and Upper keeps the part at or below it.
  const Polygon square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  struct Case {
    const char* name;
    Polygon polygon;
    double bound;
    YBound side;
    Polygon expected;
  } cases[] = {
      {"all inside comes back starting at the second point", square, 0, YBound::Lower,
       {{2, 0}, {2, 2}, {0, 2}, {0, 0}}},
      {"upper half", square, 1, YBound::Lower, {{2, 1}, {2, 2}, {0, 2}, {0, 1}}},
      {"lower half", square, 1, YBound::Upper, {{2, 0}, {2, 1}, {0, 1}, {0, 0}}},
      {"a slanted edge crosses where the line meets the bound",
       {{0, 0}, {4, 0}, {0, 4}}, 1, YBound::Upper, {{4, 0}, {3, 1}, {0, 1}, {0, 0}}},
      {"all outside", square, 3, YBound::Lower, {}},
      {"an edge ending on the bound adds no crossing", {{0, 0}, {2, 0}, {1, 1}}, 1,
       YBound::Upper, {{2, 0}, {1, 1}, {0, 0}}},
      {"nothing to cut", {}, 0, YBound::Lower, {}},
  };
  // In the slanted case, the edge from (4, 0) to (0, 4) meets y 1 at x 3.
  for (const Case& c : cases) {
    EXPECT_EQ(clip_y(c.polygon, c.bound, c.side), c.expected) << c.name;
  }
}

// One category a, with one series in one colour and one set of stats built from the density.
resolve::Violin violin(std::vector<resolve::stats::DensityPoint> density, float outline_width) {
  resolve::ViolinStats stats{std::move(density), 0.5, 1, 1.5, 0, 2};
  return {share_names({"a"}), {{"", Rgba{200, 100, 50, 255}, {stats}}}, outline_width};
}

// A violin_fraction of 0.5 makes each violin half a category slot wide.
Theme half_share() {
  Theme theme = Theme::pigment();
  theme.violin_fraction = 0.5f;
  return theme;
}

// Half of one category: the violin stands in [0.25, 0.75] of the axis, half a slot being 0.25.
// The profile (0, 0.5), (1, 1), (2, 0.5) becomes the hexagon (0.625, 0), (0.75, 1), (0.625, 2),
// (0.375, 2), (0.25, 1), (0.375, 0); each of the two cuts starts the outline one point later.
TEST(Violins, OutlineFromTheDensityCutJustBeyondThePlot) {
  const std::vector<resolve::stats::DensityPoint> density = {{0, 0.5}, {1, 1}, {2, 0.5}};
  struct Case {
    const char* name;
    ContinuousScale y;
    double height;
    float outline_width;
    std::string expected;
  } cases[] = {
      {"inside: 25 points per unit", linear(0, 4), 100, 2,
       "M62.5 50 L37.5 50 L25 75 L37.5 100 L62.5 100 L75 75 Z"},
      // 40 points per unit; the 10-point outline widens the window to 1.5 at the top.
      {"cut at the widened top", linear(0, 1.25), 50, 10,
       "M68.75 -10 L31.25 -10 L25 10 L37.5 50 L62.5 50 L75 10 Z"},
  };
  // In the second case, 10 points over 40 per unit is 0.25 units, so the window's top rises from
  // 1.25 to 1.5. The edge from (0.75, 1) to (0.625, 2) crosses y 1.5 at x 0.6875, which is 68.75
  // points.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto p = panel(categories({"a"}), c.y, 100, c.height);
    std::vector<scene::Item> items;
    mark_items(testing::context(half_share(), p.axes, p.clip), violin(density, c.outline_width),
               items);
    ASSERT_EQ(items.size(), 2u);
    const auto& fill = std::get<scene::Fill>(items[0].kind);
    EXPECT_EQ(fill.path, path_of(c.expected)) << testing::path_text(fill.path);
    // The fill is the series colour at alpha 82. The outline keeps the full colour at half the
    // outline width, with butt caps and round joins.
    EXPECT_EQ(fill.paint, scene::FillPaint(Rgba{200, 100, 50, 82}));
    const auto& stroke = std::get<scene::Stroke>(items[1].kind);
    EXPECT_EQ(stroke.path, path_of(c.expected)) << testing::path_text(stroke.path);
    EXPECT_EQ(stroke.stroke, (scene::StrokeStyle{{}, Rgba{200, 100, 50, 255}, c.outline_width / 2,
                                                 scene::LineCap::Butt, scene::LineJoin::Round}));
  }
}

// Without a density (a single repeated value), or entirely outside the window, nothing shows.
TEST(Violins, NothingWithoutADensityOrAboveThePlot) {
  // The window is 10..20, so a density spanning 0..2 lies wholly outside it.
  const auto p = panel(categories({"a"}), linear(10, 20));
  std::vector<scene::Item> items;
  mark_items(testing::context(Theme::pigment(), p.axes, p.clip), violin({}, 2), items);
  mark_items(testing::context(Theme::pigment(), p.axes, p.clip),
             violin({{0, 0.5}, {1, 1}, {2, 0.5}}, 2), items);
  // Both calls append to the same vector, so it is empty only if neither one added an item.
  EXPECT_TRUE(items.empty());
}

}  // namespace
}  // namespace lodra::draw
