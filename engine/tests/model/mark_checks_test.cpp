/*
 * Table-driven tests for the per-mark input checks. Each check takes a caller context, the x and y
 * scales and the mark's data, and returns a Status whose error carries a kind, the context, a
 * parameter, a hint and a problem text. Each TEST binds one set of inputs into a closure, and
 * run() calls the closures in turn, comparing the whole error or expecting a pass. Many cases
 * break two rules at once, so the expected error also fixes which rule each check tests first. The
 * hist and count checks are called directly because they return a bin count or take edges.
 */
#include "model/mark_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "model/model_data.h"
#include "model/validation.h"
#include "test_support.h"

namespace lodra {
namespace {

using testing::expect_error;
using testing::ExpectedError;
using testing::floats;
using testing::names_at;
using testing::numbers_at;
using testing::series;

// Non-finite inputs: several checks accept NaN as a gap but refuse inf and -inf as not finite.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Scales shared by all cases; kLog is a log scale and the others are the plain linear and category
// scales.
const Scale kLinear = Scale::linear();
const Scale kLog = Scale::log({10});
const Scale kCategory = Scale::category();
// Two distinct category names, so only a length or a value can make a case fail.
const std::vector<std::string> kAB{"a", "b"};

// One named closure and the error it must return.
struct Case {
  const char* name;
  std::function<Status()> check;
  ExpectedError expected;  // an empty problem: the check passes
};

// SCOPED_TRACE adds the case name to any failure, and EXPECT rather than ASSERT lets every case
// run even after one fails.
void run(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Status status = c.check();
    // An empty expected problem means the check must pass; the error's display text is printed
    // only when it fails.
    if (c.expected.problem.empty()) {
      EXPECT_TRUE(status) << status.error().display();
    } else {
      expect_error(status, c.expected);
    }
  }
}

// Short alias so the case tables stay compact.
SharedFloats v(std::initializer_list<double> values) { return floats(values); }

TEST(MarkChecks, XySeries) {
  // The caller passes this hint and it appears only on the x finiteness error; the log-axis error
  // on y carries its own fixed hint.
  const char* hint = "use NaN to leave a gap in the line.";
  // The outer lambda returns an inner closure that captures the inputs by value, so each case owns
  // its data after the outer call returns; y_scale defaults to linear.
  auto xy = [hint](Scale x_scale, AxisData x, SharedFloats y, Scale y_scale = kLinear) {
    return [=] { return check_xy_series("Axes.line()", x_scale, y_scale, x, y, hint); };
  };
  // "lengths before values": x has 2 values and y has 1 plus an inf, and only the length error is
  // reported. "x against the axis": numbers on a category axis are refused before y's inf is
  // reached. On a log y the value 0 at index 1 is refused, while NaN in both x and y passes even
  // on two log axes.
  run({
      {"lengths before values", xy(kLinear, numbers_at({1, 2}), v({kInf})),
       {ErrorKind::Data, "Axes.line()", "", "",
        "x has 2 values but y has 1; x and y must have the same length."}},
      {"x against the axis", xy(kCategory, numbers_at({1}), v({kInf})),
       {ErrorKind::Data, "Axes.line()", "", kNeedsNumericXHint.data(),
        "x holds numbers but the x axis is a category axis; pass category names."}},
      {"x with the hint", xy(kLinear, numbers_at({kInf}), v({1})),
       {ErrorKind::Data, "Axes.line()", "x", hint, "x[0] is inf; values must be finite."}},
      {"y on a log axis", xy(kCategory, names_at({"a", "b"}), v({1, 0}), kLog),
       {ErrorKind::Data, "Axes.line()", "y",
        "use a linear axis, or remove values that are not positive.",
        "y[1] is 0 on a log axis; values must be positive."}},
      {"gaps pass", xy(kLog, numbers_at({1, kNaN}), v({kNaN, 3}), kLog), {}},
  });
}

TEST(MarkChecks, Band) {
  const char* c = "Axes.band()";
  const char* hint = "use NaN to leave a gap in the band.";
  // share_floats runs inside the closure, so each call of the check gets freshly built shared
  // arrays; y_scale defaults to linear.
  auto band = [c](Scale x_scale, std::vector<double> x, std::vector<double> low,
                  std::vector<double> high, Scale y_scale = kLinear) {
    return [=] {
      return check_band(c, x_scale, y_scale, share_floats(x), share_floats(low),
                        share_floats(high));
    };
  };
  // A category axis is a Usage error reported before the length mismatch (x is empty, low has 1).
  // Low's length is tested before high's. In "values before order", x is decreasing and low[0] = 5
  // exceeds high[0] = 0, yet the log-axis value error on high wins. In "interval order", low[0] =
  // high[0] = 0 passes, so equal limits are allowed. check_band takes no hint argument, so the gap
  // hint in the last case comes from the check itself.
  run({
      {"category axis", band(kCategory, {}, {1}, {}),
       {ErrorKind::Usage, c, "x", kNeedsNumericXHint.data(),
        "this is a category axis; bands along x apply to linear and log axes only."}},
      {"low length", band(kLinear, {1}, {}, {}),
       {ErrorKind::Data, c, "", "",
        "x has 1 values but low has 0; x, low and high must have the same length."}},
      {"high length", band(kLinear, {1}, {1}, {1, 2}),
       {ErrorKind::Data, c, "", "",
        "x has 1 values but high has 2; x, low and high must have the same length."}},
      {"values before order", band(kLinear, {2, 1}, {5, 1}, {0, 1}, kLog),
       {ErrorKind::Data, c, "high", "use a linear axis, or remove values that are not positive.",
        "high[0] is 0 on a log axis; values must be positive."}},
      {"x order", band(kLinear, {2, 1}, {5, 1}, {0, 1}),
       {ErrorKind::Data, c, "x", "sort the points by x first.",
        "x[1] is 1, below x[0] = 2; band needs x in non-decreasing order."}},
      {"interval order", band(kLinear, {1, 2}, {0, 1}, {0, 0.5}),
       {ErrorKind::Data, c, "low", "check that low and high are not swapped.",
        "low[1] is 1, above high[1] = 0.5; low must not exceed high."}},
      {"x with the hint", band(kLinear, {kInf}, {0}, {1}),
       {ErrorKind::Data, c, "x", hint, "x[0] is inf; values must be finite."}},
  });
}

TEST(MarkChecks, Bubbles) {
  const char* c = "Axes.bubbles()";
  auto bubbles = [c](Scale x_scale, std::vector<double> x, std::vector<double> y,
                     std::vector<double> sizes) {
    // The y scale is fixed to linear here, so only the x scale varies between cases.
    return [=] {
      return check_bubbles(c, x_scale, kLinear, share_floats(x), share_floats(y),
                           share_floats(sizes));
    };
  };
  // Hint shared by the three size refusals that have one; the magnitude refusal has none.
  const char* size_hint = "use 0 for a point to leave out.";
  // The y inf is reported before the size -1, and its hint differs from the size hint. In
  // "negative size", -0.0 at index 0 counts as at least 0 and only -1 at index 1 is refused. Sizes
  // refuse NaN and inf alike, and 1e301 passes the finite test but exceeds the 1e300 magnitude
  // limit.
  run({
      {"category axis", bubbles(kCategory, {}, {}, {}),
       {ErrorKind::Usage, c, "x", kNeedsNumericXHint.data(),
        "this is a category axis; bubbles apply to linear and log axes only."}},
      {"y length", bubbles(kLinear, {1}, {}, {}),
       {ErrorKind::Data, c, "", "", "x has 1 values but y has 0; x and y must have the same length."}},
      {"sizes length", bubbles(kLinear, {1}, {1}, {}),
       {ErrorKind::Data, c, "", "",
        "x has 1 values but sizes has 0; x and sizes must have the same length."}},
      {"y before sizes", bubbles(kLinear, {1}, {kInf}, {-1}),
       {ErrorKind::Data, c, "y", "use NaN to leave a point out.",
        "y[0] is inf; values must be finite."}},
      {"negative size", bubbles(kLinear, {1, 2}, {1, 2}, {-0.0, -1}),
       {ErrorKind::Data, c, "sizes", size_hint,
        "sizes[1] is -1; bubble sizes must be finite and at least 0."}},
      {"NaN size", bubbles(kLinear, {1}, {1}, {kNaN}),
       {ErrorKind::Data, c, "sizes", size_hint,
        "sizes[0] is NaN; bubble sizes must be finite and at least 0."}},
      {"infinite size", bubbles(kLinear, {1}, {1}, {kInf}),
       {ErrorKind::Data, c, "sizes", size_hint,
        "sizes[0] is inf; bubble sizes must be finite and at least 0."}},
      {"huge size", bubbles(kLinear, {1}, {1}, {1e301}),
       {ErrorKind::Data, c, "sizes", "", "sizes[0] is 1e301; magnitudes must not exceed 1e300."}},
  });
}

TEST(MarkChecks, Bars) {
  const char* c = "Axes.bar()";
  // "a" appears at indices 0 and 2, so the repeat error names the later index and the first one.
  std::vector<std::string> repeated{"a", "b", "a"};
  // In "repeat", the duplicate name is reported before the inf height at index 2. In "gap", the
  // NaN height at index 0 passes and the inf at index 1 is refused.
  run({
      {"lengths", [&] { return check_bar(c, kCategory, kLinear, kAB, v({1})); },
       {ErrorKind::Data, c, "", "",
        "categories has 2 values but heights has 1; categories and heights must have the same "
        "length."}},
      {"repeat", [&] { return check_bar(c, kCategory, kLinear, repeated, v({1, 2, kInf})); },
       {ErrorKind::Data, c, "categories", "combine repeated categories and sum their heights.",
        "categories[2] repeats \"a\" from categories[0]; each category must appear once."}},
      {"heights", [&] { return check_bar(c, kCategory, kLog, kAB, v({1, -1})); },
       {ErrorKind::Data, c, "heights", "use a linear axis, or remove values that are not positive.",
        "heights[1] is -1 on a log axis; values must be positive."}},
      {"gap", [&] { return check_bar(c, kCategory, kLinear, kAB, v({kNaN, kInf})); },
       {ErrorKind::Data, c, "heights", "use NaN to leave a category without a bar.",
        "heights[1] is inf; values must be finite."}},
  });
}

// The context stays "Axes.stacked_bar()" even for grouped cases; it only labels the errors.
TEST(MarkChecks, BarGroups) {
  const char* c = "Axes.stacked_bar()";
  // The stacked flag decides whether the per-category sums are checked; both modes use a category
  // x and a linear y.
  auto group = [c](bool stacked, std::vector<std::string> categories, std::vector<Series> s) {
    return [=] { return check_bar_group(c, stacked, kCategory, kLinear, categories, s); };
  };
  // The "grouped bars do not stack" case would sum to 2e300 but passes because stacked is false.
  // In "positive stack", category b sums 1e300 + 1e300 = 2e300, while category a (1 and -1e300)
  // stays within range. In "negative stack", category a reaches -2e300, and b's NaN takes no part.
  // The mixed-signs case shows that exactly 1e300 on each side is accepted.
  run({
      {"no series", group(false, kAB, {}),
       {ErrorKind::Data, c, "series", "", "series is empty; pass at least one series."}},
      {"value count", group(false, kAB, {series({1, 2}), series({1})}),
       {ErrorKind::Data, c, "series", "",
        "categories has 2 values but series[1].values has 1; each series must have one value "
        "per category."}},
      {"repeat", group(false, {"a", "a"}, {series({1, 2})}),
       {ErrorKind::Data, c, "categories",
        "combine repeated categories and sum their heights within each series.",
        "categories[1] repeats \"a\" from categories[0]; each category must appear once."}},
      {"values", group(false, kAB, {series({1, 2}), series({1, kInf})}),
       {ErrorKind::Data, c, "series", "use NaN to omit that height.",
        "series[1].values[1] is inf; values must be finite."}},
      {"grouped bars do not stack", group(false, kAB, {series({1e300, 1}), series({1e300, 1})}),
       {}},
      {"positive stack", group(true, kAB, {series({1, 1e300}), series({-1e300, 1e300})}),
       {ErrorKind::Data, c, "series", "",
        "the values of categories[1] (\"b\") stack to 2e300; each stack must stay within 1e300 "
        "on both sides of 0."}},
      {"negative stack", group(true, kAB, {series({-1e300, 1}), series({-1e300, kNaN})}),
       {ErrorKind::Data, c, "series", "",
        "the values of categories[0] (\"a\") stack to -2e300; each stack must stay within 1e300 "
        "on both sides of 0."}},
      {"mixed signs within range", group(true, kAB, {series({1e300, -1e300}), series({-1e300, 1e300})}),
       {}},
  });
}

TEST(MarkChecks, StackedArea) {
  const char* c = "Axes.stacked_area()";
  // The gap hint is shared by the x and value finiteness refusals.
  const char* gap = "use NaN to leave a gap in the area.";
  // Unlike band, the closure passes a list of Series rather than low and high arrays; y is fixed
  // to linear.
  auto area = [c](Scale x_scale, std::vector<double> x, std::vector<Series> s) {
    return [=] { return check_stacked_area(c, x_scale, kLinear, share_floats(x), s); };
  };
  // The value-count message differs in wording from the length errors of other marks. Values are
  // scanned by index, so whichever of a negative value or an infinity comes first is reported: -1
  // at index 4 beats inf at 5, and inf at 1 beats -1 at 2. -inf is refused as not finite, and -0.0
  // counts as at least 0. In "stack", x[1] is NaN, so its 2e300 sum is skipped and the error names
  // x[2]. In the last case, the NaN at x[0] leaves a single 1e300 there.
  run({
      {"category axis", area(kCategory, {}, {}),
       {ErrorKind::Usage, c, "x", kNeedsNumericXHint.data(),
        "this is a category axis; stacked areas apply to linear and log axes only."}},
      {"no series", area(kLinear, {1}, {}),
       {ErrorKind::Data, c, "series", "", "series is empty; pass at least one Series."}},
      {"value count", area(kLinear, {1, 2}, {series({1, 2}), series({1, 2, 3})}),
       {ErrorKind::Data, c, "series", "", "series[1].values has 3 values; x has 2."}},
      {"x values", area(kLinear, {kInf}, {series({-1})}),
       {ErrorKind::Data, c, "x", gap, "x[0] is inf; values must be finite."}},
      {"negative before a later infinity", area(kLinear, {0, 1, 2, 3, 4, 5},
                                                 {series({0, 1, 2, 3, -1, kInf})}),
       {ErrorKind::Data, c, "series", "use stacked_bar for values with mixed signs.",
        "series[0].values[4] is -1; stacked areas need values of at least 0."}},
      {"infinity before a negative", area(kLinear, {0, 1, 2}, {series({1, kInf, -1})}),
       {ErrorKind::Data, c, "series", gap, "series[0].values[1] is inf; values must be finite."}},
      {"negative infinity", area(kLinear, {0}, {series({-kInf})}),
       {ErrorKind::Data, c, "series", gap, "series[0].values[0] is -inf; values must be finite."}},
      {"x order", area(kLinear, {1, 0}, {series({-0.0, 1})}),
       {ErrorKind::Data, c, "x", "sort the points by x first.",
        "x[1] is 0, below x[0] = 1; stacked_area needs x in non-decreasing order."}},
      {"stack", area(kLinear, {0, kNaN, 2}, {series({1, 1e300, 1e300}), series({1, 1e300, 1e300})}),
       {ErrorKind::Data, c, "series", "",
        "the values at x[2] stack to 2e300; each stack must not exceed 1e300."}},
      {"gaps leave a stack out", area(kLinear, {0, 1}, {series({1e300, 1e300}), series({kNaN, 1e300})}),
       {ErrorKind::Data, c, "series", "",
        "the values at x[1] stack to 2e300; each stack must not exceed 1e300."}},
  });
}

TEST(MarkChecks, Hist) {
  const char* c = "Axes.hist()";
  // Both axis refusals share this hint, even though one is Usage and the other Data.
  const char* hint = "pass x=Scale.linear() to Figure.add_axes().";
  // The NaN value does not block a pass: the kMaxBins call below succeeds with these values.
  SharedFloats values = floats({1, kNaN});
  // Bin counts refused before the axis is looked at: each is tried on a log axis, yet the bins
  // error is the one reported.
  struct BinsCase {
    std::int64_t bins;
    const char* hint;
  } refused[] = {{0, "use at least one bin."}, {-3, "use at least one bin."}, {10001, ""}};
  // Bins errors are kind Style; 0 and -3 carry a hint, and 10001 has none.
  for (auto r : refused) {
    expect_error(check_hist(c, kLog, values, r.bins),
                 {ErrorKind::Style, c, "bins", r.hint,
                  "bins is " + std::to_string(r.bins) + "; bins must be between 1 and 10000."});
  }
  // On success check_hist returns the bin count, and the upper bound itself is accepted.
  EXPECT_EQ(check_hist(c, kLinear, values, kMaxBins), 10000u);
  // A log x axis is a Usage error, while a category x axis (next) is a Data error with the same
  // hint.
  expect_error(check_hist(c, kLog, values, 5),
               {ErrorKind::Usage, c, "", hint,
                "the x axis is a log axis, which histograms do not support; use a linear x axis."});
  expect_error(check_hist(c, kCategory, values, 5),
               {ErrorKind::Data, c, "", hint,
                "values holds numbers but the x axis is a category axis; use a linear x axis."});
  // A finite value beyond the 1e300 magnitude limit is refused with no hint.
  expect_error(check_hist(c, kLinear, v({-1e301}), 5),
               {ErrorKind::Data, c, "values", "",
                "values[0] is -1e301; magnitudes must not exceed 1e300."});
}

TEST(MarkChecks, HistCountsMadeElsewhere) {
  const char* c = "Axes.hist()";
  const std::vector<double> two = {3, 0};
  // A negative low edge and a count of 0 are both accepted.
  EXPECT_TRUE(check_hist_counts(c, kLinear, two, -1, 1));
  // kMostExactCount is the largest accepted count, and the edges 0 and 1e300 still pass.
  EXPECT_TRUE(check_hist_counts(c, kLinear, std::vector<double>{kMostExactCount}, 0, 1e300));
  // The hint shared by every edge refusal below.
  const char* range = "widen a narrow range around its middle, as Axes.hist() does.";
  // A local Case with explicit edges, separate from the file-level Case used by run().
  struct Case {
    const char* name;
    Scale scale;
    std::vector<double> counts;
    double low, high;
    // The error each set of counts and edges must produce.
    ExpectedError error;
  } cases[] = {
      {"no bins", kLinear, {}, 0, 1,
       {ErrorKind::Style, c, "counts", "use at least one bin.",
        "counts holds 0; bins must be between 1 and 10000."}},
      {"too many bins", kLinear, std::vector<double>(10001, 1.0), 0, 1,
       {ErrorKind::Style, c, "counts", "", "counts holds 10001; bins must be between 1 and 10000."}},
      {"log axis", kLog, two, 1, 2,
       {ErrorKind::Usage, c, "", "pass x=Scale.linear() to Figure.add_axes().",
        "the x axis is a log axis, which histograms do not support; use a linear x axis."}},
      {"category axis", kCategory, two, 1, 2,
       {ErrorKind::Data, c, "", "pass x=Scale.linear() to Figure.add_axes().",
        "counts holds numbers but the x axis is a category axis; use a linear x axis."}},
      {"negative", kLinear, {1, -1}, 0, 1,
       {ErrorKind::Data, c, "counts", "",
        "counts[1] is -1; counts must be whole numbers from 0 to 2**53."}},
      {"fraction", kLinear, {0.5}, 0, 1,
       {ErrorKind::Data, c, "counts", "",
        "counts[0] is 0.5; counts must be whole numbers from 0 to 2**53."}},
      {"not exact", kLinear, {kMostExactCount * 2}, 0, 1,
       {ErrorKind::Data, c, "counts", "",
        "counts[0] is 1.8014398509481984e16; counts must be whole numbers from 0 to 2**53."}},
      {"NaN count", kLinear, {kNaN}, 0, 1,
       {ErrorKind::Data, c, "counts", "",
        "counts[0] is NaN; counts must be whole numbers from 0 to 2**53."}},
      {"reversed", kLinear, two, 1, 0,
       {ErrorKind::Data, c, "low", range,
        "low is 1 and high is 0; the bins need finite edges, low below high, at least 1e-10 of "
        "their magnitude apart."}},
      {"too narrow", kLinear, two, 5, 5,
       {ErrorKind::Data, c, "low", range,
        "low is 5 and high is 5; the bins need finite edges, low below high, at least 1e-10 of "
        "their magnitude apart."}},
      {"infinite", kLinear, two, 0, kInf,
       {ErrorKind::Data, c, "low", range,
        "low is 0 and high is inf; the bins need finite edges, low below high, at least 1e-10 of "
        "their magnitude apart."}},
  };
  // The check is called in the order given and each error is compared in full; no case is expected
  // to pass.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    expect_error(check_hist_counts(c, k.scale, k.counts, k.low, k.high), k.error);
  }
}

