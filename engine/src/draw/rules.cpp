/*
 * Turns hline and vline marks into stroked paths spanning the plot. rule_layer maps each mark's
 * value to an axis coordinate, rule_item culls and places the rule, and rule_stroke picks a dash
 * pattern scaled by the width.
 */
#include "draw/rules.h"

#include <algorithm>

#include "draw/axis_numbers.h"
#include "draw/plot_units.h"

namespace lodra::draw {

scene::StrokeStyle rule_stroke(Rgba color, float width, Dash dash) {
  switch (dash) {
    case Dash::Dashed:
      // Dash lengths scale with the width, so a 2-point rule is dashed 8 on and 6 off.
      return {{4 * width, 3 * width}, color, width, scene::LineCap::Butt, scene::LineJoin::Round};
    case Dash::Dotted:
      // A zero-length dash with round caps leaves one round dot the width of the line at each
      // repeat.
      return {{0, 2.5f * width}, color, width, scene::LineCap::Round, scene::LineJoin::Round};
    case Dash::Solid:
      break;
  }
  return {{}, color, width, scene::LineCap::Butt, scene::LineJoin::Round};
}

std::optional<scene::Item> rule_item(const LineClip& clip, double position, bool vertical,
                                     Rgba color, float width, Dash dash) {
  const AxisSpan& across = vertical ? clip.x : clip.y;
  const AxisSpan& along = vertical ? clip.y : clip.x;
  // Widening by half the stroke width keeps a rule whose stroke still overlaps the plot edge.
  if (!visible(across, double{width} / 2).contains(position)) return std::nullopt;
  const double at = across.to_plot(position);
  // plot_extent can be negative, so min and max put the rule's ends in increasing order.
  const double edge = along.plot_low + along.plot_extent;
  const double start = std::min(along.plot_low, edge);
  const double end = std::max(along.plot_low, edge);
  scene::Path path;
  path.reserve(2);
  if (vertical) {
    path.move_to(at, start);
    path.line_to(at, end);
  } else {
    path.move_to(start, at);
    path.line_to(end, at);
  }
  return scene::Item{scene::Stroke{std::move(path), rule_stroke(color, width, dash)}};
}

void rule_layer(const LineClip& clip, const resolve::Resolved& axes,
                std::span<const resolve::ResolvedMark> marks, std::vector<scene::Item>& items) {
  for (const resolve::ResolvedMark& mark : marks) {
    std::optional<scene::Item> rule;
    if (const auto* line = std::get_if<resolve::HLine>(&mark.kind)) {
      // Horizontal rules lie across y and vertical ones across x, hence vertical is false here and
      // true below.
      rule = rule_item(clip, axis_number(axes.y, line->y), false, line->color, line->width,
                       line->dash);
    } else if (const auto* line = std::get_if<resolve::VLine>(&mark.kind)) {
      rule = rule_item(clip, axis_position(axes.x, line->x), true, line->color, line->width,
                       line->dash);
    }
    if (rule) items.push_back(std::move(*rule));
  }
}

}  // namespace lodra::draw
