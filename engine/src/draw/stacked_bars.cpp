/*
 * Draws stacked bars on a category x axis. A BarFrame built from the clip and the y axis places
 * every segment. Categories are visited in axis order, and each series in turn within a category.
 * Each segment that survives its insets becomes a bar, with the frame's corner radius only on the
 * outermost segment. Whiskers are collected during the walk and pushed after all bars, so they
 * draw over them.
 */
#include "draw/stacked_bars.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "draw/bar_frame.h"
#include "draw/bars.h"

namespace lodra::draw {

namespace {

// The segment's ends in axis coordinates, pulled half a point apart from its neighbours; none
// when an end has no axis coordinate or the segment vanishes.
struct Ends {
  double start;
  double end;
};
std::optional<Ends> separated_ends(const BarFrame& frame, const resolve::Segment& segment) {
  // A stack starts at 0, which on a log axis is the baseline.
  const std::optional<double> start =
      segment.start == 0 ? frame.baseline() : frame.y().axis_value(segment.start);
  const std::optional<double> end = frame.y().axis_value(segment.end);
  if (!start || !end) return std::nullopt;
  // direction is the sign of the segment in axis coordinates, so the insets also work for stacks
  // below the baseline.
  const double direction = *end > *start ? 1.0 : (*end < *start ? -1.0 : 0.0);
  // Half a point in y axis units, so two neighbouring segments end up one point apart.
  const double half_point = frame.y().units(0.5);
  Ends ends{*start, *end};
  // A segment starting at 0 keeps its start on the baseline; only inner joins move.
  if (segment.start != 0) ends.start += direction * half_point;
  if (!segment.outermost) ends.end -= direction * half_point;
  // An inset segment that is empty or reversed is dropped: 10 to 10.3 with half a point worth 0.2
  // units becomes 10.2 to 10.1.
  if (!((ends.end - ends.start) * direction > 0)) return std::nullopt;
  return ends;
}

}  // namespace

void mark_items(const PanelContext& panel, const resolve::StackedBar& mark,
                std::vector<scene::Item>& items) {
  const auto* categories = std::get_if<resolve::CategoryScale>(&panel.axes.x.scale);
  // Stacks need categories on x.
  if (!categories) return;
  const std::size_t count = categories->categories().size();
  const auto frame =
      BarFrame::make(panel.clip, panel.axes.y, panel.theme.bar_corner_radius, group_width(count));
  if (!frame) return;
  BarWhiskers whiskers(panel, frame->y(), group_width(count));
  const auto& segments = mark.stacks.segments;
  const std::size_t series_count = std::min(segments.size(), mark.series.size());
  // in_axis_order pairs each category's place on the axis with its index in the mark's data.
  for (const CategoryIndex& c : in_axis_order(*mark.categories, *categories)) {
    const Group group = category_group(c.axis_index, count);
    for (std::size_t s = 0; s < series_count; ++s) {
      // Skips series whose data stops short of this category or has no segment there.
      if (c.mark_index >= segments[s].size() || !segments[s][c.mark_index]) continue;
      // The whisker is added before the insets are checked, so a segment too thin to draw still
      // gets its whisker, centred on the group.
      add_whisker(whiskers, mark.whiskers, s, c.mark_index, group.left + group.width / 2);
      const resolve::Segment& segment = *segments[s][c.mark_index];
      const std::optional<Ends> ends = separated_ends(*frame, segment);
      if (!ends) continue;
      frame->push(group.left, group.left + group.width, ends->start, ends->end,
                  segment.outermost ? frame->radius() : 0.0, mark.series[s].color, items);
    }
  }
  // Pushed after every bar so that whiskers draw over the stacks.
  whiskers.push_to(items);
}

}  // namespace lodra::draw
