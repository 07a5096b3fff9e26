/*
 * Implements the mutating calls of one panel. Each mark call validates its inputs against the
 * panel's current x and y scales through a mark's make or check function, then appends the mark,
 * so a failed call leaves the marks unchanged. Axis settings are copied out of the shared
 * settings, edited, and handed to the figure's set_group with the panel index and side.
 * `time_scale` instead rewrites the scale of every panel in the same share group, and only while
 * none of them holds marks. Legend, label angle and minor tick calls write the panel's own fields
 * directly.
 */
#include "model/axes_mut.h"

#include "model/mark_checks.h"
#include "model/share_group.h"
#include "model/validation.h"

namespace lodra {

namespace {

// The refusal of an x-axis setting or mark that only numeric axes take.
Status check_numeric_x(std::string_view context, const Scale& x_scale, std::string_view what,
                       std::string_view hint = kNeedsNumericXHint) {
  // Every scale that is not a category scale passes. The refusal names no parameter, and its hint
  // defaults to kNeedsNumericXHint unless the caller passes its own.
  if (!x_scale.is_category()) return {};
  return fail(ErrorKind::Usage, context, "", hint,
              cat("this is a category axis; ", what, " apply to linear and log axes only."));
}

// Any scale that is not log maps to Linear here.
ContinuousKind continuous_kind(const Scale& scale) {
  return scale.is_log() ? ContinuousKind::Log : ContinuousKind::Linear;
}

std::string position_name(LegendPosition position) {
  // The name is found by indexing EnumInfo's member list with the enum's integer value.
  return cat("LegendPosition.", EnumInfo<LegendPosition>::members[static_cast<int>(position)]);
}

}  // namespace

Status AxesMut::append(Mark mark) {
  // Marks are kept in call order, which the Axes header makes the drawing and legend order.
  // Appending itself never fails.
  axes_mut().marks.push_back(std::move(mark));
  return {};
}

// Line, area, scatter and stem all go through here; only the mark type and the gap hint handed to
// XySeries::make differ between them.
template <class XyMark, class Style>
Status AxesMut::append_xy(std::string_view context, std::string_view gap_hint, AxisData x,
                          SharedFloats y, Style style) {
  LODRA_TRY_ASSIGN(XySeries series, XySeries::make(context, axes().x_scale, axes().y_scale,
                                                   std::move(x), std::move(y), gap_hint));
  return append(XyMark{std::move(series), std::move(style)});
}

Status AxesMut::line(AxisData x, SharedFloats y, LineStyle style) {
  return append_xy<LineMark>("Axes.line()", "use NaN to leave a gap in the line.", std::move(x),
                             std::move(y), std::move(style));
}

Status AxesMut::area(AxisData x, SharedFloats y, LineStyle style) {
  return append_xy<AreaMark>("Axes.area()", "use NaN to leave a gap in the area.", std::move(x),
                             std::move(y), std::move(style));
}

Status AxesMut::scatter(AxisData x, SharedFloats y, PointStyle style) {
  return append_xy<ScatterMark>("Axes.scatter()", "use NaN to leave a point out.", std::move(x),
                                std::move(y), std::move(style));
}

Status AxesMut::stem(AxisData x, SharedFloats y, PointStyle style) {
  return append_xy<StemMark>("Axes.stem()", "use NaN to leave a point out.", std::move(x),
                             std::move(y), std::move(style));
}

Status AxesMut::step(AxisData x, SharedFloats y, Step position, LineStyle style) {
  constexpr std::string_view context = "Axes.step()";
  // The series is built before the mark so that check_step_order sees x as XySeries::make accepted
  // it; an unordered x stops the call before anything is appended.
  LODRA_TRY_ASSIGN(XySeries series,
                   XySeries::make(context, axes().x_scale, axes().y_scale, std::move(x),
                                  std::move(y), "use NaN to leave a gap in the line."));
  LODRA_TRY(check_step_order(context, series.x));
  return append(StepMark{std::move(series), position, std::move(style)});
}

Status AxesMut::bubbles(SharedFloats x, SharedFloats y, SharedFloats sizes, std::string label,
                        ColorSpec color, Marker marker) {
  // The three arrays are checked against both scales before they are moved into the mark.
  LODRA_TRY(check_bubbles("Axes.bubbles()", axes().x_scale, axes().y_scale, x, y, sizes));
  return append(BubblesMark{std::move(x), std::move(y), std::move(sizes), std::move(label), color,
                            marker});
}

Status AxesMut::band(SharedFloats x, SharedFloats low, SharedFloats high, FilledStyle style) {
  LODRA_TRY(check_band("Axes.band()", axes().x_scale, axes().y_scale, x, low, high));
  return append(BandMark{std::move(x), std::move(low), std::move(high), std::move(style)});
}

Status AxesMut::bar(SharedNames categories, SharedFloats heights, FilledStyle style) {
  LODRA_TRY_ASSIGN(BarMark bar, BarMark::make("Axes.bar()", axes().x_scale, axes().y_scale,
                                              std::move(categories), std::move(heights),
                                              std::move(style)));
  return append(std::move(bar));
}

Status AxesMut::grouped_bar(SharedNames categories, std::vector<Series> series,
                           std::vector<SeriesErrors> errors) {
  // The false here, against true in stacked_bar, is the only difference in validation between the
  // two calls; the checked BarGroupMark is then wrapped in a different mark type.
  LODRA_TRY_ASSIGN(BarGroupMark bars,
                   BarGroupMark::make("Axes.grouped_bar()", false, axes().x_scale,
                                      axes().y_scale, std::move(categories), std::move(series),
                                      errors));
  return append(GroupedBarMark{std::move(bars)});
}

Status AxesMut::stacked_bar(SharedNames categories, std::vector<Series> series,
                           std::vector<SeriesErrors> errors) {
  LODRA_TRY_ASSIGN(BarGroupMark bars,
                   BarGroupMark::make("Axes.stacked_bar()", true, axes().x_scale,
                                      axes().y_scale, std::move(categories), std::move(series),
                                      errors));
  return append(StackedBarMark{std::move(bars)});
}

Status AxesMut::stacked_area(SharedFloats x, std::vector<Series> series) {
  LODRA_TRY_ASSIGN(StackedAreaMark area,
                   StackedAreaMark::make("Axes.stacked_area()", axes().x_scale, axes().y_scale,
                                         std::move(x), std::move(series)));
  return append(std::move(area));
}

Status AxesMut::hist(SharedFloats values, std::int64_t bins, FilledStyle style) {
  // Only the x scale takes part, and the bin count goes to HistMark::make as given.
  LODRA_TRY_ASSIGN(HistMark hist, HistMark::make("Axes.hist()", axes().x_scale, std::move(values),
                                                 bins, std::move(style)));
  return append(std::move(hist));
}

Status AxesMut::hist_counts(std::span<const double> counts, double low, double high,
                           FilledStyle style) {
  // Reports errors under the "Axes.hist()" context, the same as hist, even though the counts come
  // ready-made.
  LODRA_TRY_ASSIGN(HistMark hist, HistMark::from_counts("Axes.hist()", axes().x_scale, counts, low,
                                                        high, std::move(style)));
  return append(std::move(hist));
}

Status AxesMut::heatmap(AxisData x, SharedFloats y, SharedFloats values,
                        const ColorScaleSpec& scale, std::optional<std::string> color_bar) {
  LODRA_TRY_ASSIGN(HeatmapMark heatmap,
                   HeatmapMark::make("Axes.heatmap()", axes().x_scale, axes().y_scale, std::move(x),
                                     std::move(y), std::move(values), scale));
  // The color bar title is set after validation, and make never sees it, so any string or none is
  // stored.
  heatmap.color_bar = std::move(color_bar);
  return append(std::move(heatmap));
}

Status AxesMut::scatter_look(ScatterLook look) {
  constexpr std::string_view kContext = "Axes.scatter()";
  std::vector<Mark>& marks = axes_mut().marks;
  // Only the last mark is eligible, so once any other mark follows a scatter, that scatter can no
  // longer be restyled.
  auto* scatter = marks.empty() ? nullptr : std::get_if<ScatterMark>(&marks.back());
  if (!scatter) {
    return fail(ErrorKind::Usage, kContext, {}, "add a scatter first.",
                "the axes' last mark is not a scatter, so there is no scatter to paint.");
  }
  // The condition is written as a negated range so that a NaN alpha fails too; an absent alpha
  // skips the check.
  if (look.alpha && !(*look.alpha >= 0 && *look.alpha <= 1)) {
    return fail(ErrorKind::Style, kContext, "alpha", "give an opacity from 0 to 1.",
                cat("alpha is ", display_number(*look.alpha), "; it must lie within 0..1."));
  }
  // The whole look replaces the previous one; a second call does not merge with the first.
  scatter->look = look;
  return {};
}

Status AxesMut::box_plot(SharedNames categories, SampleGroups groups, FilledStyle style) {
  LODRA_TRY_ASSIGN(BoxMark box, BoxMark::make("Axes.box()", axes().x_scale, axes().y_scale,
                                              std::move(categories), std::move(groups),
                                              std::move(style)));
  return append(std::move(box));
}

Status AxesMut::violin(SharedNames categories, SampleGroups groups, FilledStyle style) {
  LODRA_TRY_ASSIGN(ViolinMark violin,
                   ViolinMark::make("Axes.violin()", axes().x_scale, axes().y_scale,
                                    std::move(categories), std::move(groups), std::move(style)));
  return append(std::move(violin));
}

Status AxesMut::grouped_box_plot(SharedNames categories, std::vector<Distribution> distributions) {
  // Grouped boxes and grouped violins share BoxGroupMark validation and differ only in context,
  // the noun passed for messages, and the mark type that wraps the result.
  LODRA_TRY_ASSIGN(BoxGroupMark boxes,
                   BoxGroupMark::with_context("Axes.grouped_box()", "box plots", axes().x_scale,
                                              axes().y_scale, std::move(categories),
                                              std::move(distributions)));
  return append(GroupedBoxMark{std::move(boxes)});
}

Status AxesMut::grouped_violin(SharedNames categories, std::vector<Distribution> distributions) {
  LODRA_TRY_ASSIGN(BoxGroupMark violins,
                   BoxGroupMark::with_context("Axes.grouped_violin()", "violins", axes().x_scale,
                                              axes().y_scale, std::move(categories),
                                              std::move(distributions)));
  return append(GroupedViolinMark{std::move(violins)});
}

Status AxesMut::y_error_bars(AxisData x, SharedFloats low, SharedFloats high, std::string label,
                             ColorSpec color, SizeSpec width, bool caps) {
  LODRA_TRY(check_y_error_bars("Axes.y_error_bars()", axes().x_scale, axes().y_scale, x, low,
                               high));
  return append(ErrorBarsMark{ErrorBarDirection::AlongY, std::move(x), std::move(low),
                              std::move(high), std::move(label), color, width, caps});
}

Status AxesMut::x_error_bars(SharedFloats y, SharedFloats low, SharedFloats high, std::string label,
                             ColorSpec color, SizeSpec width, bool caps) {
  LODRA_TRY(check_x_error_bars("Axes.x_error_bars()", axes().x_scale, axes().y_scale, y, low,
                               high));
  // X error bars store their y values in the same AxisData slot that y error bars use for x; the
  // direction field tells the two apart.
  return append(ErrorBarsMark{ErrorBarDirection::AlongX, AxisData{std::move(y)}, std::move(low),
                              std::move(high), std::move(label), color, width, caps});
}

Status AxesMut::hline(double y, LineStyle style) {
  // The log flag lets the check also refuse values a log y axis cannot show.
  LODRA_TRY(check_reference_value("Axes.hline()", "y", "a reference line needs a finite value", y,
                                  axes().y_scale.is_log()));
  return append(HLineMark{y, std::move(style)});
}

Status AxesMut::vline(AxisValue x, LineStyle style) {
  LODRA_TRY(check_reference_x("Axes.vline()", axes().x_scale, x,
                              "a reference line needs a finite value"));
  return append(VLineMark{std::move(x), std::move(style)});
}

Status AxesMut::hspan(double low, double high, FilledStyle style) {
  // No category check is needed here, since the Axes header keeps y scales from ever being
  // category scales.
  LODRA_TRY(check_span("Axes.hspan()", axes().y_scale, low, high));
  return append(HSpanMark{low, high, std::move(style)});
}

Status AxesMut::vspan(double low, double high, FilledStyle style) {
  constexpr std::string_view context = "Axes.vspan()";
  // The category refusal comes before the span check, with a hint that points to vline instead.
  LODRA_TRY(check_numeric_x(context, axes().x_scale, "spans along x",
                            "vspan needs a numeric x axis; use vline on a category."));
  LODRA_TRY(check_span(context, axes().x_scale, low, high));
  return append(VSpanMark{low, high, std::move(style)});
}

Status AxesMut::annotate(Annotation note) {
  LODRA_TRY_ASSIGN(Annotation checked, Annotation::make("Axes.annotate()", axes().x_scale,
                                                        axes().y_scale, std::move(note)));
  // Only the checked copy is stored, so a failed check leaves the annotations unchanged.
  axes_mut().annotations.push_back(std::move(checked));
  return {};
}

Status AxesMut::set_limits(Side side, std::string_view context, double low, double high,
                           bool inverted) {
  const Scale& scale = axes().scale(side);
  // Low and high are checked for the scale's kind and base before any setting is touched. The
  // settings below are a copy, so nothing shared changes unless set_group accepts them.
  LODRA_TRY_ASSIGN(ContinuousScale limits,
                   ContinuousScale::make(continuous_kind(scale), context, scale.base, low, high));
  AxisSettings settings = axes().settings(side);
  settings.limits = limits;
  settings.inverted = inverted;
  return figure_->set_group(index_, side, GroupSetting::Limits, std::move(settings), context);
}

Status AxesMut::set_ticks(Side side, std::string_view context, std::vector<double> positions) {
  // Each ticks setter follows the same pattern: copy the settings, edit them through the ticks
  // object (which may refuse), then pass the copy to set_group with the setting that changed.
  AxisSettings settings = axes().settings(side);
  LODRA_TRY(settings.ticks.set_positions(context, axes().scale(side), std::move(positions)));
  return figure_->set_group(index_, side, GroupSetting::Ticks, std::move(settings), context);
}

Status AxesMut::set_labeled_ticks(Side side, std::string_view context,
                                  std::vector<double> positions,
                                  std::vector<std::string> labels) {
  AxisSettings settings = axes().settings(side);
  LODRA_TRY(settings.ticks.set_labeled(context, axes().scale(side), std::move(positions),
                                       std::move(labels)));
  return figure_->set_group(index_, side, GroupSetting::Ticks, std::move(settings), context);
}

Status AxesMut::set_tick_format(Side side, std::string_view context, TickFormat format) {
  AxisSettings settings = axes().settings(side);
  LODRA_TRY(settings.ticks.set_format(context, std::move(format)));
  return figure_->set_group(index_, side, GroupSetting::Format, std::move(settings), context);
}

Status AxesMut::period_bars(SharedFloats x, SharedFloats heights,
                            std::optional<double> duration, FilledStyle style) {
  LODRA_TRY_ASSIGN(PeriodBarMark bars,
                   PeriodBarMark::make("Axes.bar()", axes().x_scale, axes().y_scale, std::move(x),
                                       std::move(heights), duration, std::move(style)));
  return append(std::move(bars));
}

Status AxesMut::time_scale(Side side, bool time) {
  Scale scale = time ? Scale::time() : Scale::linear();
  // Returning when the scale already matches makes a repeated call succeed even after marks exist.
  if (axes().scale(side) == scale) return {};
  const Grid& grid = figure_->grid();
  // Panels share an axis when the group key of their top-left cell is equal; the key depends on
  // the grid and the side.
  std::uint32_t key = group_key(grid, side, axes().range.top_left());
  auto shares = [&](const Axes& other) {
    return group_key(grid, side, other.range.top_left()) == key;
  };
  std::string_view name = side == Side::X ? "x" : "y";
  // Any sharing panel with marks, this one included, blocks the change, and the error names the
  // first such panel in figure order.
  for (const Axes& other : figure_->axes()) {
    if (!shares(other) || other.marks.empty()) continue;
    return fail(ErrorKind::Usage, "Scale.time()", name,
                "give the axis its time scale before its first mark, or keep dates and numbers "
                "on separate axes.",
                cat("the axes at row ", other.range.row, ", col ", other.range.col,
                    " holds marks on ", other.scale(side).name(), " along ", name,
                    "; its scale cannot become ", scale.name(), "."));
  }
  // This loop runs only after the check above passes for every panel, so a group's scales change
  // together or not at all; axes_ gives write access to each panel.
  for (Axes& other : figure_->axes_) {
    if (shares(other)) (side == Side::X ? other.x_scale : other.y_scale) = scale;
  }
  return {};
}

Status AxesMut::limits_either_way(Side side, double from, double to) {
  std::string_view context = side == Side::X ? "Axes.xlim()" : "Axes.ylim()";
  if (side == Side::X) {
    // Only x needs the numeric check, because y is never a category scale.
    LODRA_TRY(check_numeric_x(context, axes().x_scale, "limits"));
  }
  // From 10 to 0 gives inverted limits of 0..10. Equal ends are not inverted and reach
  // ContinuousScale::make unchanged.
  bool inverted = from > to;
  return set_limits(side, context, inverted ? to : from, inverted ? from : to, inverted);
}

Status AxesMut::xlim(double low, double high) {
  constexpr std::string_view context = "Axes.xlim()";
  LODRA_TRY(check_numeric_x(context, axes().x_scale, "limits"));
  // The limits go through as given, with set_limits' default for `inverted`.
  return set_limits(Side::X, context, low, high);
}

Status AxesMut::ylim(double low, double high) {
  return set_limits(Side::Y, "Axes.ylim()", low, high);
}

Status AxesMut::xticks(std::vector<double> positions) {
  constexpr std::string_view context = "Axes.xticks()";
  LODRA_TRY(check_numeric_x(context, axes().x_scale, "ticks"));
  return set_ticks(Side::X, context, std::move(positions));
}

Status AxesMut::yticks(std::vector<double> positions) {
  return set_ticks(Side::Y, "Axes.yticks()", std::move(positions));
}

Status AxesMut::xticks_labeled(std::vector<double> positions, std::vector<std::string> labels) {
  constexpr std::string_view context = "Axes.xticks_labeled()";
  LODRA_TRY(check_numeric_x(context, axes().x_scale, "ticks"));
  return set_labeled_ticks(Side::X, context, std::move(positions), std::move(labels));
}

Status AxesMut::yticks_labeled(std::vector<double> positions, std::vector<std::string> labels) {
  return set_labeled_ticks(Side::Y, "Axes.yticks_labeled()", std::move(positions),
                           std::move(labels));
}

Status AxesMut::xtick_format(TickFormat format) {
  constexpr std::string_view context = "Axes.xtick_format()";
  LODRA_TRY(check_numeric_x(context, axes().x_scale, "tick formats"));
  return set_tick_format(Side::X, context, std::move(format));
}

Status AxesMut::ytick_format(TickFormat format) {
  return set_tick_format(Side::Y, "Axes.ytick_format()", std::move(format));
}

Status AxesMut::xtick_label_angle(double degrees) {
  // The condition is written as a negated range so that NaN is refused. Both ±90 and 0 pass, and
  // extents treats 0 as upright.
  if (!(degrees >= -90.0 && degrees <= 90.0)) {
    return fail(ErrorKind::Style, "Axes.xtick_labels()", "fit",
                "pass an angle from -90 (down to the right) to 90 (up) degrees.",
                cat("the angle is ", display_number(degrees),
                    " degrees; tick labels turn at most a quarter turn either way."));
  }
  // Setting an angle always switches the fit to Angle, whatever fit was chosen before.
  axes_mut().x_label_fit = TickLabelFit::Angle;
  axes_mut().x_label_angle = degrees;
  return {};
}

Status AxesMut::minor_ticks(bool x, bool y) {
  // This is checked before either flag is written, so a refusal leaves both as they were; y needs
  // no check.
  if (x && axes().x_scale.is_category()) {
    return fail(ErrorKind::Usage, "Axes.minor_ticks()", "x",
                "pass x=False to put minor ticks on the y axis alone.",
                "this is a category axis; minor ticks fall between the ticks of linear, log and "
                "time axes only.");
  }
  axes_mut().x_minor_ticks = x;
  axes_mut().y_minor_ticks = y;
  return {};
}

void AxesMut::legend(LegendStyle style) {
  axes_mut().legend_style = style;
  // Dropping the position lets the theme's position apply again under the new style.
  axes_mut().legend_position.reset();
}

Status AxesMut::legend_at(LegendStyle style, std::optional<LegendPosition> position) {
  // A direct legend refuses any position. Other styles accept one, and an absent position falls
  // back to the theme's.
  if (style == LegendStyle::Direct && position) {
    return fail(ErrorKind::Usage, "Axes.legend()", "position",
                "drop position=, or use another legend style.",
                cat("position is ", position_name(*position),
                    "; direct labels sit at the ends of their lines and take no position."));
  }
  axes_mut().legend_style = style;
  axes_mut().legend_position = position;
  return {};
}

}  // namespace lodra
