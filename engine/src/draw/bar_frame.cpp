/*
 * Sizes and places bars. Bar groups get a fixed fraction of each category slot. A BarFrame holds
 * the x and y maps, the visible y range, the baseline and a capped corner radius, and it pushes
 * rounded rectangles clamped to the visible range.
 */
#include "draw/bar_frame.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

#include "draw/bar_shape.h"

namespace lodra::draw {

double group_width(std::size_t count) {
  // A count of 0 is treated as 1; 4 bars give each a quarter of the slot fraction.
  return kBarSlotFraction * (count == 0 ? 1.0 : 1.0 / static_cast<double>(count));
}

Group category_group(std::size_t axis_index, std::size_t count) {
  // Worked case: index 1 of 4 gives centre 0.375 on a unit span, and the group starts half its
  // width before it.
  const double centre =
      count == 0 ? 0.5 : (static_cast<double>(axis_index) + 0.5) / static_cast<double>(count);
  const double width = group_width(count);
  return {centre - width / 2, width};
}

std::optional<BarFrame> BarFrame::make(const LineClip& clip, const resolve::ResolvedAxis& y,
                                       float corner_radius, double bar_width) {
  const auto* scale = std::get_if<ContinuousScale>(&y.scale);
  // Bars need a continuous y axis.
  if (!scale) return std::nullopt;
  const BarSpan span(clip.y, *scale);
  // A corner radius that is not finite or not positive becomes 0.
  const double radius = std::isfinite(corner_radius) && corner_radius > 0 ? corner_radius : 0.0;
  // Half the bar width converted to points, which caps the radius so the corners cannot overlap.
  const double half_width_points = bar_width / 2 / points_as_units(clip.x, 1);
  return BarFrame(clip.x, span, span.baseline(y.baseline),
                  std::fmin(radius, half_width_points));
}

void BarFrame::push(double left, double right, double from, double to, double tip_radius,
                    Rgba color, std::vector<scene::Item>& items) const {
  const double base = range_.clamp(from);
  const double tip = range_.clamp(to);
  // A bar lying wholly outside the range clamps to zero height and is skipped.
  if (base == tip) return;
  // Only a tip that lies within the range is rounded; a tip cut by the plot edge stays square.
  const double radius = range_.contains(to) ? tip_radius : 0.0;
  scene::Path path = rounded_rect(x_.to_plot(left), x_.to_plot(right), y_.to_plot(base),
                                  y_.to_plot(tip), 0, radius);
  if (path.verbs().empty()) return;
  items.push_back({scene::Fill{std::move(path), color, false}});
}

void BarFrame::push_value(double left, double right, double value, Rgba color,
                          std::vector<scene::Item>& items) const {
  const std::optional<double> tip = y_.axis_value(value);
  // A value the axis cannot map, or one equal to the baseline, draws nothing.
  if (!tip || *tip == baseline_) return;
  push(left, right, baseline_, *tip, radius_, color, items);
}

}  // namespace lodra::draw
