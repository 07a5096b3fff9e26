/*
 * Draws bar marks on a category x axis. The mark's categories are matched to axis indices and
 * sorted, each category's span comes from category_group, and a BarFrame built on the y axis turns
 * each value into a bar item. Grouped bars split each span among the series and collect whiskers,
 * which are pushed as one stroke after every bar.
 */
#include "draw/bars.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <variant>

#include "draw/bar_frame.h"

namespace lodra::draw {

namespace {

// The value at `index`, NaN (no bar) beyond the list.
double value_at(const SharedFloats& values, std::size_t index) {
  const std::vector<double>* list = values.get();
  // A missing list or an index past its end gives NaN, which has no axis coordinate and so draws
  // no bar.
  return list && index < list->size() ? (*list)[index]
                                      : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

void add_whisker(BarWhiskers& whiskers, const resolve::Whiskers& limits, std::size_t series,
                 std::size_t index, double centre) {
  // A series beyond the limits list, or one without limits, gets no whisker.
  if (series >= limits.size() || !limits[series]) return;
  whiskers.add(centre, value_at(limits[series]->low, index),
               value_at(limits[series]->high, index));
}

std::vector<CategoryIndex> in_axis_order(std::span<const std::string> categories,
                                         const resolve::CategoryScale& axis) {
  std::vector<CategoryIndex> order;
  order.reserve(categories.size());
  for (std::size_t i = 0; i < categories.size(); ++i) {
    // Categories not on the axis are dropped, while mark_index keeps each category's position in
    // the mark's own value lists.
    if (const auto axis_index = axis.index_of(categories[i])) order.push_back({*axis_index, i});
  }
  // Sorting by axis index places bars left to right along the axis, whatever order the mark lists
  // them in.
  std::sort(order.begin(), order.end(), [](const CategoryIndex& a, const CategoryIndex& b) {
    return a.axis_index < b.axis_index;
  });
  return order;
}

void mark_items(const PanelContext& panel, const resolve::Bar& mark,
                std::vector<scene::Item>& items) {
  const auto* categories = std::get_if<resolve::CategoryScale>(&panel.axes.x.scale);
  if (!categories) return;
  const std::size_t count = categories->categories().size();
  const auto frame =
      BarFrame::make(panel.clip, panel.axes.y, panel.theme.bar_corner_radius, group_width(count));
  if (!frame) return;
  for (const CategoryIndex& c : in_axis_order(*mark.categories, *categories)) {
    const Group group = category_group(c.axis_index, count);
    frame->push_value(group.left, group.left + group.width, value_at(mark.heights, c.mark_index),
                      mark.color, items);
  }
}

void mark_items(const PanelContext& panel, const resolve::GroupedBar& mark,
                std::vector<scene::Item>& items) {
  const auto* categories = std::get_if<resolve::CategoryScale>(&panel.axes.x.scale);
  if (!categories || mark.series.empty()) return;
  const std::size_t count = categories->categories().size();
  const auto k = static_cast<double>(mark.series.size());
  const double group = group_width(count);
  // The gap between neighbouring bars is 2 points, expressed in normalized x.
  double gap = points_as_units(panel.clip.x, 2);
  // Example: group 0.06, 3 series and gap 0.005 give width (0.06 − 0.01) / 3 ≈ 0.0167; had the gap
  // exceeded that, each bar would be 0.02 with no gap.
  double width = (group - (k - 1) * gap) / k;
  if (gap > width) {  // too narrow for gaps: the bars touch
    width = group / k;
    gap = 0;
  }
  // The frame takes one bar's width, so one bar, not the whole group, caps the corner radius and
  // the whisker caps.
  const auto frame = BarFrame::make(panel.clip, panel.axes.y, panel.theme.bar_corner_radius, width);
  if (!frame) return;
  BarWhiskers whiskers(panel, frame->y(), width);
  for (const CategoryIndex& c : in_axis_order(*mark.categories, *categories)) {
    const double left = category_group(c.axis_index, count).left;
    for (std::size_t j = 0; j < mark.series.size(); ++j) {
      const resolve::ResolvedSeries& series = mark.series[j];
      const double bar_left = left + static_cast<double>(j) * (width + gap);
      frame->push_value(bar_left, bar_left + width, value_at(series.values, c.mark_index),
                        series.color, items);
      // Each whisker stands at the centre of its own bar.
      add_whisker(whiskers, mark.whiskers, j, c.mark_index, bar_left + width / 2);
    }
  }
  // Pushed after the loop, so the one whisker stroke follows every bar in the items.
  whiskers.push_to(items);
}

}  // namespace lodra::draw
