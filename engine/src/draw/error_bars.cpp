/*
 * Builds error bars as a single stroked path. mark_items maps the positions and the low and high
 * limits to axis numbers, and skips bars that miss a limit or stand outside the visible window. It
 * cuts each remaining bar to the window and passes it to push_bar, which adds the bar and its caps
 * as separate subpaths.
 */
#include "draw/error_bars.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "draw/axis_numbers.h"
#include "draw/mapping.h"
#include "draw/plot_units.h"

namespace lodra::draw {

namespace {

// Positions of horizontal bars: numbers along the y axis.
std::vector<double> y_positions(const resolve::ResolvedAxis& y, const AxisData& positions) {
  if (const SharedFloats* numbers = positions.numbers()) return axis_numbers(y, **numbers);
  // Positions that are not numbers give one NaN each, so the list stays as long as the limits.
  return std::vector<double>(positions.size(), std::numeric_limits<double>::quiet_NaN());
}

}  // namespace

void push_bar(scene::Path& path, geometry::PlotPoint from, geometry::PlotPoint to, bool vertical,
              BarCaps caps, double cap_width) {
  path.move_to(from.x, from.y);
  path.line_to(to.x, to.y);
  // Example: a cap width of 6 on a vertical bar ending at (10, 20) draws a cap from (7, 20) to
  // (13, 20).
  const double half = cap_width / 2;
  const auto cap = [&](geometry::PlotPoint end) {
    if (vertical) {
      path.move_to(end.x - half, end.y);
      path.line_to(end.x + half, end.y);
    } else {
      path.move_to(end.x, end.y - half);
      path.line_to(end.x, end.y + half);
    }
  };
  if (caps.at_from) cap(from);
  if (caps.at_to) cap(to);
}

void mark_items(const PanelContext& panel, const resolve::ErrorBars& mark,
                std::vector<scene::Item>& items) {
  const bool vertical = mark.orientation == ErrorBarDirection::AlongY;
  const std::vector<double> positions =
      vertical ? axis_x(panel.axes.x, mark.positions) : y_positions(panel.axes.y, mark.positions);
  const std::vector<double> lows =
      vertical ? axis_numbers(panel.axes.y, *mark.low) : axis_x(panel.axes.x, AxisData{mark.low});
  const std::vector<double> highs =
      vertical ? axis_numbers(panel.axes.y, *mark.high) : axis_x(panel.axes.x, AxisData{mark.high});
  const AxisSpan& along = vertical ? panel.clip.x : panel.clip.y;   // where the bars stand
  const AxisSpan& across = vertical ? panel.clip.y : panel.clip.x;  // what the bars span
  const double cap_width = panel.theme.cap_width;
  // The window is widened by half of the wider of the stroke and the cap. A bar standing just
  // beyond the edge is then still drawn when its stroke or cap reaches in.
  const ExtendedRange stands =
      visible(along, std::max(double{mark.width}, mark.caps ? cap_width : 0) / 2);
  const ExtendedRange spans = visible(across);
  const auto point = [&](double position, double value) {
    return vertical ? to_plot(panel.clip, position, value) : to_plot(panel.clip, value, position);
  };

  scene::Path path;
  const std::size_t count = std::min({positions.size(), lows.size(), highs.size()});
  for (std::size_t i = 0; i < count; ++i) {
    const double position = positions[i], low = lows[i], high = highs[i];
    if (std::isnan(low) || std::isnan(high) || !stands.contains(position)) continue;
    const double from = std::max(low, spans.low);
    const double to = std::min(high, spans.high);
    // After cutting, from > to means the bar lies wholly beyond one side of the window.
    if (from > to) continue;
    // An end cut off by the window gets no cap, since that end is not the bar's real limit.
    const BarCaps caps{mark.caps && spans.contains(low), mark.caps && spans.contains(high)};
    push_bar(path, point(position, from), point(position, to), vertical, caps, cap_width);
  }
  // No bar survived, so no empty stroke is emitted.
  if (path.verbs().empty()) return;
  const scene::StrokeStyle stroke{
      {}, mark.color, mark.width, scene::LineCap::Butt, scene::LineJoin::Miter};
  items.push_back(scene::Item{scene::Stroke{std::move(path), stroke}});
}

}  // namespace lodra::draw
