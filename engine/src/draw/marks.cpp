/*
 * Assembles the marks of one panel. The widest stroke among line-like marks sets both the
 * PanelContext's stroke margin and the group's clip. Spans, then each data mark, then reference
 * lines are appended to one item list, which is wrapped in a clipped group. Each mark kind reaches
 * its drawer by overload resolution on the variant's alternative.
 */
#include "draw/marks.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

#include "base/overloaded.h"
#include "draw/area.h"
#include "draw/band.h"
#include "draw/bars.h"
#include "draw/boxes.h"
#include "draw/bubbles.h"
#include "draw/error_bars.h"
#include "draw/heatmap.h"
#include "draw/histogram_bars.h"
#include "draw/line.h"
#include "draw/period_bars.h"
#include "draw/rules.h"
#include "draw/scatter.h"
#include "draw/spans.h"
#include "draw/stacked_area.h"
#include "draw/stacked_bars.h"
#include "draw/stem.h"
#include "draw/step.h"
#include "draw/violins.h"

namespace lodra::draw {

namespace {

double stroke_width(const resolve::ResolvedMark& mark) {
  using namespace resolve;
  // The two overloads must between them cover every alternative of the variant. A mark kind added
  // without being listed here therefore fails to compile.
  return std::visit(
      Overloaded{
          [](const OneOf<Line, Area, StepLine, StackedArea> auto& m) -> double { return m.width; },
          // No line along the data.
          [](const OneOf<Bubbles, Scatter, Bar, GroupedBar, StackedBar, Hist, HLine, VLine, HSpan,
                         VSpan, Band, Stem, BoxPlot, Violin, ErrorBars, PeriodBars,
                         Heatmap> auto&)
              -> double {
            return 0;
          },
      },
      mark.kind);
}

// Every kind has its drawer, one overload of `mark_items`, except spans and reference lines,
// which are drawn in layers of their own.
void data_items(const PanelContext& panel, const resolve::ResolvedMark& mark,
                std::vector<scene::Item>& items) {
  std::visit(
      [&](const auto& kind) {
        using Kind = std::decay_t<decltype(kind)>;
        // Spans and reference lines are skipped here because span_layer and rule_layer draw them
        // beneath and above the data.
        if constexpr (!OneOf<Kind, resolve::HLine, resolve::VLine, resolve::HSpan,
                             resolve::VSpan>) {
          mark_items(panel, kind, items);
        }
      },
      mark.kind);
}

// How far the clip may reach past the plot on one side: half the widest stroke, but no farther
// than the room there.
double reach(double half_width, double room) {
  // Negative room is clamped to 0, so the clip never moves inside the plot.
  const double widening = std::min(half_width, std::max(room, 0.0));
  return std::isnan(widening) ? half_width : widening;
}

}  // namespace

double widest_stroke(std::span<const resolve::ResolvedMark> marks) {
  double widest = 0;
  for (const resolve::ResolvedMark& mark : marks) widest = std::max(widest, stroke_width(mark));
  return widest;
}

scene::Rect marks_clip(const PanelFrame& frame, double widest_stroke) {
  const double half = widest_stroke / 2;
  // The left edge stops at whichever lies further right: the cell's left edge, or the right edge
  // of the y tick labels when there are any.
  const double left_limit =
      std::max(frame.cell_left, frame.y_labels_right.value_or(frame.cell_left));
  // For example, a widest stroke of 4 with tick labels ending 1 point left of the plot lets the
  // clip reach 1 point past the plot on that side, not 2.
  const double left = reach(half, frame.plot_left - left_limit);
  const double right = reach(half, frame.cell_right - frame.plot_right());
  // Only the left and right sides are widened; the top and bottom stay on the plot edges.
  return {scene::narrow(frame.plot_left - left), scene::narrow(frame.plot_top),
          scene::narrow(frame.plot_width + left + right), scene::narrow(frame.plot_height)};
}

std::optional<scene::Item> marks(const Theme& theme, const resolve::Resolved& axes,
                                 const PanelFrame& frame,
                                 std::span<const resolve::ResolvedMark> marks) {
  const double widest = widest_stroke(marks);
  const PanelContext panel = PanelContext::make(theme, axes, frame, widest);
  std::vector<scene::Item> items;
  // Spans come first so they paint under the data, and rules come last so they paint over it.
  span_layer(panel.clip, axes, marks, items);
  for (const resolve::ResolvedMark& mark : marks) data_items(panel, mark, items);
  rule_layer(panel.clip, axes, marks, items);
  if (items.empty()) return std::nullopt;
  return scene::Item{scene::ItemGroup(std::move(items), marks_clip(frame, widest))};
}

}  // namespace lodra::draw
