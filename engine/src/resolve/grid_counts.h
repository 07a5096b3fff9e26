// Counts of (x, y) points in a grid of equal bins, for density heatmaps.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace lodra::resolve {

// One side of the grid as asked for: a bin count, or a bin size that sets it; limits absent are
// the data's.
struct GridRequest {
  std::int64_t bins = 50;
  std::optional<double> size;
  std::optional<double> low, high;
};

// One side as counted: bin i covers [low + i × w, low + (i + 1) × w) with w = (high − low) /
// bins, the last edge exactly `high`, and the last bin also holds `high`.
struct GridSide {
  double low = 0.0;
  double high = 1.0;
  std::uint32_t bins = 1;

  double edge(std::size_t i) const;
  // The bin of a value; none outside [low, high] and for NaN.
  std::optional<std::size_t> bin(double value) const;
};

struct GridCounts {
  GridSide x, y;
  std::vector<double> counts;  // row by row: y bin r, x bin c at r × x.bins + c
};

// Checks the lengths, the requests and that some point is finite on both sides.
Result<GridCounts> grid_counts(std::string_view context, std::span<const double> x,
                               std::span<const double> y, const GridRequest& x_request,
                               const GridRequest& y_request);

}  // namespace lodra::resolve
