/*
 * Draws period bars. Each period's start, end and height are mapped onto continuous axes, and each
 * bar is narrowed to its slot fraction. One BinPainter collects the bars and then pushes them in
 * the mark's colour, with a gradient when the theme's fill style asks for one.
 */
#include "draw/period_bars.h"

#include <cmath>
#include <optional>
#include <variant>

#include "draw/bar_frame.h"
#include "draw/bar_span.h"
#include "draw/bin_painter.h"

namespace lodra::draw {

void mark_items(const PanelContext& panel, const resolve::PeriodBars& mark,
                std::vector<scene::Item>& items) {
  const auto* x_scale = std::get_if<ContinuousScale>(&panel.axes.x.scale);
  const auto* y_scale = std::get_if<ContinuousScale>(&panel.axes.y.scale);
  // Bars need numeric positions on both axes, so a category axis on either side leaves the mark
  // undrawn.
  if (!x_scale || !y_scale) return;
  const BarSpan x(panel.clip.x, *x_scale);
  const BarSpan y(panel.clip.y, *y_scale);
  const double baseline = y.baseline(panel.axes.y.baseline);
  // Bars stand apart as category bars do, each centred in its period.
  BinPainter painter(panel.clip, x, y, baseline, 0.0,
                     panel.theme.fill_style == FillStyle::Gradient);
  // All three arrays are read by the same index up to starts.size(), so ends and heights must be
  // at least that long.
  const std::vector<double>& starts = *mark.starts;
  const std::vector<double>& ends = *mark.ends;
  const std::vector<double>& heights = *mark.heights;
  // The fade runs from the bar standing farthest from the baseline.
  double tallest = baseline;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    std::optional<double> left = x.axis_value(starts[i]);
    std::optional<double> right = x.axis_value(ends[i]);
    std::optional<double> top = y.axis_value(heights[i]);
    // A period with any value lacking an axis coordinate gets no bar and has no effect on the
    // fade.
    if (!left || !right || !top) continue;
    // Keeps the centred kBarSlotFraction share of the period: with left 10, right 20 and a
    // fraction of 0.8, margin is 1 and the bar spans 11 to 19.
    const double margin = (*right - *left) * (1 - kBarSlotFraction) / 2;
    painter.add(*left + margin, *right - margin, heights[i]);
    // Compares distances on either side of the baseline, so a bar hanging below it can set the
    // fade's reference.
    if (std::fabs(*top - baseline) > std::fabs(tallest - baseline)) tallest = *top;
  }
  if (!painter.empty()) painter.push(mark.color, tallest, items);
}

}  // namespace lodra::draw