TEST(MarkChecks, BoxesAndViolins) {
  const char* c = "Axes.violin()";
  // The hint shared by the group-count errors of boxes and distributions.
  const char* per_category =
      "pass one group per category, using an empty group when there are no samples.";
  // The y axis is log here, so a sample of 0 is refused; the plural "violins" is passed in and
  // appears in the axis message.
  auto groups = [c](Scale x_scale, std::vector<std::string> categories, SampleGroups g) {
    return [=] { return check_box_groups(c, "violins", x_scale, kLog, categories, g); };
  };
  // Distributions use a linear y, so an inf sample is refused for finiteness rather than for the
  // log rule.
  auto distributions = [c](std::vector<std::string> categories, std::vector<Distribution> d) {
    return [=] { return check_distributions(c, "violins", kCategory, kLinear, categories, d); };
  };
  // A linear x is a Usage error for violins. The repeat case uses empty groups and is refused only
  // for the duplicate name, so empty groups are valid. Sample errors index both the group and the
  // sample, as in groups[1][1]. For distributions the group count is checked for each
  // distribution, and the second one is the one refused.
  run({
      {"category axis", groups(kLinear, {}, {}),
       {ErrorKind::Usage, c, "categories", kNeedsCategoryXHint.data(),
        "the x axis is not a category axis; violins need a category x axis."}},
      {"group count", groups(kCategory, kAB, {floats({1})}),
       {ErrorKind::Data, c, "groups", per_category, "groups has 1 groups; categories has 2."}},
      {"repeat", groups(kCategory, {"a", "a"}, {floats({}), floats({})}),
       {ErrorKind::Data, c, "categories", "combine the samples of repeated categories.",
        "categories[1] repeats \"a\" from categories[0]; each category must appear once."}},
      {"samples", groups(kCategory, kAB, {floats({1}), floats({2, 0})}),
       {ErrorKind::Data, c, "groups", "use a linear axis, or remove values that are not positive.",
        "groups[1][1] is 0 on a log axis; values must be positive."}},
      {"no distribution", distributions(kAB, {}),
       {ErrorKind::Data, c, "distributions", "",
        "distributions is empty; pass at least one Distribution."}},
      {"distribution group count",
       distributions(kAB, {{"", {floats({}), floats({})}, {}}, {"", {floats({})}, {}}}),
       {ErrorKind::Data, c, "distributions", per_category,
        "distributions[1].groups has 1 groups; categories has 2."}},
      {"distribution samples",
       distributions(kAB, {{"", {floats({}), floats({kInf})}, {}}}),
       {ErrorKind::Data, c, "distributions", "use NaN to leave a sample out.",
        "distributions[0].groups[1][0] is inf; values must be finite."}},
  });
}

