/*
 * Resolves the x and y axes of a share group from the marks of every panel. A category x axis
 * gathers the categories of all marks; a continuous axis merges each mark's data extent, chooses
 * rounding and padding from the kinds of marks present, and passes them with the side's settings
 * to continuous fitting. The fitted axis then gets a baseline and, when the side's limits are
 * inverted, has its major and minor ticks reversed and mirrored so they read along the plot.
 * resolve_y also stretches the range to zero for marks that rise from it on a linear axis.
 */
#include "resolve/axis_resolution.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "scale/log_math.h"

namespace lodra::resolve {

namespace {

ContinuousAxisInputs continuous_inputs(const AxisLimits& side, int target) {
  const AxisTicks& ticks = side.ticks();
  std::optional<ExplicitTicks> explicit_ticks;
  if (ticks.explicit_ticks) {
    const TickList& list = *ticks.explicit_ticks;
    // Labels are passed only when the tick list is labeled; otherwise the span is empty. That span
    // views the side's settings.
    explicit_ticks = ExplicitTicks{list.positions, list.labeled
                                                       ? std::span<const std::string>(list.labels)
                                                       : std::span<const std::string>()};
  }
  // Time axes count as Linear here and are flagged by the last field.
  ContinuousKind kind = side.scale.is_log() ? ContinuousKind::Log : ContinuousKind::Linear;
  return {kind,   side.scale.base, side.limits(), explicit_ticks, ticks.format,
          target, side.scale.is_time()};
}

// Reference lines and spans.
bool is_reference(const ResolvedMark& mark) {
  return std::holds_alternative<HLine>(mark.kind) || std::holds_alternative<VLine>(mark.kind) ||
         std::holds_alternative<HSpan>(mark.kind) || std::holds_alternative<VSpan>(mark.kind);
}

// Marks that span exactly their x data: lines, areas, steps, bands and heatmaps.
bool spans_exact_x(const ResolvedMark& mark) {
  return std::holds_alternative<Line>(mark.kind) || std::holds_alternative<Area>(mark.kind) ||
         std::holds_alternative<StackedArea>(mark.kind) ||
         std::holds_alternative<StepLine>(mark.kind) || std::holds_alternative<Band>(mark.kind) ||
         std::holds_alternative<Heatmap>(mark.kind);
}

// Marks whose bars, areas or stems rise from zero.
bool rises_from_zero(const ResolvedMark& mark) {
  return std::holds_alternative<Area>(mark.kind) || std::holds_alternative<Bar>(mark.kind) ||
         std::holds_alternative<GroupedBar>(mark.kind) ||
         std::holds_alternative<StackedBar>(mark.kind) ||
         std::holds_alternative<StackedArea>(mark.kind) ||
         std::holds_alternative<Hist>(mark.kind) || std::holds_alternative<Stem>(mark.kind) ||
         std::holds_alternative<PeriodBars>(mark.kind);
}

// Categories are added mark by mark, panel by panel; floor and baseline are 0.
ResolvedAxis categorical(GroupMarks marks) {
  CategoryScale scale;
  for (std::span<const ResolvedMark> panel : marks) {
    for (const ResolvedMark& mark : panel) scale.extend(mark.x_categories());
  }
  std::vector<AxisTick> ticks = category_ticks(scale);
  return {std::move(ticks), std::move(scale), 0.0, 0.0};
}

// (b − low) / (high − low) in the scale's terms; 0 when that is not finite.
NormalizedPos position_of(double value, const ContinuousScale& scale) {
  double position;
  if (!scale.is_log()) {
    // E.g. low 0, high 200, value 50 gives 0.25; when low equals high the division is not finite
    // and the result falls back to 0.
    position = (value - scale.low) / (scale.high - scale.low);
  } else if (value <= 0.0) {
    position = std::numeric_limits<double>::quiet_NaN();
  } else {
    position = log_offset(value, scale.low) / log_offset(scale.high, scale.low);
  }
  return std::isfinite(position) ? position : 0.0;
}

// Whether the side's limits were given high to low.
bool inverted(const AxisLimits& side) { return side.limits() && side.settings->inverted; }

// These overloads let along_plot mirror both ticks and bare positions.
NormalizedPos& position_in(AxisTick& tick) { return tick.position; }
NormalizedPos& position_in(NormalizedPos& position) { return position; }

// The ticks of an inverted axis measured from the plot's other edge, still in plot order.
template <class Item>
std::vector<Item> along_plot(std::vector<Item> ticks, bool inverted) {
  // E.g. positions 0, 0.25, 1 reverse to 1, 0.25, 0 and mirror to 0, 0.75, 1, so they still
  // ascend.
  if (!inverted) return ticks;
  std::ranges::reverse(ticks);
  for (Item& tick : ticks) position_in(tick) = 1 - position_in(tick);
  return ticks;
}

// The fitted axis as drawn along the plot, from high to low when inverted.
ResolvedAxis resolved_axis(FittedAxis fit, NormalizedPos baseline, bool inverted) {
  // The baseline is stored as measured along the axis; on_plot turns it into a plot position.
  ResolvedAxis axis{along_plot(std::move(fit.ticks), inverted), fit.drawn, fit.floor, baseline,
                    std::move(fit.context), inverted};
  axis.minor_ticks = along_plot(std::move(fit.minor_ticks), inverted);
  return axis;
}

}  // namespace

Limits Limits::of(const Axes& axes) {
  return {{axes.x_scale, axes.x_settings}, {axes.y_scale, axes.y_settings}};
}

ResolvedAxis resolve_x(GroupMarks marks, const AxisLimits& x, const TickJudge& judge,
                       int target) {
  // A category axis ignores the judge, the target count and any limits.
  if (x.scale.is_category()) return categorical(marks);
  std::optional<DataRange> range;
  bool rounded_data = false;
  bool exact_data = false;
  bool references = false;
  for (std::span<const ResolvedMark> panel : marks) {
    for (const ResolvedMark& mark : panel) {
      std::optional<DataRange> own = mark.x_numbers().extent();
      // Marks without x numbers neither widen the range nor sway the choice of rounding.
      if (!own) continue;
      range = combined(range, own);
      if (is_reference(mark)) {
        references = true;
      } else if (spans_exact_x(mark)) {
        exact_data = true;
      } else {
        rounded_data = true;
      }
    }
  }
  // E.g. lines alone are fitted exactly so they meet the plot's edges, lines with a vertical
  // reference line stay exact, and reference lines alone are rounded to nice values.
  bool rounds = rounded_data || (references && !exact_data);
  FittedAxis fit = continuous(continuous_inputs(x, target), range,
                              rounds ? Rounding::Nice : Rounding::Exact, Padding::PadBoth, judge);
  return resolved_axis(std::move(fit), 0.0, inverted(x));
}

ResolvedAxis resolve_y(GroupMarks marks, const AxisLimits& y, const TickJudge& judge,
                       int target) {
  std::optional<DataRange> range;
  bool anchored = false;
  bool only_cells = true;
  for (std::span<const ResolvedMark> panel : marks) {
    for (const ResolvedMark& mark : panel) {
      std::optional<DataRange> own = mark.y_values().extent();
      if (!own) continue;
      range = combined(range, own);
      anchored = anchored || rises_from_zero(mark);
      // only_cells stays true when no mark has values, which is why cells below also needs a
      // range.
      only_cells = only_cells && std::holds_alternative<Heatmap>(mark.kind);
    }
  }
  // E.g. bars spanning 5 to 20 on a linear axis make the range 0 to 20, and PadKeepZero then keeps
  // zero at the edge.
  bool keeps_zero = anchored && !y.scale.is_log() && !y.scale.is_time();
  if (keeps_zero) range = combined(range, DataRange{0.0, 0.0});
  // Heatmaps alone fill the plot exactly, with the baseline at its foot rather than across
  // their cells.
  const bool cells = range && only_cells;
  FittedAxis fit = continuous(continuous_inputs(y, target), range,
                              cells ? Rounding::Exact : Rounding::NiceBelowData,
                              keeps_zero ? Padding::PadKeepZero : Padding::PadBoth, judge);
  const ContinuousScale& drawn = fit.drawn;
  bool zero_inside = !cells && !drawn.is_log() && drawn.low <= 0.0 && 0.0 <= drawn.high;
  // The baseline sits at zero when zero lies inside a drawn linear range; otherwise, e.g. a range
  // of 100 to 200, it sits at fit.floor.
  NormalizedPos baseline = position_of(zero_inside ? 0.0 : fit.floor, drawn);
  return resolved_axis(std::move(fit), baseline, inverted(y));
}

}  // namespace lodra::resolve
