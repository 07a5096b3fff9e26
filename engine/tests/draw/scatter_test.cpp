/*
 * Tests scatter drawing. scatter_item keeps only finite points within a marker's reach of the plot
 * and maps them to page points. It fills at the colour's alpha scaled by the theme's marker
 * opacity and adds a halo stroke in the background colour. mark_items maps category names and log
 * values through the panel context before the markers are built. A ScatterLook can drop the halo
 * or replace the theme's opacity.
 */
#include "draw/scatter.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "draw/clip_context.h"
#include "draw/marker_shape.h"
#include "panel_fixture.h"

namespace lodra::draw {
namespace {

using testing::categories;
using testing::linear;
using testing::log_scale;
using testing::panel;

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();
// Alpha 200 is the base that each case below scales by the marker opacity.
const Rgba kColor{10, 20, 30, 200};

// std::get throws if the item is not a Markers item, which fails the test.
const scene::Markers& markers_of(const scene::Item& item) {
  return std::get<scene::Markers>(item.kind);
}

// One unit is one point; a 6-point circle reaches 3 + 1.8 points from its centre.
TEST(Scatter, KeepsFinitePointsWithinTheMarkersReachOfThePlot) {
  // A 100-point square over 0..100 on both axes: x stays as is and y flips to 100 − a.
  const auto p = panel(linear(0, 100), linear(0, 100));
  const std::vector<double> xs = {50, -3, -4.8, -4.9, 104.8, 50, nan, 50, inf, 20};
  const std::vector<double> ys = {50, 50, 50, 50, 104.8, 105, 50, nan, 50};  // one shorter
  const auto item = scatter_item(p.clip, xs, ys, Marker::Circle, 6, kColor, Theme::pigment());
  ASSERT_TRUE(item);
  // The reach is 4.8, so -4.8 stays and -4.9 is dropped. (104.8, 104.8) becomes (104.8, -4.8)
  // because y flips. (50, 105), the NaN, the infinity and the unpaired 20 are all dropped.
  const std::vector<scene::Point> expected = {{50, 50}, {-3, 50}, {-4.8f, 50}, {104.8f, -4.8f}};
  EXPECT_EQ(markers_of(*item).points, expected);
  EXPECT_EQ(markers_of(*item).shape, marker_shape(Marker::Circle, 6));
}

TEST(Scatter, NoItemWithoutAVisiblePoint) {
  const auto p = panel(linear(0, 100), linear(0, 100));
  const std::vector<double> xs = {-5, nan, 50};
  const std::vector<double> ys = {50, 50, 200};
  // An empty input, like inputs with no point in reach, gives no item at all rather than an item
  // with no points.
  EXPECT_FALSE(scatter_item(p.clip, xs, ys, Marker::Square, 6, kColor, Theme::pigment()));
  EXPECT_FALSE(scatter_item(p.clip, {}, {}, Marker::Square, 6, kColor, Theme::pigment()));
}

// A halo in the background colour; the fill's alpha is scaled by the clamped marker opacity.
TEST(Scatter, FillsAtTheMarkerOpacityWithinAHalo) {
  const auto p = panel(linear(0, 100), linear(0, 100));
  const std::vector<double> at = {50};
  struct Case {
    float marker_alpha;
    std::uint8_t alpha;
  } cases[] = {{0.85f, 170}, {1.5f, 200}, {-1, 0}, {static_cast<float>(nan), 200},
               {0.5f, 100},  {0.0025f, 1}};
  for (const Case& c : cases) {
    Theme theme = Theme::pigment();
    theme.marker_alpha = c.marker_alpha;
    const auto item = scatter_item(p.clip, at, at, Marker::Diamond, 6, kColor, theme);
    ASSERT_TRUE(item);
    EXPECT_EQ(markers_of(*item).fill, (Rgba{10, 20, 30, c.alpha})) << c.marker_alpha;
    // The halo is 0.8 points wide with butt caps and round joins, whatever the opacity.
    EXPECT_EQ(markers_of(*item).stroke,
              (scene::StrokeStyle{{}, theme.background, 0.8f, scene::LineCap::Butt,
                                  scene::LineJoin::Round}));
  }
}

// Names find their category's centre; values at or below zero have no place on a log axis.
TEST(Scatter, MarkMapsCategoriesAndLogValues) {
  // Two categories across 100 points have centres at 25 and 75. On the log axis 1..100, 10 sits
  // halfway (y 50) and 100 at the top (y 0).
  const auto p = panel(categories({"a", "b"}), log_scale(1, 100));
  resolve::Scatter mark{{AxisData{share_names({"a", "b", "zz", "b"})},
                         share_floats({10, 0, 10, 100})},
                        kColor,
                        Marker::Cross,
                        5};
  std::vector<scene::Item> items;
  mark_items(testing::context(Theme::pigment(), p.axes, p.clip), mark, items);
  ASSERT_EQ(items.size(), 1u);
  // The (b, 0) point is dropped because zero has no log place, and (zz, 10) is dropped because zz
  // is no category.
  const std::vector<scene::Point> expected = {{25, 50}, {75, 0}};
  EXPECT_EQ(markers_of(items[0]).points, expected);
  EXPECT_EQ(markers_of(items[0]).shape, marker_shape(Marker::Cross, 5));
}

// A dense scatter's look: no halo, or the mark's own opacity over the theme's.
TEST(Scatter, MarkLookDropsTheHaloAndSetsTheOpacity) {
  const auto p = panel(categories({"a"}), log_scale(1, 100));
  struct Case {
    ScatterLook look;
    bool halo;
    std::uint8_t alpha;
  };
  const Theme theme = Theme::pigment();
  // kColor's own alpha of 200 scaled by the opacity.
  const auto theme_alpha = static_cast<std::uint8_t>(std::round(200 * theme.marker_alpha));
  // Each look holds a halo flag and an optional opacity. An unset opacity falls back to the
  // theme's, while 0.2 gives 200 × 0.2 = 40 and 0.0 gives 0.
  for (const Case& c : {Case{{true, std::nullopt}, true, theme_alpha},
                        Case{{false, std::nullopt}, false, theme_alpha},
                        Case{{true, 0.2}, true, 40}, Case{{false, 0.0}, false, 0}}) {
    resolve::Scatter mark{{AxisData{share_names({"a"})}, share_floats({10})}, kColor,
                          Marker::Circle, 5, c.look};
    std::vector<scene::Item> items;
    mark_items(testing::context(theme, p.axes, p.clip), mark, items);
    ASSERT_EQ(items.size(), 1u);
    // Only the halo flag decides whether a stroke is present.
    EXPECT_EQ(markers_of(items[0]).stroke.has_value(), c.halo);
    EXPECT_EQ(markers_of(items[0]).fill, (Rgba{10, 20, 30, c.alpha}));
  }
}

}  // namespace
}  // namespace lodra::draw