TEST(MarkChecks, ErrorBars) {
  const char* y_bars = "Axes.y_error_bars()";
  const char* x_bars = "Axes.x_error_bars()";
  // The y-bar x argument is AxisData and may hold names, while the x-bar y argument is plain
  // floats. A category x is a Usage error for x bars and is reported before the length mismatch.
  // In the last case low 1 exceeds high -1, yet the log-axis refusal of high wins over the order
  // check. The y value -5 passes because the y axis is linear.
  run({
      {"y bars: lengths",
       [&] { return check_y_error_bars(y_bars, kLinear, kLinear, numbers_at({1, 2}), v({1}), v({1, 2})); },
       {ErrorKind::Data, y_bars, "", "",
        "x has 2 values but low has 1; x, low and high must have the same length."}},
      {"y bars: x kind",
       [&] { return check_y_error_bars(y_bars, kLinear, kLinear, names_at({"a"}), v({1}), v({2})); },
       {ErrorKind::Data, y_bars, "", kNeedsCategoryXHint.data(),
        "x holds category names but the x axis is not a category axis; pass numbers."}},
      {"y bars: limits on the y axis",
       [&] { return check_y_error_bars(y_bars, kCategory, kLog, names_at({"a"}), v({0}), v({2})); },
       {ErrorKind::Data, y_bars, "low", "use a linear axis, or remove values that are not positive.",
        "low[0] is 0 on a log axis; values must be positive."}},
      {"y bars: order",
       [&] { return check_y_error_bars(y_bars, kLinear, kLinear, numbers_at({1}), v({2}), v({1})); },
       {ErrorKind::Data, y_bars, "low", "check that low and high are not swapped.",
        "low[0] is 2, above high[0] = 1; low must not exceed high."}},
      {"x bars: category axis",
       [&] { return check_x_error_bars(x_bars, kCategory, kLinear, v({}), v({1}), v({})); },
       {ErrorKind::Usage, x_bars, "",
        "x_error_bars needs a numeric x axis; use y_error_bars on a category.",
        "this is a category axis; error bars along x apply to linear and log axes only."}},
      {"x bars: lengths",
       [&] { return check_x_error_bars(x_bars, kLinear, kLinear, v({1}), v({1}), v({})); },
       {ErrorKind::Data, x_bars, "", "",
        "y has 1 values but high has 0; y, low and high must have the same length."}},
      {"x bars: y values",
       [&] { return check_x_error_bars(x_bars, kLinear, kLinear, v({kInf}), v({1}), v({0})); },
       {ErrorKind::Data, x_bars, "y", "use NaN to skip a bar.", "y[0] is inf; values must be finite."}},
      {"x bars: limits on the x axis",
       [&] { return check_x_error_bars(x_bars, kLog, kLinear, v({-5}), v({1}), v({-1})); },
       {ErrorKind::Data, x_bars, "high", "use a linear axis, or remove values that are not positive.",
        "high[0] is -1 on a log axis; values must be positive."}},
  });
}

