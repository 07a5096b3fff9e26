/*
 * Builds the marks whose data must pass checks before they exist. Each factory first runs the
 * matching check from mark_checks.h, which reads its inputs by reference, and moves those inputs
 * into the record only after every step succeeds. Some factories also derive a value that can
 * fail: a bin count, per-series error limits or a colour scale. The first failing step stops the
 * build and no mark is made.
 */
#include "model/marks.h"

#include "model/bar_errors.h"
#include "model/mark_checks.h"

namespace lodra {

Result<XySeries> XySeries::make(std::string_view context, const Scale& x_scale,
                                const Scale& y_scale, AxisData x, SharedFloats y,
                                std::string_view hint) {
  // The check must come before the return, because the return moves from the same arguments the
  // check reads.
  LODRA_TRY(check_xy_series(context, x_scale, y_scale, x, y, hint));
  return XySeries{std::move(x), std::move(y)};
}

Result<ViolinMark> ViolinMark::make(std::string_view context, const Scale& x_scale,
                                    const Scale& y_scale, SharedNames categories,
                                    SampleGroups groups, FilledStyle style) {
  // Violins and box plots share check_box_groups and differ only in the noun passed here.
  LODRA_TRY(check_box_groups(context, "violins", x_scale, y_scale, *categories, groups));
  return ViolinMark{std::move(categories), std::move(groups), std::move(style.label),
                    style.color};
}

Result<BoxGroupMark> BoxGroupMark::with_context(std::string_view context, std::string_view noun,
                                                const Scale& x_scale, const Scale& y_scale,
                                                SharedNames categories,
                                                std::vector<Distribution> distributions) {
  // The caller's noun goes straight to the check, so one factory serves both grouped box plots and
  // grouped violins.
  LODRA_TRY(check_distributions(context, noun, x_scale, y_scale, *categories, distributions));
  return BoxGroupMark{std::move(categories), std::move(distributions)};
}

Result<BoxMark> BoxMark::make(std::string_view context, const Scale& x_scale,
                              const Scale& y_scale, SharedNames categories, SampleGroups groups,
                              FilledStyle style) {
  LODRA_TRY(check_box_groups(context, "box plots", x_scale, y_scale, *categories, groups));
  return BoxMark{std::move(categories), std::move(groups), std::move(style.label), style.color};
}

Result<BarMark> BarMark::make(std::string_view context, const Scale& x_scale,
                              const Scale& y_scale, SharedNames categories, SharedFloats heights,
                              FilledStyle style) {
  LODRA_TRY(check_bar(context, x_scale, y_scale, *categories, heights));
  return BarMark{std::move(categories), std::move(heights), std::move(style)};
}

Result<BarGroupMark> BarGroupMark::make(std::string_view context, bool stacked,
                                        const Scale& x_scale, const Scale& y_scale,
                                        SharedNames categories, std::vector<Series> series,
                                        std::span<const SeriesErrors> errors) {
  LODRA_TRY(check_bar_group(context, stacked, x_scale, y_scale, *categories, series));
  // Runs only after the bars pass. It also needs `stacked` and gives one optional limit per
  // series, or nothing when there are no whiskers.
  LODRA_TRY_ASSIGN(std::vector<std::optional<ErrorLimits>> limits,
                   error_limits(context, stacked, y_scale, series, errors));
  return BarGroupMark{std::move(categories), std::move(series), std::move(limits)};
}

Result<StackedAreaMark> StackedAreaMark::make(std::string_view context, const Scale& x_scale,
                                              const Scale& y_scale, SharedFloats x,
                                              std::vector<Series> series) {
  LODRA_TRY(check_stacked_area(context, x_scale, y_scale, x, series));
  return StackedAreaMark{std::move(x), std::move(series)};
}

Result<HistMark> HistMark::make(std::string_view context, const Scale& x_scale,
                                SharedFloats values, std::int64_t bins, FilledStyle style) {
  // The checked count replaces the signed request, so the record never holds a count that failed.
  LODRA_TRY_ASSIGN(std::uint32_t count, check_hist(context, x_scale, values, bins));
  // No precomputed counts, so the values themselves are binned.
  return HistMark{std::move(values), count, std::move(style), std::nullopt};
}

Result<HistMark> HistMark::from_counts(std::string_view context, const Scale& x_scale,
                                       std::span<const double> counts, double low, double high,
                                       FilledStyle style) {
  LODRA_TRY(check_hist_counts(context, x_scale, counts, low, high));
  // check_hist_counts has passed each count as a whole number exact as a double, so 3.0 becomes 3
  // with nothing lost.
  BinCounts made{std::vector<std::uint64_t>(counts.begin(), counts.end()), low, high};
  // At most kMaxBins (10000) counts pass, so the size fits in 32 bits.
  const auto bins = static_cast<std::uint32_t>(counts.size());
  // `values` is left empty because the made counts are drawn as they are.
  return HistMark{share_floats({}), bins, std::move(style), std::move(made)};
}

Result<HeatmapMark> HeatmapMark::make(std::string_view context, const Scale& x_scale,
                                      const Scale& y_scale, AxisData x, SharedFloats y,
                                      SharedFloats values, const ColorScaleSpec& scale) {
  LODRA_TRY(check_heatmap(context, x_scale, y_scale, x, y, values));
  // The scale takes its limits from values that have already passed the heatmap check.
  LODRA_TRY_ASSIGN(ColorScale colors, ColorScale::make(context, scale, *values));
  return HeatmapMark{std::move(x), std::move(y), std::move(values), std::move(colors),
                     std::nullopt};
}

}  // namespace lodra
