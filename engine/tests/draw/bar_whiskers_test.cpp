// Whiskers of grouped and stacked bars, drawn through the bars' own drawers.
#include "draw/bar_whiskers.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "draw/bar_support.h"
#include "draw/bars.h"
#include "draw/clip_context.h"
#include "draw/stacked_bars.h"
#include "resolve/stacked_whiskers.h"

namespace lodra::draw {
namespace {

const Rgba red{200, 0, 0, 255};
const Rgba blue{0, 0, 200, 255};

ErrorLimits limits(std::vector<double> low, std::vector<double> high) {
  return {share_floats(std::move(low)), share_floats(std::move(high))};
}

std::vector<scene::Item> drawn(const auto& mark, const resolve::ResolvedAxis& x,
                               const LineClip& clip, const resolve::ResolvedAxis& y) {
  Theme theme;
  theme.text_color = blue;
  std::vector<scene::Item> items;
  mark_items(testing::context(theme, {x, y}, clip), mark, items);
  return items;
}

double centre_of(const scene::Item& bar) {
  const auto bounds = std::get<scene::Fill>(bar.kind).path.bounds();
  return (bounds->min_x + bounds->max_x) / 2;
}

// The whisker path: a vertical segment from `from` to `to` at x, then a cap of `cap` points
// at each end asked for.
void whisker(scene::Path& path, double x, double from, double to, double cap, bool cap_from,
             bool cap_to) {
  path.move_to(x, from);
  path.line_to(x, to);
  for (auto [end, wanted] : {std::pair{from, cap_from}, std::pair{to, cap_to}}) {
    if (!wanted) continue;
    path.move_to(x - cap / 2, end);
    path.line_to(x + cap / 2, end);
  }
}

// Three series over category a of four, 400 pt wide (bars of 68/3 pt from 14 pt, 2 pt apart),
// y 0..10 over 200 pt. The first series' whisker is whole, the second's is cut at the top of
// the plot (no cap there), the third has none; each stands at the centre of its own bar, over
// every bar, in the text colour.
TEST(BarWhiskers, StandAtTheCentreOfEachGroupedBar) {
  const resolve::GroupedBar mark{
      share_names({"a"}),
      {{"p", share_floats({5}), red}, {"q", share_floats({8}), red}, {"r", share_floats({3}), red}},
      {limits({4}, {6}), limits({7}, {12}), std::nullopt}};
  const auto items = drawn(mark, testing::category_axis({"a", "b", "c", "d"}),
                           testing::panel({0, 1, 0, 400}, 0, 10), testing::linear_axis(0, 10));
  ASSERT_EQ(items.size(), 4u);
  scene::Path expected;
  whisker(expected, centre_of(items[0]), 120, 80, 8, true, true);
  whisker(expected, centre_of(items[1]), 60, 0, 8, true, false);
  const auto& stroke = std::get<scene::Stroke>(items[3].kind);
  EXPECT_EQ(stroke.path, expected);
  EXPECT_EQ(stroke.stroke.color, blue);
  EXPECT_FLOAT_EQ(centre_of(items[0]), 14 + 34.0 / 3);
}

// On 40 pt the bars are 2.6 pt wide: caps shrink to half a bar.
TEST(BarWhiskers, CapsAreNoWiderThanHalfTheBar) {
  const resolve::GroupedBar mark{share_names({"a"}),
                                 {{"p", share_floats({5}), red}, {"q", share_floats({5}), red}},
                                 {std::nullopt, limits({4}, {6})}};
  const auto items = drawn(mark, testing::category_axis({"a", "b", "c", "d"}),
                           testing::panel({0, 1, 0, 40}, 0, 10), testing::linear_axis(0, 10));
  ASSERT_EQ(items.size(), 3u);
  const auto& verbs = std::get<scene::Stroke>(items[2].kind).path.verbs();
  ASSERT_EQ(verbs.size(), 6u);
  const scene::Point cap_from = std::get<scene::MoveTo>(verbs[2]).to;
  const scene::Point cap_to = std::get<scene::LineTo>(verbs[3]).to;
  EXPECT_NEAR(cap_to.x - cap_from.x, 1.3, 1e-5);
  EXPECT_NEAR((cap_to.x + cap_from.x) / 2, centre_of(items[1]), 1e-5);
}

// A stacked whisker stands at the centre of the stack and reaches as far around the end of its
// segment as its limits do around the value: 4 with limits 3..6 on top of 3 ends at 7, so the
// whisker spans 6..9. A missing segment (a zero value) has no whisker.
TEST(BarWhiskers, FollowTheEndsOfStackedSegments) {
  const std::vector<Series> series{{"", share_floats({3, 2}), {}}, {"", share_floats({4, 0}), {}},
                                   {"", share_floats({-2, 1}), {}}};
  std::vector<std::span<const double>> values;
  for (const Series& s : series) values.emplace_back(*s.values);
  resolve::StackedBar mark{share_names({"a", "b"}), {}, resolve::Stacks::make(values, 2), {}};
  for (const Series& s : series) mark.series.push_back({"", s.values, red});
  const std::vector<std::optional<ErrorLimits>> given{
      std::nullopt, limits({3, 0}, {6, 0}), limits({-3, 0.5}, {-1.5, 2})};
  mark.whiskers = resolve::stacked_whiskers(mark.stacks, series, given);

  // Two categories across 200 pt: stacks span 14..86 and 114..186; y -10..10, 10 pt per unit.
  const auto items = drawn(mark, testing::category_axis({"a", "b"}),
                           testing::panel({0, 1, 0, 200}, -10, 10), testing::linear_axis(-10, 10));
  scene::Path expected;
  whisker(expected, 50, 40, 10, 8, true, true);     // a: 4 on top of 3
  whisker(expected, 50, 130, 115, 8, true, true);   // a: -2 below 0, -3..-1.5
  whisker(expected, 150, 75, 60, 8, true, true);    // b: 1 on top of 2, 0.5..2 -> 2.5..4
  EXPECT_EQ(std::get<scene::Stroke>(items.back().kind).path, expected);
}

}  // namespace
}  // namespace lodra::draw