TEST(MarkChecks, VlineX) {
  const char* c = "Axes.vline()";
  // The lambda fixes the last argument, which becomes the end of the infinite-value problem text.
  auto check_vline_x = [](const char* context, const Scale& scale, const AxisValue& x) {
    return check_reference_x(context, scale, x, "a reference line needs a finite value");
  };
  // "z" passes on a category axis although no mark uses it: this check looks only at the value's
  // kind and the scale, not at the marks' categories.
  run({
      {"name on a category axis", [&] { return check_vline_x(c, kCategory, AxisValue{"z"}); }, {}},
      {"number on a category axis", [&] { return check_vline_x(c, kCategory, AxisValue{1.0}); },
       {ErrorKind::Data, c, "x", kNeedsNumericXHint.data(),
        "x holds a number but the x axis is a category axis; pass a category name."}},
      {"name on a linear axis", [&] { return check_vline_x(c, kLinear, AxisValue{"a"}); },
       {ErrorKind::Data, c, "x", kNeedsCategoryXHint.data(),
        "x holds a category name but the x axis is not a category axis; pass a number."}},
      {"number on a log axis", [&] { return check_vline_x(c, kLog, AxisValue{-1.0}); },
       {ErrorKind::Data, c, "x", "use a linear axis, or pass a positive value.",
        "x is -1 on a log axis; values must be positive."}},
      {"infinite number", [&] { return check_vline_x(c, kLinear, AxisValue{kInf}); },
       {ErrorKind::Data, c, "x", "pass a finite number.",
        "x is inf; a reference line needs a finite value."}},
  });
}

}  // namespace
}  // namespace lodra

