/*
 * Resolves the x and y axis of every panel by share group. A group's leader is resolved from the
 * marks of all its members, and each follower copies its leader's result. For leaders,
 * resolve_leader gathers the members and judges candidate ticks against the leader's room, and
 * fit_labels then settles the x labels' angle and fit. Followers read resolved[leader[j]] when
 * they are reached, so the result relies on each leader coming before its followers in panel
 * order.
 */
#include "pipeline/resolve_groups.h"

#include "pipeline/drawn_ticks.h"
#include "pipeline/label_fit.h"
#include "pipeline/tick_choice.h"

namespace lodra::pipeline {

namespace {

// Marks are collected from every panel whose leader is j, j itself included, so the ticks cover
// the data of the whole group; room.max_ticks caps the count.
resolve::ResolvedAxis resolve_leader(Side side, std::span<const Panel> panels,
                                     std::span<const std::size_t> leader, std::size_t j,
                                     const resolve::AxisLimits& limits,
                                     const layout::TickRoom& room) {
  std::vector<std::span<const resolve::ResolvedMark>> members;
  for (std::size_t k = 0; k < panels.size(); ++k) {
    if (leader[k] == j) members.emplace_back(panels[k].marks);
  }
  DrawnTicks judge(limits.ticks().format, room);
  return side == Side::X ? resolve::resolve_x(members, limits, judge, room.max_ticks)
                         : resolve::resolve_y(members, limits, judge, room.max_ticks);
}

// Numeric ticks are already chosen so that their labels fit flat, so they only turn by an angle
// asked for; category ticks are all kept, and fitted as the axes asks.
// Turns chosen here hang at most half the plot's height below it.
void fit_labels(resolve::ResolvedAxis& x, const Axes& axes, bool categories,
                const layout::TickRooms& rooms) {
  if (!categories) {
    if (axes.x_label_fit == TickLabelFit::Angle) x.label_angle = axes.x_label_angle;
    return;
  }
  // The ticks move into fitted_labels and are replaced by its result, with the angle it picked.
  FittedLabels fitted = fitted_labels(std::move(x.ticks), rooms.x, axes.x_label_fit,
                                      axes.x_label_angle, rooms.y.length / 2);
  x.ticks = std::move(fitted.ticks);
  x.label_angle = fitted.angle;
}

}  // namespace

std::vector<resolve::Resolved> resolve_groups(std::span<const Panel> panels,
                                              std::span<const resolve::Limits> limits,
                                              const ShareGroups& groups,
                                              std::span<const layout::TickRooms> rooms) {
  std::vector<resolve::Resolved> resolved(panels.size());
  for (std::size_t j = 0; j < panels.size(); ++j) {
    for (Side side : {Side::X, Side::Y}) {
      std::span<const std::size_t> leader = leaders(groups, side);
      resolve::ResolvedAxis& axis = side == Side::X ? resolved[j].x : resolved[j].y;
      if (leader[j] != j) {
        axis = side == Side::X ? resolved[leader[j]].x : resolved[leader[j]].y;
        continue;
      }
      const resolve::AxisLimits& own = side == Side::X ? limits[j].x : limits[j].y;
      const layout::TickRoom& room = room_of(rooms[j], side);
      axis = resolve_leader(side, panels, leader, j, own, room);
      // Only x axes get fitted labels, and only on leaders; followers inherit them with the copy.
      if (side == Side::X) fit_labels(axis, *panels[j].axes, own.scale.is_category(), rooms[j]);
    }
  }
  return resolved;
}

}  // namespace lodra::pipeline
