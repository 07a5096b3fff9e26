#include "resolve/grid_counts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "test_support.h"

namespace lodra::resolve {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Bins hold their lower edge, the last also the upper one, and the edges decide where rounding
// blurs them: the edge 3 × 0.1 is 0.30000000000000004, so 0.3 lies in bin 2, as it does for
// numpy's histogram2d.
TEST(GridCounts, BinsHoldTheirLowerEdgeAndTheLastItsUpper) {
  const GridSide tenths{0, 1, 10};
  const std::pair<double, std::optional<std::size_t>> cases[] = {
      {0, 0},   {0.1, 1},   {0.3, 2},   {0.7, 6},  {0.95, 9}, {1, 9},
      {-1e-300, std::nullopt}, {1.0000001, std::nullopt}, {kNaN, std::nullopt},
  };
  for (auto [value, bin] : cases) {
    EXPECT_EQ(tenths.bin(value), bin) << value;
    if (bin) {
      EXPECT_GE(value, tenths.edge(*bin));
    }
  }
  EXPECT_EQ(tenths.edge(10), 1.0);
}

TEST(GridCounts, CountsRowByRowOverTheFinitePoints) {
  const std::vector<double> x{0, 1, 2, 2, kNaN, 5}, y{0, 0, 1, 1, 3, kNaN};
  auto grid = grid_counts("Axes.density()", x, y, {2, {}, {}, {}}, {2, {}, {}, {}});
  ASSERT_TRUE(grid) << grid.error().display();
  EXPECT_EQ(grid->x.low, 0);
  EXPECT_EQ(grid->x.high, 2);  // the point at x = 5 has no finite y
  EXPECT_EQ(grid->counts, (std::vector<double>{1, 1, 0, 2}));
}

// A bin size sets the count and moves the upper limit to a whole number of bins; one value
// gets a bin of 1 around it.
TEST(GridCounts, SizesAndSingleValues) {
  const std::vector<double> x{0, 0.95}, y{3, 3};
  auto grid = grid_counts("Axes.density()", x, y, {1, 0.25, {}, {}}, {5, {}, {}, {}});
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->x.bins, 4u);
  EXPECT_EQ(grid->x.high, 1.0);
  EXPECT_EQ(grid->y.low, 2.5);
  EXPECT_EQ(grid->y.high, 3.5);
}

TEST(GridCounts, Refusals) {
  const std::vector<double> two{0, 1}, one{0}, none{kNaN, kNaN};
  const GridRequest plain{10, {}, {}, {}};
  struct Case {
    const char* name;
    Result<GridCounts> result;
    const char* parameter;
  } cases[] = {
      {"lengths", grid_counts("c", two, one, plain, plain), ""},
      {"no finite point", grid_counts("c", none, none, plain, plain), "x"},
      {"no bins", grid_counts("c", two, two, {0, {}, {}, {}}, plain), "x_bins"},
      {"too many bins", grid_counts("c", two, two, plain, {40000, {}, {}, {}}), "y_bins"},
      {"a bin size of 0", grid_counts("c", two, two, {1, 0.0, {}, {}}, plain), "x_size"},
      {"a tiny bin size", grid_counts("c", two, two, {1, 1e-9, {}, {}}, plain), "x_bins"},
      {"limits in the wrong order", grid_counts("c", two, two, plain, {1, {}, 2.0, 1.0}),
       "y_range"},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(c.result) << c.name;
    EXPECT_EQ(c.result.error().parameter, c.parameter) << c.name;
    EXPECT_FALSE(c.result.error().problem.empty()) << c.name;
  }
}

}  // namespace
}  // namespace lodra::resolve
