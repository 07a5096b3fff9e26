/*
 * Tests how the marks of a group of panels resolve into axes. It covers the x domain for lines
 * versus rounded marks, the y domain and baseline on linear and log scales, category order across
 * panels, limits given high to low, and minor ticks. Each test builds a figure with grid_figure
 * and adds marks through at(figure, row, col). It then calls resolve_group, which hands the chosen
 * panels' marks and the first panel's limits to resolve_x and resolve_y. Most tests are case
 * tables run in a loop, with SCOPED_TRACE or a streamed reason naming the failing case.
 */
#include "resolve/axis_resolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "model/model_data.h"
#include "resolve/figures.h"
#include "resolve/mark_resolution.h"

namespace lodra::resolve {
namespace {

using testing::at;
using testing::floats;
using testing::grid_figure;
using testing::names;
using testing::names_at;
using testing::numbers_at;

// Tick target passed to both resolve_x and resolve_y in every test here.
constexpr int kTarget = 5;

// The axes of the group of panels `members`, led by the first.
Resolved resolve_group(const Figure& figure, std::vector<std::size_t> members) {
  // Marks of every panel are resolved first, so the indices in `members` pick spans out of this
  // whole-figure result.
  auto marks = resolve_figure_marks(figure);
  std::vector<std::span<const ResolvedMark>> group;
  for (std::size_t i : members) group.emplace_back(marks[i]);
  // Only the first member's limits count, so a test that sets limits must set them on the panel
  // listed first.
  Limits limits = Limits::of(figure.axes()[members.front()]);
  return {resolve_x(group, limits.x, scale::unjudged, kTarget),
          resolve_y(group, limits.y, scale::unjudged, kTarget)};
}

// Throws std::bad_variant_access if the axis resolved to a category scale, so call it only on
// continuous axes.
const ContinuousScale& drawn(const ResolvedAxis& axis) {
  return std::get<ContinuousScale>(axis.scale);
}

void expect_domain(const ResolvedAxis& axis, double low, double high) {
  EXPECT_DOUBLE_EQ(drawn(axis).low, low);
  EXPECT_DOUBLE_EQ(drawn(axis).high, high);
}

// Adds a line to row 0, column `col`, with numeric x, and returns its Status so callers can assert
// on it.
Status line(Figure& f, std::int64_t col, std::initializer_list<double> x,
            std::initializer_list<double> y) {
  return at(f, 0, col).line(numbers_at(x), floats(y), {});
}

TEST(AxisResolution, XIsExactForLinesAndRoundedForPoints) {
  struct Case {
    const char* why;
    std::function<void(Figure&)> build;  // two panels sharing x
    double low, high;
  } cases[] = {
      {"lines only span their data",
       [](Figure& f) {
         // Lines alone keep x exact: the domain is the data's own 0.3..9.7, unrounded and
         // unpadded.
         line(f, 0, {0.3, 9.7}, {1, 2});
       },
       0.3, 9.7},
      {"a scatter in the other panel rounds and pads",
       [](Figure& f) {
         // One rounded mark anywhere in the share group rounds the whole shared axis: 0.3..9.7
         // becomes 0..10, then 5% of the span pads each side to -0.5..10.5.
         line(f, 0, {0.3, 9.7}, {1, 2});
         ASSERT_TRUE(at(f, 0, 1).scatter(numbers_at({5}), floats({1}), {}));
       },
       -0.5, 10.5},
      {"a reference line beyond line data stays exact",
       [](Figure& f) {
         line(f, 0, {0.3, 9.7}, {1, 2});
         // A vline at 12 widens the exact domain to 12 but does not switch it to rounding.
         ASSERT_TRUE(at(f, 0, 1).vline(AxisValue{12.0}, {}));
       },
       0.3, 12},
      {"reference spans alone are rounded",
       [](Figure& f) { ASSERT_TRUE(at(f, 0, 0).vspan(0.3, 9.7, {})); }, -0.5, 10.5},
      {"histograms are rounded",
       [](Figure& f) {
         // The histogram sits in panel 1 while panel 0 is empty, yet the shared x still takes its
         // rounded, padded range.
         ASSERT_TRUE(at(f, 0, 1).hist(floats({0.3, 9.7}), 3, {}));
       },
       -0.5, 10.5},
      {"no data: the default domain", [](Figure&) {}, 0, 1},
  };
  for (const Case& c : cases) {
    // Both panels share x by row, so resolving members {0, 1} yields one axis for both.
    Figure figure = grid_figure({.rows = 1, .cols = 2, .share_x = Share::Row});
    c.build(figure);
    Resolved resolved = resolve_group(figure, {0, 1});
    SCOPED_TRACE(c.why);
    expect_domain(resolved.x, c.low, c.high);
  }
}

TEST(AxisResolution, YKeepsZeroForBarsOnLinearAxesAndRestsOnTheBaseline) {
  // Worked log case: bars 3..97 round to the decades 1..100, which span 2 decades, and 5% of that
  // is 0.1 decade, a factor of 100^0.05. The domain becomes 1/log_pad..100*log_pad, and the floor
  // at 1 sits 0.1 of 2.2 decades up, giving 0.05 / 1.1.
  const double log_pad = std::pow(100.0, 0.05);
  struct Case {
    const char* why;
    Scale y_scale;
    std::function<void(Figure&)> build;
    double low, high;
    NormalizedPos baseline;
  } cases[] = {
      {"bars 3..97 start at 0", Scale::linear(),
       [](Figure& f) {
         ASSERT_TRUE(at(f, 0, 0).bar(names({"a", "b"}), floats({3, 97}), {}));
       },
       0, 105, 0},
      {"bars 3..97 on log: the floor, lifted by the padding", Scale::log({10}),
       [](Figure& f) {
         ASSERT_TRUE(at(f, 0, 0).bar(names({"a", "b"}), floats({3, 97}), {}));
       },
       1 / log_pad, 100 * log_pad, 0.05 / 1.1},
      {"a line off zero rests on the floor", Scale::linear(),
       [](Figure& f) {
         // 10.2..19.7 rounds to 7.5..20 with a step of 2.5, one step below the data. Padding by 5%
         // of 12.5 (0.625) gives 6.875..20.625, and the floor 7.5 sits at 0.625 / 13.75.
         ASSERT_TRUE(at(f, 0, 0).line(names_at({"a", "b"}), floats({10.2, 19.7}), {}));
       },
       6.875, 20.625, 0.625 / 13.75},
      {"an hline at 100 extends data reaching 10", Scale::linear(),
       [](Figure& f) {
         ASSERT_TRUE(at(f, 0, 0).line(names_at({"a", "b"}), floats({0, 10}), {}));
         // Data 0..10 plus the hline gives 0..100, padded by 5 on each side to -5..105, so zero
         // sits at 5 / 110.
         ASSERT_TRUE(at(f, 0, 0).hline(100, {}));
       },
       -5, 105, 5.0 / 110},
      {"bars below zero", Scale::linear(),
       [](Figure& f) {
         // With negatives present both ends are padded: a span of 40 gives 2 each side, -12..32,
         // with zero at 12 / 44.
         ASSERT_TRUE(at(f, 0, 0).bar(names({"a", "b"}), floats({-10, 30}), {}));
       },
       -12, 32, 12.0 / 44},
      {"no finite value: the default domain", Scale::linear(),
       [](Figure& f) { ASSERT_TRUE(at(f, 0, 0).bar(names({"a"}), floats({NAN}), {})); }, 0, 1, 0},
  };
  for (const Case& c : cases) {
    // Category x so bars and lines can take names; only the y axis is checked.
    Figure figure = grid_figure({.x_scale = Scale::category(), .y_scale = c.y_scale});
    c.build(figure);
    Resolved resolved = resolve_group(figure, {0});
    SCOPED_TRACE(c.why);
    expect_domain(resolved.y, c.low, c.high);
    EXPECT_NEAR(resolved.y.baseline, c.baseline, 1e-12);
  }
}

TEST(AxisResolution, CategoriesInOrderOfFirstAppearanceOverTheGroup) {
  Figure figure =
      grid_figure({.rows = 1, .cols = 2, .share_x = Share::Row, .x_scale = Scale::category()});
  ASSERT_TRUE(at(figure, 0, 0).bar(names({"b", "a"}), floats({1, 2}), {}));
  ASSERT_TRUE(at(figure, 0, 1).bar(names({"a", "c"}), floats({1, 2}), {}));
  ASSERT_TRUE(at(figure, 0, 1).line(names_at({"c", "d"}), floats({1, 2}), {}));
  ASSERT_TRUE(at(figure, 0, 1).vline(AxisValue{std::string("a")}, {}));

  Resolved resolved = resolve_group(figure, {0, 1});
  const auto& scale = std::get<CategoryScale>(resolved.x.scale);
  // Order is first appearance across panels in mark order: b, a from panel 0, then c from the bars
  // and d from the line in panel 1. The vline at "a" adds nothing new.
  EXPECT_EQ(scale.categories(), (std::vector<std::string>{"b", "a", "c", "d"}));
  EXPECT_EQ(scale.index_of("c"), 2u);
  // Four categories each get a quarter of the axis, and each tick sits at its centre, (i + 0.5) /
  // 4.
  EXPECT_EQ(resolved.x.ticks, (std::vector<AxisTick>{
                                  {"b", 0.125}, {"a", 0.375}, {"c", 0.625}, {"d", 0.875}}));
}

TEST(AxisResolution, LimitsGivenHighToLowRunTheAxisFromHighToLow) {
  struct Case {
    const char* expect;
    double from, to;
    bool inverted;
    // Labels and positions are both read left to right, so an inverted axis lists its largest
    // value first at position 0.
    std::vector<std::string> labels;  // from the plot's left edge
    std::vector<double> positions;
  } cases[] = {
      {"low to high", 0, 10, false, {"0.0", "2.5", "5.0", "7.5", "10.0"}, {0, 0.25, 0.5, 0.75, 1}},
      {"high to low", 10, 0, true, {"10.0", "7.5", "5.0", "2.5", "0.0"}, {0, 0.25, 0.5, 0.75, 1}},
  };
  for (const Case& c : cases) {
    Figure figure = grid_figure({});
    ASSERT_TRUE(line(figure, 0, {1, 9}, {1, 2}));
    // The domain stays 0..10 either way; only `inverted` and the tick order along the plot change.
    ASSERT_TRUE(at(figure, 0, 0).limits_either_way(Side::X, c.from, c.to));
    Resolved resolved = resolve_group(figure, {0});
    SCOPED_TRACE(c.expect);
    expect_domain(resolved.x, 0, 10);
    EXPECT_EQ(resolved.x.inverted, c.inverted);
    std::vector<std::string> labels;
    std::vector<double> positions;
    for (const AxisTick& tick : resolved.x.ticks) {
      labels.push_back(tick.label);
      positions.push_back(tick.position);
    }
    EXPECT_EQ(labels, c.labels);
    ASSERT_EQ(positions.size(), c.positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
      EXPECT_NEAR(positions[i], c.positions[i], 1e-12);
    }
  }
}

// Minor ticks come with every continuous axis, in plot order and apart from the majors; the
// axes decide whether to draw them.
TEST(AxisResolution, MinorTicksAlongThePlotAlsoWhenInverted) {
  // Log base 10; `make` returns something dereferenced here, so the test assumes base 10 is
  // accepted.
  const Scale log = Scale::log(*LogBase::make(10));
  // One day in microseconds, 86400 seconds times 10^6.
  constexpr double kDay = 86400e6;
  struct Case {
    const char* expect;
    Scale x_scale;
    std::function<void(AxesMut)> build;
    std::size_t count;
    std::vector<double> minors;  // positions along the plot, when known
  } cases[] = {
      {"ticks 0, 2, 4 on 0..5: halves, one step beyond", Scale::linear(),
       [](AxesMut axes) {
         // Majors 0, 2, 4 have a step of 2, so minors fall at 1, 3 and 5. The last is one step
         // beyond the final major. On 0..5 they sit at 0.2, 0.6 and 1.0.
         ASSERT_TRUE(axes.limits_either_way(Side::X, 0, 5));
         ASSERT_TRUE(axes.xticks({0, 2, 4}));
       },
       3, {0.2, 0.6, 1.0}},
      {"the same from 5 down to 0", Scale::linear(),
       [](AxesMut axes) {
         // Inverted, the same minors 5, 3, 1 run from the left edge at 0, 0.4 and 0.8, still
         // sorted by plot position.
         ASSERT_TRUE(axes.limits_either_way(Side::X, 5, 0));
         ASSERT_TRUE(axes.xticks({0, 2, 4}));
       },
       3, {0, 0.4, 0.8}},
      {"log 1..100: 2..9 and 20..90", log,
       [](AxesMut axes) { ASSERT_TRUE(axes.xlim(1, 100)); }, 16, {}},
      {"three days: quarter days", Scale::linear(),
       [](AxesMut axes) {
         ASSERT_TRUE(axes.time_scale(Side::X, true));
         ASSERT_TRUE(axes.xlim(0, 3 * kDay));
       },
       9, {}},
      {"explicit ticks on a time axis: no step to cut", Scale::linear(),
       [](AxesMut axes) {
         ASSERT_TRUE(axes.time_scale(Side::X, true));
         ASSERT_TRUE(axes.xlim(0, 3 * kDay));
         // Explicit ticks on a time axis leave no automatic step to subdivide, so no minor ticks
         // are expected.
         ASSERT_TRUE(axes.xticks({0, kDay, 2 * kDay}));
       },
       0, {}},
  };
  for (const Case& c : cases) {
    Figure figure = grid_figure({.x_scale = c.x_scale});
    c.build(at(figure, 0, 0));
    // The line is added after build so that limits and ticks set in build are already in place;
    // its x of 2..3 lies inside every case's domain.
    ASSERT_TRUE(line(figure, 0, {2, 3}, {1, 2}));
    SCOPED_TRACE(c.expect);
    const ResolvedAxis x = resolve_group(figure, {0}).x;
    // Log 1..100 expects 16 minors: 2..9 and 20..90.
    ASSERT_EQ(x.minor_ticks.size(), c.count);
    for (std::size_t i = 0; i < c.minors.size(); ++i) {
      EXPECT_NEAR(x.minor_ticks[i], c.minors[i], 1e-12);
    }
    for (NormalizedPos p : x.minor_ticks) {
      EXPECT_TRUE(p >= 0 && p <= 1) << p;
      // Minors must never coincide with a major tick position.
      for (const AxisTick& tick : x.ticks) EXPECT_GT(std::fabs(p - tick.position), 1e-9);
    }
    EXPECT_TRUE(std::ranges::is_sorted(x.minor_ticks));
  }
  // A category axis gets no minor ticks at all.
  Figure bars = grid_figure({.x_scale = Scale::category()});
  ASSERT_TRUE(at(bars, 0, 0).bar(names({"a", "b"}), floats({1, 2}), {}));
  EXPECT_TRUE(resolve_group(bars, {0}).x.minor_ticks.empty());
}

}  // namespace
}  // namespace lodra::resolve
