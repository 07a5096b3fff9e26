/*
 * Builds the drawing context for one panel. Axis spans in axis coordinates are laid onto the plot
 * rectangle, and inversion is handled by flipping each span's plot origin and extent. Helpers map
 * data onto the axes and widen the clip by a stroke margin. x_view and y_view skip the mapped copy
 * on linear axes by viewing the numbers as stored.
 */
#include "draw/panel_context.h"

#include <limits>
#include <variant>

#include "draw/mapping.h"

#include "scale/log_math.h"

namespace lodra::draw {

AxisSpan axis_bounds(const resolve::ResolvedAxis& axis) {
  const auto* scale = std::get_if<ContinuousScale>(&axis.scale);
  // A category axis spans 0 to 1, which matches the (i + 0.5) / n slot centres produced by the
  // mapping.
  if (scale == nullptr) return {0, 1, 0, 1};
  // A log axis is linear in its offset from low, so it runs from 0 at low to the offset of high.
  if (scale->is_log()) return {0, log_offset(scale->high, scale->low), 0, 1};
  return {scale->low, scale->high, 0, 1};
}

PanelContext PanelContext::make(const Theme& theme, const resolve::Resolved& axes,
                                const PanelFrame& frame, double widest_stroke) {
  // The low end of an axis at the plot's left or bottom edge, or, inverted, at the other.
  AxisSpan x = axis_bounds(axes.x);
  x.plot_low = axes.x.inverted ? frame.plot_right() : frame.plot_left;
  // For example, take a plot 100 wide starting at 50. A normal axis puts low at 50 and high at
  // 150; an inverted axis puts low at 150 and high at 50.
  x.plot_extent = axes.x.inverted ? -frame.plot_width : frame.plot_width;
  AxisSpan y = axis_bounds(axes.y);
  y.plot_low = axes.y.inverted ? frame.plot_top : frame.plot_bottom();
  // Page y grows downward, so a normal y axis starts at the bottom with a negative extent;
  // inverted, it starts at the top with a positive one.
  y.plot_extent = axes.y.inverted ? frame.plot_height : -frame.plot_height;
  const geometry::ClipRect plot{frame.plot_left, frame.plot_top, frame.plot_right(),
                                frame.plot_bottom()};
  return {theme, axes, frame, LineClip{x, y, plot}, widest_stroke};
}

WidenedClip PanelContext::widened(double margin) const {
  // The margin is in points. It is converted to axis units separately for each axis, so the
  // axis-space bounds and the point-space clamp widen by the same distance on the page.
  const double dx = margin * x_per_point();
  const double dy = margin * y_per_point();
  LineClip wide = clip;
  wide.clamp = {clip.clamp.min_x - margin, clip.clamp.min_y - margin, clip.clamp.max_x + margin,
                clip.clamp.max_y + margin};
  return {{clip.x.low - dx, clip.y.low - dy, clip.x.high + dx, clip.y.high + dy}, wide};
}

double PanelContext::baseline_value() const {
  // The axis baseline is a fraction of the y span, where 0 is the low end and 1 the high. For
  // example, 0.5 on an axis from 0 to 10 gives 5.
  return clip.y.low + axes.y.baseline * (clip.y.high - clip.y.low);
}

bool PanelContext::x_is_continuous() const {
  return std::holds_alternative<ContinuousScale>(axes.x.scale);
}

std::vector<double> PanelContext::x_values(const AxisData& x) const { return axis_x(axes.x, x); }

std::vector<double> PanelContext::y_values(std::span<const double> y) const {
  if (const auto* scale = std::get_if<ContinuousScale>(&axes.y.scale)) {
    return continuous_values(y, *scale);
  }
  // A category y axis has no numeric mapping, so every value becomes NaN.
  return std::vector<double>(y.size(), std::numeric_limits<double>::quiet_NaN());
}

namespace {

bool is_linear(const resolve::ResolvedAxis& axis) {
  const auto* scale = std::get_if<ContinuousScale>(&axis.scale);
  return scale != nullptr && !scale->is_log();
}

}  // namespace

AxisView PanelContext::x_view(const AxisData& x) const {
  const SharedFloats* numbers = x.numbers();
  // Only numeric data on a linear axis can be viewed in place; anything else is first mapped into
  // a new vector.
  if (numbers != nullptr && is_linear(axes.x)) return AxisView::of(**numbers);
  return AxisView::mapped(x_values(x));
}

AxisView PanelContext::y_view(std::span<const double> y) const {
  if (is_linear(axes.y)) return AxisView::of(y);
  return AxisView::mapped(y_values(y));
}

}  // namespace lodra::draw