namespace lodra {
namespace {

TEST(MarkChecks, Heatmap) {
  // The hint shared by the shape, order and repeat refusals; log and infinite-value errors carry
  // their own.
  const char* edges_hint =
      "give cell edges (one more than the cells) or cell centres to Axes.heatmap().";
  auto heatmap = [](Scale x_scale, AxisData x, SharedFloats y, SharedFloats values,
                    Scale y_scale = kLinear) {
    return [=] { return check_heatmap("Axes.heatmap()", x_scale, y_scale, x, y, values); };
  };
  // Builds a Data error with the heatmap context, so each case only states the parameter, problem
  // and hint.
  auto data = [&](const char* parameter, std::string problem, const char* hint) {
    return ExpectedError{ErrorKind::Data, "Axes.heatmap()", parameter, hint, std::move(problem)};
  };
  // In "edges and names", 3 x edges and 3 y edges make 2 × 2 = 4 cells, a NaN cell passes, and y
  // running downward is allowed. On a category axis each name is one column, so 2 names and 2 y
  // edges make 2 cells. Equal edges are refused at the second of the pair. In the count case, 3 x
  // edges and 2 y edges make 1 row of 2 cells, so 1 value is refused.
  run({
      {"edges and names",
       heatmap(kLinear, numbers_at({0, 1, 2}), v({2, 1, 0}), v({1, 2, 3, kNaN})),
       {}},
      {"names on a category axis",
       heatmap(kCategory, names_at({"a", "b"}), v({0, 1}), v({1, 2})),
       {}},
      {"one edge", heatmap(kLinear, numbers_at({0}), v({0, 1}), v({})),
       data("x", "x has 1 edges; cells need at least 2.", edges_hint)},
      {"edges out of order", heatmap(kLinear, numbers_at({0, 1, 1}), v({0, 1}), v({1, 2})),
       data("x", "x[2] is 1; x edges must be numbers running strictly one way.", edges_hint)},
      {"NaN edge", heatmap(kLinear, numbers_at({0, 1}), v({kNaN, 1}), v({1})),
       data("y", "y[0] is NaN; y edges must be numbers running strictly one way.", edges_hint)},
      {"edge at 0 on a log axis", heatmap(kLinear, numbers_at({0, 1}), v({0, 1}), v({1}), kLog),
       data("y", "y[0] is 0 on a log axis; values must be positive.",
            "use a linear axis, or remove values that are not positive.")},
      {"numbers on a category axis",
       heatmap(kCategory, numbers_at({0, 1}), v({0, 1}), v({1})),
       {ErrorKind::Data, "Axes.heatmap()", "", std::string(kNeedsNumericXHint),
        "x holds numbers but the x axis is a category axis; pass category names."}},
      {"repeated names", heatmap(kCategory, names_at({"a", "a"}), v({0, 1}), v({1, 2})),
       data("x", "x[1] repeats \"a\" from x[0]; each category must appear once.", edges_hint)},
      {"values not rows × columns", heatmap(kLinear, numbers_at({0, 1, 2}), v({0, 1}), v({1})),
       data("values", "values has 1 values but x and y make 1 rows of 2 cells.", edges_hint)},
      {"infinite value", heatmap(kLinear, numbers_at({0, 1}), v({0, 1}), v({kInf})),
       data("values", "values[0] is inf; values must be finite.",
            "use NaN to leave a cell empty.")},
  });
}

}  // namespace
}  // namespace lodra
