/*
 * Checks the statistics behind box plots and violins. quantile interpolates on already sorted
 * input and handles infinite neighbours without forming inf − inf. box_stats drops NaN, sorts, and
 * splits values into quartiles, whiskers and outliers. kde_scott builds a Gaussian density curve
 * with Scott's bandwidth on an even grid from the minimum to the maximum. violin_stats combines
 * that curve, scaled to a peak of 1, with quartiles and bounds.
 */
#include "resolve/statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace lodra {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

// The position is p × (n − 1) in the sorted list. For {1, 2, 3, 4} at p 0.25 the position is 0.75,
// which gives 1 + 0.75 × (2 − 1) = 1.75.
TEST(Quantile, InterpolatesBetweenClosestRanks) {
  struct Case {
    std::vector<double> sorted;
    double p;
    double expected;
  } cases[] = {
      {{1, 2, 3, 4}, 0.25, 1.75},
      {{1, 2, 3, 4}, 0.5, 2.5},
      {{1, 2, 3, 4}, 0.75, 3.25},
      {{1, 2, 3, 4}, 1.0, 4},
      {{1, 2, 3, 4}, 0.0, 1},
      {{7}, 0.5, 7},
      // An infinite neighbour wins instead of making inf - inf.
      {{1, kInf}, 0.5, kInf},
      {{1, kInf}, 0.0, 1},
      {{-kInf, 1}, 0.25, -kInf},
      {{kInf, kInf}, 0.5, kInf},
      // Between opposite infinities: the limit over growing spans (-m, m).
      {{-kInf, kInf}, 0.25, -kInf},
      {{-kInf, kInf}, 0.5, 0},
      {{-kInf, kInf}, 0.75, kInf},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(resolve::stats::quantile(c.sorted, c.p), c.expected) << "p " << c.p;
  }
  // An empty list has no quantile and gives NaN.
  EXPECT_TRUE(std::isnan(resolve::stats::quantile({}, 0.5)));
}

// For {−50, 1, 2, 3, 4, 5, 90} the quartile positions are 1.5 and 4.5, which give 1.5 and 4.5. −50
// and 90 become outliers, and the whiskers stop at 1 and 5. The second case shows that order and
// NaN do not matter. Infinities are kept as values.
TEST(BoxStats, QuartilesWhiskersAndOutliers) {
  struct Case {
    std::vector<double> values;
    double q1, median, q3, whisker_low, whisker_high;
    std::vector<double> outliers;
  } cases[] = {
      {{1, 2, 3, 4, 100}, 2, 3, 4, 1, 4, {100}},
      {{100, 4, kNaN, 3, 2, 1}, 2, 3, 4, 1, 4, {100}},
      {{5}, 5, 5, 5, 5, 5, {}},
      {{-50, 1, 2, 3, 4, 5, 90}, 1.5, 3, 4.5, 1, 5, {-50, 90}},
      // Whiskers never reach inside the box.
      {{0, 10, 10, 10, 20}, 10, 10, 10, 10, 10, {0, 20}},
      {{1, 2, 3, kInf}, 1.75, 2.5, kInf, 1, kInf, {}},
      {{kInf, -kInf}, -kInf, 0, kInf, -kInf, kInf, {}},
  };
  for (const auto& c : cases) {
    auto box = resolve::stats::box_stats(c.values);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->q1, c.q1);
    EXPECT_EQ(box->median, c.median);
    EXPECT_EQ(box->q3, c.q3);
    EXPECT_EQ(box->whisker_low, c.whisker_low);
    EXPECT_EQ(box->whisker_high, c.whisker_high);
    EXPECT_EQ(box->outliers, c.outliers);
  }
}

// No values, or only NaN, gives no stats at all.
TEST(BoxStats, AbsentWithoutValues) {
  EXPECT_FALSE(resolve::stats::box_stats({}));
  EXPECT_FALSE(resolve::stats::box_stats(std::vector<double>{kNaN, kNaN}));
}

// No curve without finite values, with no spread ({3, 3, 3}), or with fewer than two grid points.
TEST(KdeScott, AbsentCases) {
  struct Case {
    std::vector<double> values;
    std::size_t points;
  } cases[] = {
      {{}, 128}, {{kNaN, kInf}, 128}, {{3, 3, 3}, 128}, {{1, 2}, 1}, {{1, 2}, 0},
  };
  for (const auto& c : cases) EXPECT_FALSE(resolve::stats::kde_scott(c.values, c.points));
}

