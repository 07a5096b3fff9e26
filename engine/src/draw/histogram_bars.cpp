/*
 * Draws a histogram mark by walking its bins from left to right. Each bin's right edge is mapped
 * to axis coordinates, and every bin with a count goes to a BinPainter, which emits all the bars
 * in one push at the end. The largest count is tracked over all bins, empty ones included, so the
 * painter can be given the axis height of the tallest bar for the gradient.
 */
#include "draw/histogram_bars.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

#include "draw/bar_span.h"
#include "draw/bin_painter.h"

namespace lodra::draw {

void mark_items(const PanelContext& panel, const resolve::Hist& mark,
                std::vector<scene::Item>& items) {
  const auto* x_scale = std::get_if<ContinuousScale>(&panel.axes.x.scale);
  const auto* y_scale = std::get_if<ContinuousScale>(&panel.axes.y.scale);
  // Category axes, a missing histogram or zero bins leave no edges to map, so nothing is drawn.
  if (!x_scale || !y_scale || !mark.histogram || mark.histogram->bins() == 0) return;
  const resolve::Histogram& histogram = *mark.histogram;
  const BarSpan x(panel.clip.x, *x_scale);
  const BarSpan y(panel.clip.y, *y_scale);
  const std::optional<double> low = x.axis_value(histogram.low);
  const std::optional<double> high = x.axis_value(histogram.high);
  // If either end of the binned range has no axis value, the whole mark is dropped rather than
  // drawn partly.
  if (!low || !high) return;

  const bool gradient = panel.theme.fill_style == FillStyle::Gradient;
  const double baseline = y.baseline(panel.axes.y.baseline);
  BinPainter painter(panel.clip, x, y, baseline, x.units(std::fmax(panel.theme.hist_gap, 0.0f)),
                     gradient);
  // The edges are those the counts were taken between, mapped one by one, so that bins stay
  // where their values are on any axis.
  const std::size_t bins = histogram.bins();
  // Bins are equal width in data units. For example, low 0, high 10 and 4 bins give a width of 2.5
  // and inner edges at 2.5, 5 and 7.5, each mapped on its own.
  const double width = (histogram.high - histogram.low) / static_cast<double>(bins);
  std::uint64_t largest = 0;
  double left = *low;
  for (std::size_t k = 0; k < bins; ++k) {
    const double edge = histogram.low + static_cast<double>(k + 1) * width;
    // The last bin ends exactly at the mapped high bound, so no rounding from low + bins × width
    // creeps in. An inner edge with no axis value falls back to that high bound.
    const double right = k + 1 == bins ? *high : x.axis_value(edge).value_or(*high);
    const std::uint64_t count = histogram.counts[k];
    // Empty bins draw nothing but still move left forward, which leaves a gap where the count is
    // zero.
    if (count > 0) painter.add(left, right, static_cast<double>(count));
    largest = std::max(largest, count);
    left = right;
  }
  if (painter.empty()) return;
  // If the tallest count has no axis value, the baseline stands in for it.
  painter.push(mark.color, y.axis_value(static_cast<double>(largest)).value_or(baseline), items);
}

}  // namespace lodra::draw
