#include "layout/inset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace lodra::layout {
namespace {

// A cell 312 pt wide at x = 0 whose plot has an 18 pt y tick band: the plot spans 30..300 and
// may be inset by a quarter of 288 pt, to 84 on the left and 228 on the right; labels stay
// within 6..306.
constexpr InsetEdges kEdges{.default_left = 30,
                            .most_left = 84,
                            .least_right = 228,
                            .default_right = 300,
                            .low = 6,
                            .high = 306};

TEST(Inset, MovesThePlotEdgesOnlyAsFarAsLabelsNeed) {
  struct Case {
    const char* why;
    std::vector<TickLabelExtent> labels;
    std::optional<PlotSpan> span;
  } cases[] = {
      {"no labels keep the default edges", {}, PlotSpan{30, 300}},
      {"a label hanging into the margin within bounds", {{0, 24, 24}}, PlotSpan{30, 300}},
      {"a wide first label moves the left edge", {{0, 40, 40}}, PlotSpan{46, 300}},
      {"a wide last label moves the right edge", {{1, 40, 40}}, PlotSpan{30, 266}},
      {"wide labels at both ends move both edges", {{0, 40, 40}, {1, 40, 40}}, PlotSpan{46, 266}},
      {"a first label beyond the largest inset", {{0, 100, 100}}, std::nullopt},
      {"a middle label wider than the cell", {{0.5, 200, 200}}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fit_x_labels(kEdges, c.labels), c.span) << c.why;
  }
}

TEST(Inset, NoRoomForAOnePointPlot) {
  // A cell 55 pt wide: the plot may span 30..31 and be inset no further.
  InsetEdges narrow{.default_left = 30,
                    .most_left = 30,
                    .least_right = 31,
                    .default_right = 31,
                    .low = 6,
                    .high = 49};
  EXPECT_EQ(fit_x_labels(narrow, {}), (PlotSpan{30, 31}));
  narrow.default_right = narrow.least_right = 30.5;
  EXPECT_EQ(fit_x_labels(narrow, {}), std::nullopt);
  std::vector<TickLabelExtent> point{{0.5, 0, 0}};
  EXPECT_EQ(widest_label_that_fits(narrow, point), 0);
}

TEST(Inset, WidestLabelThatFits) {
  struct Case {
    const char* why;
    std::vector<TickLabelExtent> labels;
    double widest;
  } cases[] = {
      {"every label fits: the widest as it is", {{0, 20, 20}, {1, 10, 10}}, 40},
      // The first label may reach from 6 to the largest inset left, 84.
      {"the first label is capped by the left inset", {{0, 100, 100}, {0.5, 10, 10}}, 156},
      // Insets can move the centre of the plot between 129 and 192; at 156 a label reaches
      // 150 pt to both sides.
      {"a middle label is capped by the cell", {{0.5, 200, 200}}, 300},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(widest_label_that_fits(kEdges, c.labels), c.widest, 1e-6) << c.why;
  }
}

// Every pair of a lower and an upper requirement compared directly: the plain quadratic search.
std::optional<InsetWidths> allowed_widths_pairwise(const InsetRequirements& requirements) {
  InsetWidths range;
  for (const InsetRequirement& lower : requirements.lower) {
    for (const InsetRequirement& upper : requirements.upper) {
      double room = upper.value - lower.value;
      if (upper.t > lower.t) {
        range.most = std::min(range.most, room / (upper.t - lower.t));
      } else if (upper.t < lower.t) {
        range.least = std::max(range.least, room / (upper.t - lower.t));
      } else if (room < -1e-9) {
        return std::nullopt;
      }
    }
  }
  return range;
}

// Random panels: category ticks with half widths drawn from a few values (so that many
// requirements line up exactly), and ticks at random places, sorted or not, some sharing a
// place.
std::vector<TickLabelExtent> random_labels(std::mt19937_64& random, int kind, double width) {
  std::uniform_int_distribution<int> count(0, 60);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<TickLabelExtent> labels(count(random));
  double n = static_cast<double>(labels.size());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (kind == 0) {
      double half = width / n * 0.2 * std::uniform_int_distribution<int>(1, 4)(random);
      labels[i] = {(static_cast<double>(i) + 0.5) / n, half, half};
    } else {
      bool shared = kind == 2 && i > 0 && unit(random) < 0.3;
      double place = shared ? labels[i - 1].position : unit(random);
      double half = 0.6 * width * unit(random) * unit(random);
      labels[i] = {place, half, half};
    }
  }
  if (kind == 1) std::ranges::sort(labels, {}, &TickLabelExtent::position);
  return labels;
}

TEST(Inset, AllowedWidthsAgreeWithEveryPairCompared) {
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> unit(0, 1);
  int solvable = 0;
  for (int trial = 0; trial < 6000; ++trial) {
    double width = 60 + 400 * unit(random);
    double band = 30 * unit(random);
    double quarter = 0.25 * (width - 24);
    InsetEdges edges{.default_left = 12 + band,
                     .most_left = std::max(12 + band, 12 + quarter),
                     .least_right = std::min(width - 12, width - 12 - quarter),
                     .default_right = width - 12,
                     .low = 6,
                     .high = width - 6};
    std::vector<TickLabelExtent> labels = random_labels(random, trial % 3, width);
    InsetRequirements requirements = inset_requirements(edges, labels);
    std::optional<InsetWidths> expected = allowed_widths_pairwise(requirements);
    std::optional<InsetWidths> found = allowed_widths(requirements);
    ASSERT_EQ(found.has_value(), expected.has_value()) << "trial " << trial;
    if (!expected) continue;
    solvable += expected->most + 1e-9 >= expected->least;
    // Bit for bit: the fitted edges, and so the drawn figure, must not move.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(found->most),
              std::bit_cast<std::uint64_t>(expected->most))
        << "trial " << trial;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(found->least),
              std::bit_cast<std::uint64_t>(expected->least))
        << "trial " << trial;
  }
  // The cases cover fitting panels as well as refused ones.
  EXPECT_GT(solvable, 1000) << solvable;
  EXPECT_LT(solvable, 5000) << solvable;
}

TEST(Inset, AHundredThousandEqualLabelsActLikeTheirOutermostTwo) {
  // Between the outermost labels every requirement of equal labels is implied, so they decide:
  // a fit of every label, and the search for the widest that fits, answer as for those two.
  constexpr std::size_t kCount = 100000;
  for (double half : {1.0, 100.0}) {
    std::vector<TickLabelExtent> labels(kCount);
    for (std::size_t i = 0; i < kCount; ++i) labels[i] = {(i + 0.5) / kCount, half, half};
    std::vector<TickLabelExtent> outermost{labels.front(), labels.back()};
    EXPECT_EQ(fit_x_labels(kEdges, labels), fit_x_labels(kEdges, outermost)) << half;
    EXPECT_NEAR(widest_label_that_fits(kEdges, labels), widest_label_that_fits(kEdges, outermost),
                1e-9)
        << half;
  }
}

}  // namespace
}  // namespace lodra::layout