TEST(KdeScott, TwoValuesGiveASymmetricCurveWithScottsBandwidth) {
  auto curve = resolve::stats::kde_scott(std::vector<double>{2, kNaN, 6}, 5);
  ASSERT_TRUE(curve);
  ASSERT_EQ(curve->size(), 5u);
  // The NaN is dropped. The sample deviation of {2, 6} is √8, which is √0.5 of the span 4, and
  // 2^−0.2 is n^(−1/5) for n = 2. So h is the bandwidth measured in spans.
  const double h = std::sqrt(0.5) * std::pow(2.0, -0.2);
  // 2.5066… is √(2π); the 2 is the number of values.
  const double norm = h * 2 * 2.5066282746310002;
  const double xs[] = {2, 3, 4, 5, 6};
  for (std::size_t k = 0; k < 5; ++k) {
    // u is the grid point's fraction of the span: five points from 2 to 6 give steps of a quarter.
    const double u = k / 4.0;
    const double expected =
        (std::exp(-0.5 * std::pow(u / h, 2)) + std::exp(-0.5 * std::pow((u - 1) / h, 2))) / norm;
    EXPECT_EQ((*curve)[k].x, xs[k]);
    EXPECT_DOUBLE_EQ((*curve)[k].density, expected);
    // Two values give a curve that mirrors itself about the midpoint.
    EXPECT_DOUBLE_EQ((*curve)[k].density, (*curve)[4 - k].density);
  }
}

TEST(KdeScott, ValuesSpanningTheWholeDoubleRange) {
  // max - min overflows; the curve is the one of any two values, stretched over the span.
  constexpr double kMost = std::numeric_limits<double>::max();
  auto wide = resolve::stats::kde_scott(std::vector<double>{kMost, -kMost}, 5);
  auto narrow = resolve::stats::kde_scott(std::vector<double>{2, 6}, 5);
  ASSERT_TRUE(wide && narrow);
  const double xs[] = {-kMost, -kMost / 2, 0, kMost / 2, kMost};
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_DOUBLE_EQ((*wide)[k].x, xs[k]);
    EXPECT_DOUBLE_EQ((*wide)[k].density, (*narrow)[k].density);
  }
}

// The last grid point must equal the maximum exactly, not a sum of steps that might round past it.
TEST(KdeScott, LastPointIsExactlyTheMaximum) {
  auto curve = resolve::stats::kde_scott(std::vector<double>{0.1, 0.7, 0.3}, 3);
  ASSERT_TRUE(curve);
  EXPECT_EQ(curve->front().x, 0.1);
  EXPECT_EQ(curve->back().x, 0.7);
}

TEST(ViolinStats, DensityScaledToOneAndQuartiles) {
  // The infinity and the NaN are dropped, which leaves {1, 2, 3, 4}. Its quartiles 1.75, 2.5 and
  // 3.25 match the quantile cases.
  auto violin = resolve::violin_stats(std::vector<double>{4, 1, kInf, 3, 2, kNaN});
  ASSERT_TRUE(violin);
  ASSERT_EQ(violin->density.size(), resolve::kViolinPoints);
  double peak = 0;
  for (const auto& point : violin->density) peak = std::max(peak, point.density);
  EXPECT_EQ(peak, 1.0);
  EXPECT_EQ(violin->density.front().x, 1);
  EXPECT_EQ(violin->density.back().x, 4);
  EXPECT_EQ(violin->q1, 1.75);
  EXPECT_EQ(violin->median, 2.5);
  EXPECT_EQ(violin->q3, 3.25);
  EXPECT_EQ(violin->min, 1);
  EXPECT_EQ(violin->max, 4);
}

TEST(ViolinStats, RepeatedValueHasStatisticsButNoDensity) {
  auto violin = resolve::violin_stats(std::vector<double>{2, 2, 2});
  ASSERT_TRUE(violin);
  EXPECT_TRUE(violin->density.empty());
  EXPECT_EQ(violin->median, 2);
  EXPECT_EQ(violin->min, 2);
  EXPECT_EQ(violin->max, 2);
  // Infinities are dropped too, so NaN with −inf leaves nothing and gives no violin.
  EXPECT_FALSE(resolve::violin_stats(std::vector<double>{kNaN, -kInf}));
}

}  // namespace
}  // namespace lodra
