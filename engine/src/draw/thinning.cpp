/*
 * Chooses which points of a series to keep for drawing. print_buckets sizes the thinning from the
 * plot width at print resolution. kept_indices hands x, y and that count to clipped_m4_indices
 * when the x axis is continuous. gathered and united let callers apply kept lists and combine
 * them.
 */
#include "draw/thinning.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>

#include "base/units.h"

namespace lodra::draw {

namespace {

constexpr double kPrintDpi = 300;
// Far beyond any plot a figure can hold; keeps the conversion to an integer defined.
constexpr double kMostBuckets = 1 << 30;

}  // namespace

std::size_t print_buckets(const PanelFrame& frame) {
  // Assuming 72 points per inch, a 72-point-wide plot is one inch at 300 dpi, giving 300 buckets.
  const double pixels = std::ceil(frame.plot_width / kPointsPerInch * kPrintDpi);
  // A zero, negative or NaN width fails the test and yields 1 bucket.
  return static_cast<std::size_t>(std::clamp(pixels >= 1 ? pixels : 1.0, 1.0, kMostBuckets));
}

Indices kept_indices(const PanelContext& panel, std::span<const double> xs,
                     std::span<const double> ys, double width) {
  const std::size_t count = std::min(xs.size(), ys.size());
  // A category x axis keeps every point.
  if (!panel.x_is_continuous()) {
    Indices all(count);
    std::iota(all.begin(), all.end(), std::size_t{0});
    return all;
  }
  const double lo = panel.clip.x.low, hi = panel.clip.x.high;
  // Half the stroke width in x axis units: width 2 on a 200-point plot spanning 0..100 gives 0.5.
  const double margin = (hi - lo) * 0.5 * width / panel.frame.plot_width;
  return clipped_m4_indices(xs, ys, print_buckets(panel.frame), lo, hi, lo - margin, hi + margin);
}

std::vector<double> gathered(std::span<const double> values, const Indices& kept) {
  std::vector<double> out;
  out.reserve(kept.size());
  // Each kept index must lie within values.
  for (std::size_t i : kept) out.push_back(values[i]);
  return out;
}

Indices united(const Indices& a, const Indices& b) {
  Indices out;
  out.reserve(std::max(a.size(), b.size()));
  // set_union needs both lists sorted ascending; an index present in both comes out once.
  std::ranges::set_union(a, b, std::back_inserter(out));
  return out;
}

}  // namespace lodra::draw
