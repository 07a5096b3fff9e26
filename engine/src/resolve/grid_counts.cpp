/*
 * Counts (x, y) points into a two-dimensional grid of equal bins. finite_extent takes each side's
 * extent from the points that are finite on both coordinates. side turns a request and that extent
 * into a checked GridSide, and GridSide::bin places a value within it. grid_counts first checks
 * the lengths and that a range exists, builds both sides, and then counts each point into the cell
 * of its row and column.
 */
#include "resolve/grid_counts.h"

#include <algorithm>
#include <cmath>

namespace lodra::resolve {

namespace {

// The most bins along one side: a heatmap's most cells.
constexpr std::int64_t kMostBins = 32767;

struct Extent {
  // An untouched extent has low above high, which grid_counts reads as "no finite point".
  double low = INFINITY, high = -INFINITY;
};

// The extent of the points finite on both sides.
Extent finite_extent(std::span<const double> values, std::span<const double> other) {
  Extent extent;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // other is indexed by values' positions, so it must be at least as long; grid_counts checks
    // that the lengths are equal first.
    if (!std::isfinite(values[i]) || !std::isfinite(other[i])) continue;
    extent.low = std::min(extent.low, values[i]);
    extent.high = std::max(extent.high, values[i]);
  }
  return extent;
}

// The names of one side's parameters: errors keep views of them.
struct SideNames {
  std::string_view name, bins, size, range;
};
constexpr SideNames kX{"x", "x_bins", "x_size", "x_range"};
constexpr SideNames kY{"y", "y_bins", "y_size", "y_range"};

Result<GridSide> side(std::string_view context, const SideNames& names,
                      const GridRequest& request, Extent data) {
  const std::string_view name = names.name;
  // A requested limit overrides the data's end on that side only.
  double low = request.low.value_or(data.low), high = request.high.value_or(data.high);
  // The negated comparison also rejects NaN limits.
  if (!std::isfinite(low) || !std::isfinite(high) || !(low <= high)) {
    return fail(ErrorKind::Data, context, names.range, "give (low, high) with low below high.",
                cat("the ", name, " range is (", display_number(low), ", ", display_number(high),
                    "); bins need finite limits in order."));
  }
  // For example, points that all have x = 3 are binned over [2.5, 3.5].
  if (low == high) {  // one value: a bin around it
    low -= 0.5;
    high += 0.5;
  }
  std::int64_t bins = request.bins;
  if (request.size) {
    const double size = *request.size;
    if (!(size > 0) || !std::isfinite(size)) {
      return fail(ErrorKind::Data, context, names.size, "give a positive bin size.",
                  cat("the ", name, " bin size is ", display_number(size), "."));
    }
    // Example: low 0, high 10 and size 3 give ceil(3.33) = 4 bins, and high becomes 12.
    const double count = std::ceil((high - low) / size);
    // A count above the limit becomes kMostBins + 1, so the check below rejects it and the huge
    // double is never converted to an integer. Very small counts are raised to 1.
    bins = count <= double(kMostBins) ? std::max<std::int64_t>(1, std::int64_t(count))
                                      : kMostBins + 1;
    // high is moved so that every bin is exactly `size` wide.
    high = low + double(bins) * size;
  }
  // This also rejects a bin count given directly, such as 0 or a negative number.
  if (bins < 1 || bins > kMostBins) {
    return fail(ErrorKind::Data, context, names.bins, "use fewer bins, or a larger bin size.",
                cat(name, " has ", bins, " bins; give 1 to ", kMostBins, "."));
  }
  return GridSide{low, high, static_cast<std::uint32_t>(bins)};
}

}  // namespace

double GridSide::edge(std::size_t i) const {
  // The last edge returns high exactly, so rounding cannot leave high outside the last bin.
  if (i == bins) return high;
  return double(i) * ((high - low) / double(bins)) + low;
}

std::optional<std::size_t> GridSide::bin(double value) const {
  // The negated test sends NaN to "none" as well.
  if (!(value >= low && value <= high)) return std::nullopt;
  const double scaled = (value - low) * (double(bins) / (high - low));
  // The clamp puts value == high into the last bin.
  std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(scaled), bins - 1);
  // The estimate can be one off near an edge; the edges decide.
  if (value < edge(i)) {
    // This cannot go below 0, because edge(0) is exactly low and value is at least low.
    --i;
  } else if (i + 1 < bins && value >= edge(i + 1)) {
    ++i;
  }
  return i;
}

Result<GridCounts> grid_counts(std::string_view context, std::span<const double> x,
                               std::span<const double> y, const GridRequest& x_request,
                               const GridRequest& y_request) {
  if (x.size() != y.size()) {
    return fail(ErrorKind::Data, context, "", "",
                cat("x has ", x.size(), " values but y has ", y.size(),
                    "; x and y must have the same length."));
  }
  const Extent x_extent = finite_extent(x, y), y_extent = finite_extent(y, x);
  const bool any = x_extent.low <= x_extent.high;
  // Without any finite point, all four limits must be given for there to be a range.
  if (!any && (!x_request.low || !x_request.high || !y_request.low || !y_request.high)) {
    return fail(ErrorKind::Data, context, "x", "give some finite points, or both ranges.",
                "no point has finite x and y, so there is no range to bin.");
  }
  LODRA_TRY_ASSIGN(GridSide x_side, side(context, kX, x_request, x_extent));
  LODRA_TRY_ASSIGN(GridSide y_side, side(context, kY, y_request, y_extent));
  // The bin counts are widened to size_t before they are multiplied.
  GridCounts out{x_side, y_side, std::vector<double>(std::size_t{x_side.bins} * y_side.bins)};
  for (std::size_t i = 0; i < x.size(); ++i) {
    const std::optional<std::size_t> column = x_side.bin(x[i]), row = y_side.bin(y[i]);
    // Points outside either side's range are not counted; the cell index is row-major.
    if (column && row) out.counts[*row * x_side.bins + *column] += 1;
  }
  return out;
}

}  // namespace lodra::resolve
