/*
 * Collects whiskers into one path as add is called; push_to then moves that path into a single
 * stroke item. Every add must therefore come before push_to.
 */
#include "draw/bar_whiskers.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "draw/error_bars.h"
#include "draw/plot_units.h"

namespace lodra::draw {

BarWhiskers::BarWhiskers(const PanelContext& panel, const BarSpan& y, double bar_width)
    : panel_(panel),
      y_(y),
      visible_(visible(panel.clip.y)),
      cap_width_(std::min(double{panel.theme.cap_width},
                          bar_width / 2 / points_as_units(panel.clip.x, 1))) {}

void BarWhiskers::add(double centre, double low, double high) {
  const std::optional<double> from = y_.axis_value(low);
  const std::optional<double> to = y_.axis_value(high);
  if (!from || !to) return;
  // The whisker is cut to the visible y range, and caps go only at ends that were inside it before
  // cutting, so a cut end shows no cap.
  const double bottom = std::max(*from, visible_.low);
  const double top = std::min(*to, visible_.high);
  // This happens, for example, when both ends lie beyond the same edge of the plot.
  if (bottom > top) return;
  const BarCaps caps{visible_.contains(*from), visible_.contains(*to)};
  push_bar(path_, to_plot(panel_.clip, centre, bottom), to_plot(panel_.clip, centre, top), true,
           caps, cap_width_);
}

void BarWhiskers::push_to(std::vector<scene::Item>& items) {
  if (path_.verbs().empty()) return;
  const scene::StrokeStyle stroke{{}, panel_.theme.text_color, panel_.theme.stem_width,
                                  scene::LineCap::Butt, scene::LineJoin::Miter};
  items.push_back(scene::Item{scene::Stroke{std::move(path_), stroke}});
}

}  // namespace lodra::draw
