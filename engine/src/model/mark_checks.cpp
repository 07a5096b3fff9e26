/*
 * Checks the input of each kind of mark against the axes' x and y scales before it is added,
 * returning the first refusal as an error with context, parameter, hint and message. Each check
 * runs in a fixed order: counts and lengths first, so later loops index every list within bounds,
 * then the axis kind, then category names and numbers through the helpers from validation.h, and
 * last ordering and stack sums. The public checks only read their input; check_hist also returns
 * the bin count narrowed to 32 bits.
 */
#include "model/mark_checks.h"

#include <cmath>

#include "model/validation.h"
#include "scale/continuous_scale.h"

namespace lodra {

namespace {

// "{first} has {n} values but {second} has {m}; " — the start of every length mismatch.
std::string count_mismatch(std::string_view first, std::size_t first_count,
                           std::string_view second, std::size_t second_count) {
  return cat(first, " has ", first_count, " values but ", second, " has ", second_count, "; ");
}

// Low and high must each have as many values as the positions they belong to.
Status check_limit_lengths(std::string_view context, std::string_view positions_name,
                           std::size_t positions_count, const SharedFloats& low,
                           const SharedFloats& high) {
  // Low is checked before high, so when both lengths are off the message names low.
  const std::pair<std::string_view, std::size_t> limits[] = {{"low", low->size()},
                                                              {"high", high->size()}};
  for (auto [name, count] : limits) {
    if (count == positions_count) continue;
    return fail(ErrorKind::Data, context, "", "",
                cat(count_mismatch(positions_name, positions_count, name, count), positions_name,
                    ", low and high must have the same length."));
  }
  return {};
}

// Shared by the marks that need numbers along x: bands, bubbles and stacked areas.
std::unexpected<Error> numeric_x_only(std::string_view context, std::string_view marks) {
  return fail(ErrorKind::Usage, context, "x", kNeedsNumericXHint,
              cat("this is a category axis; ", marks, " apply to linear and log axes only."));
}

Status check_category_axis(std::string_view context, std::string_view noun, const Scale& x_scale) {
  if (x_scale.is_category()) return {};
  return fail(ErrorKind::Usage, context, "categories", kNeedsCategoryXHint,
              cat("the x axis is not a category axis; ", noun, " need a category x axis."));
}

constexpr std::string_view kOneGroupPerCategoryHint =
    "pass one group per category, using an empty group when there are no samples.";
constexpr std::string_view kRepeatedSamplesHint = "combine the samples of repeated categories.";

// Counts must match exactly, empty groups included, so that each group lines up with the category
// at its index.
Status check_group_count(std::string_view context, std::string_view parameter,
                         std::string_view name, std::size_t groups, std::size_t categories) {
  if (groups == categories) return {};
  return fail(ErrorKind::Data, context, parameter, kOneGroupPerCategoryHint,
              cat(name, " has ", groups, " groups; categories has ", categories, "."));
}

// The positive and negative sums of the values at one index, NaN and 0 left out.
struct StackSums {
  double positive = 0.0;
  double negative = 0.0;
};

// Positive and negative totals are kept apart because stacks grow up and down from 0 separately.
// NaN and 0 fail both comparisons and add nothing: 3, -1, NaN, 2 gives positive 5 and negative -1.
StackSums stack_sums(std::span<const Series> series, std::size_t index) {
  StackSums sums;
  for (const Series& s : series) {
    double v = (*s.values)[index];
    if (v > 0.0) sums.positive += v;
    if (v < 0.0) sums.negative += v;
  }
  return sums;
}

constexpr std::string_view kEdgesHint =
    "give cell edges (one more than the cells) or cell centres to Axes.heatmap().";

// Cell edges along one side: at least two, every one a number the axis shows, running strictly
// one way.
Status check_edges(std::string_view context, std::string_view name, std::span<const double> edges,
                   bool log) {
  // Fewer than two edges bound no cell.
  if (edges.size() < 2) {
    return fail(ErrorKind::Data, context, name, kEdgesHint,
                cat(name, " has ", edges.size(), " edges; cells need at least 2."));
  }
  LODRA_TRY(check_numbers(context, name, name, edges, log, kEdgesHint));
  // The direction comes from the first two edges, and every later pair must follow it: 1, 2, 4
  // rises; 1, 2, 1.5 is refused at index 2; equal first edges such as 1, 1 are refused at index 1.
  const bool rising = edges[1] > edges[0];
  for (std::size_t i = 0; i < edges.size(); ++i) {
    // Index 0 has no predecessor, so it only has to be a number; a NaN at a later index fails both
    // comparisons.
    const bool ordered = i == 0 ? !std::isnan(edges[0])
                                : (rising ? edges[i] > edges[i - 1] : edges[i] < edges[i - 1]);
    if (ordered) continue;
    return fail(ErrorKind::Data, context, name, kEdgesHint,
                cat(name, "[", i, "] is ", display_number(edges[i]), "; ", name,
                    " edges must be numbers running strictly one way."));
  }
  return {};
}

Status check_side(std::string_view context, std::string_view name, std::size_t cells) {
  if (cells <= kMaxHeatmapSide) return {};
  return fail(ErrorKind::Data, context, name, "bin the matrix into fewer cells first.",
              cat(name, " gives ", cells, " cells; a heatmap has at most ", kMaxHeatmapSide,
                  " along one side."));
}

}  // namespace

Status check_heatmap(std::string_view context, const Scale& x_scale, const Scale& y_scale,
                     const AxisData& x, const SharedFloats& y, const SharedFloats& values) {
  // Names on either side, in the data or the scale, take the category path. check_x_data must run
  // first, because the std::get below reads x as names.
  if (x.holds_names() || x_scale.is_category()) {
    LODRA_TRY(check_x_data(context, x_scale, x, kEdgesHint));
    LODRA_TRY(
        check_categories(context, x_scale, *std::get<SharedNames>(x.values), kEdgesHint, "x"));
    if (x.size() == 0) {
      return fail(ErrorKind::Data, context, "x", kEdgesHint,
                  "x has no category; pass one per column.");
    }
  } else {
    LODRA_TRY(check_edges(context, "x", **x.numbers(), x_scale.is_log()));
  }
  LODRA_TRY(check_edges(context, "y", *y, y_scale.is_log()));
  // Category columns are one per name and numeric columns one per gap between edges: 4 x edges and
  // 3 y edges give 3 columns and 2 rows, so values must hold 6.
  const std::size_t columns = x.holds_names() ? x.size() : x.size() - 1;
  const std::size_t rows = y->size() - 1;
  LODRA_TRY(check_side(context, "x", columns));
  LODRA_TRY(check_side(context, "y", rows));
  // Both sides were just capped at kMaxHeatmapSide, which bounds this product.
  if (values->size() != rows * columns) {
    return fail(ErrorKind::Data, context, "values", kEdgesHint,
                cat("values has ", values->size(), " values but x and y make ", rows, " rows of ",
                    columns, " cells."));
  }
  // Values are checked with log off whatever the axis scales, since they are not positions on x or
  // y.
  return check_numbers(context, "values", "values", values, false,
                       "use NaN to leave a cell empty.");
}

Status check_xy_series(std::string_view context, const Scale& x_scale, const Scale& y_scale,
                       const AxisData& x, const SharedFloats& y, std::string_view hint) {
  // Length comes first so that the later checks see matching lists; a mismatch reads, for example,
  // "x has 3 values but y has 2; x and y must have the same length."
  if (x.size() != y->size()) {
    return fail(ErrorKind::Data, context, "", "",
                cat(count_mismatch("x", x.size(), "y", y->size()),
                    "x and y must have the same length."));
  }
  LODRA_TRY(check_x_data(context, x_scale, x, hint));
  return check_numbers(context, "y", "y", y, y_scale.is_log(), hint);
}

Status check_band(std::string_view context, const Scale& x_scale, const Scale& y_scale,
                  const SharedFloats& x, const SharedFloats& low, const SharedFloats& high) {
  // Order of checks: axis kind, lengths, the numbers of each list, then x sorted and low against
  // high.
  if (x_scale.is_category()) return numeric_x_only(context, "bands along x");
  LODRA_TRY(check_limit_lengths(context, "x", x->size(), low, high));
  constexpr std::string_view hint = "use NaN to leave a gap in the band.";
  LODRA_TRY(check_numbers(context, "x", "x", x, x_scale.is_log(), hint));
  LODRA_TRY(check_numbers(context, "low", "low", low, y_scale.is_log(), hint));
  LODRA_TRY(check_numbers(context, "high", "high", high, y_scale.is_log(), hint));
  LODRA_TRY(check_sorted(context, *x, "band"));
  return check_interval_order(context, *low, *high);
}

Status check_bubbles(std::string_view context, const Scale& x_scale, const Scale& y_scale,
                     const SharedFloats& x, const SharedFloats& y, const SharedFloats& sizes) {
  if (x_scale.is_category()) return numeric_x_only(context, "bubbles");
  // y is compared with x before sizes, so a mismatch in y is reported first.
  const std::pair<std::string_view, std::size_t> others[] = {{"y", y->size()},
                                                              {"sizes", sizes->size()}};
  for (auto [name, count] : others) {
    if (count == x->size()) continue;
    return fail(ErrorKind::Data, context, "", "",
                cat(count_mismatch("x", x->size(), name, count), "x and ", name,
                    " must have the same length."));
  }
  constexpr std::string_view hint = "use NaN to leave a point out.";
  LODRA_TRY(check_numbers(context, "x", "x", x, x_scale.is_log(), hint));
  LODRA_TRY(check_numbers(context, "y", "y", y, y_scale.is_log(), hint));
  for (std::size_t i = 0; i < sizes->size(); ++i) {
    double s = (*sizes)[i];
    // NaN fails this test and is refused below with the "at least 0" message, as are infinities
    // and negatives; finite sizes above kMaxMagnitude get the magnitude message instead.
    if (s >= 0.0 && s <= kMaxMagnitude) continue;
    std::string shown = cat("sizes[", i, "] is ", display_number(s));
    if (!(s >= 0.0) || std::isinf(s)) {
      return fail(ErrorKind::Data, context, "sizes", "use 0 for a point to leave out.",
                  cat(shown, "; bubble sizes must be finite and at least 0."));
    }
    return fail(ErrorKind::Data, context, "sizes", "",
                cat(shown, "; magnitudes must not exceed 1e300."));
  }
  return {};
}

Status check_bar(std::string_view context, const Scale& x_scale, const Scale& y_scale,
                 std::span<const std::string> categories, const SharedFloats& heights) {
  if (categories.size() != heights->size()) {
    return fail(ErrorKind::Data, context, "", "",
                cat(count_mismatch("categories", categories.size(), "heights", heights->size()),
                    "categories and heights must have the same length."));
  }
  LODRA_TRY(check_categories(context, x_scale, categories,
                             "combine repeated categories and sum their heights."));
  return check_numbers(context, "heights", "heights", heights, y_scale.is_log(),
                       "use NaN to leave a category without a bar.");
}

Status check_bar_group(std::string_view context, bool stacked, const Scale& x_scale,
                       const Scale& y_scale, std::span<const std::string> categories,
                       std::span<const Series> series) {
  if (series.empty()) {
    return fail(ErrorKind::Data, context, "series", "",
                "series is empty; pass at least one series.");
  }
  // Every series must match the categories before check_numbers and the stack sums below index it.
  for (std::size_t i = 0; i < series.size(); ++i) {
    std::size_t count = series[i].values->size();
    if (count == categories.size()) continue;
    return fail(ErrorKind::Data, context, "series", "",
                cat("categories has ", categories.size(), " values but series[", i,
                    "].values has ", count, "; each series must have one value per category."));
  }
  LODRA_TRY(check_categories(context, x_scale, categories,
                             "combine repeated categories and sum their heights within each "
                             "series."));
  for (std::size_t j = 0; j < series.size(); ++j) {
    LODRA_TRY(check_numbers(context, cat("series[", j, "].values"), "series", series[j].values,
                            y_scale.is_log(), "use NaN to omit that height."));
  }
  // Grouped bars stop here; only stacks need their sums bounded.
  if (!stacked) return {};
  for (std::size_t k = 0; k < categories.size(); ++k) {
    StackSums sums = stack_sums(series, k);
    // The positive total is tested first and reported when it is beyond the bound; otherwise the
    // negative total is tested. Example: 1e300 and 1e300 stack to 2e300 and are refused; -1e300
    // and -1e300 give -2e300 and are refused the same way.
    double sum = sums.positive > kMaxMagnitude ? sums.positive : sums.negative;
    if (std::fabs(sum) <= kMaxMagnitude) continue;
    return fail(ErrorKind::Data, context, "series", "",
                cat("the values of categories[", k, "] (", quoted(categories[k]),
                    ") stack to ", display_number(sum),
                    "; each stack must stay within 1e300 on both sides of 0."));
  }
  return {};
}

Status check_stacked_area(std::string_view context, const Scale& x_scale, const Scale& y_scale,
                          const SharedFloats& x, std::span<const Series> series) {
  if (x_scale.is_category()) return numeric_x_only(context, "stacked areas");
  if (series.empty()) {
    return fail(ErrorKind::Data, context, "series", "",
                "series is empty; pass at least one Series.");
  }
  for (std::size_t i = 0; i < series.size(); ++i) {
    std::size_t count = series[i].values->size();
    if (count == x->size()) continue;
    return fail(ErrorKind::Data, context, "series", "",
                cat("series[", i, "].values has ", count, " values; x has ", x->size(), "."));
  }
  constexpr std::string_view hint = "use NaN to leave a gap in the area.";
  LODRA_TRY(check_numbers(context, "x", "x", x, x_scale.is_log(), hint));
  for (std::size_t i = 0; i < series.size(); ++i) {
    std::span<const double> values = *series[i].values;
    std::size_t negative = 0;
    // Scans for the first finite negative value; -inf and NaN do not stop it. Only the values
    // before it go through check_numbers, so a negative value gets the stacked-area message.
    // Example: 1, NaN, -2 stops at index 2, checks 1 and NaN, then refuses index 2.
    while (negative < values.size() && !(values[negative] < 0.0 && std::isfinite(values[negative])))
      ++negative;
    std::string name = cat("series[", i, "].values");
    LODRA_TRY(check_numbers(context, name, "series", values.first(negative), y_scale.is_log(),
                            hint));
    if (negative == values.size()) continue;
    return fail(ErrorKind::Data, context, "series", "use stacked_bar for values with mixed signs.",
                cat(name, "[", negative, "] is ", display_number(values[negative]),
                    "; stacked areas need values of at least 0."));
  }
  // Sorting is checked only after every series has passed, so number errors are reported first.
  LODRA_TRY(check_sorted(context, *x, "stacked_area"));
  // Sums are bounded only at positions where x and every series hold numbers. All values are at
  // least 0 here, so only the positive total can grow: 6e299 and 5e299 stack to 1.1e300 and are
  // refused.
  for (std::size_t j = 0; j < x->size(); ++j) {
    if (std::isnan((*x)[j])) continue;
    bool gap = false;
    for (const Series& s : series) gap = gap || std::isnan((*s.values)[j]);
    if (gap) continue;
    double sum = stack_sums(series, j).positive;
    if (sum <= kMaxMagnitude) continue;
    return fail(ErrorKind::Data, context, "series", "",
                cat("the values at x[", j, "] stack to ", display_number(sum),
                    "; each stack must not exceed 1e300."));
  }
  return {};
}

namespace {

// Serves both hist, where bins is given, and hist_counts, where the bin count is the length of
// counts; the parameter picks the wording.
Status check_bin_count(std::string_view context, std::string_view parameter, std::int64_t bins) {
  if (bins >= 1 && bins <= kMaxBins) return {};
  return fail(ErrorKind::Style, context, parameter, bins < 1 ? "use at least one bin." : "",
              cat(parameter == "bins" ? "bins is " : "counts holds ", bins,
                  "; bins must be between 1 and ", kMaxBins, "."));
}

Status check_hist_axis(std::string_view context, std::string_view values, const Scale& x_scale) {
  constexpr std::string_view hint = "pass x=Scale.linear() to Figure.add_axes().";
  if (x_scale.is_log()) {
    return fail(ErrorKind::Usage, context, "", hint,
                "the x axis is a log axis, which histograms do not support; use a linear x axis.");
  }
  if (x_scale.is_category()) {
    return fail(ErrorKind::Data, context, "", hint,
                cat(values, " holds numbers but the x axis is a category axis; use a linear x "
                            "axis."));
  }
  return {};
}

}  // namespace

Result<std::uint32_t> check_hist(std::string_view context, const Scale& x_scale,
                                 const SharedFloats& values, std::int64_t bins) {
  LODRA_TRY(check_bin_count(context, "bins", bins));
  LODRA_TRY(check_hist_axis(context, "values", x_scale));
  // Values are checked as linear numbers, matching the refusal of a log x axis just above.
  LODRA_TRY(check_numbers(context, "values", "values", values, false,
                          "a histogram ignores NaN, so use it to leave a value out."));
  // bins is already within 1..kMaxBins after check_bin_count.
  return static_cast<std::uint32_t>(bins);
}

Status check_hist_counts(std::string_view context, const Scale& x_scale,
                         std::span<const double> counts, double low, double high) {
  // An empty counts list, or one longer than kMaxBins, is refused as a bin count.
  LODRA_TRY(check_bin_count(context, "counts", static_cast<std::int64_t>(counts.size())));
  LODRA_TRY(check_hist_axis(context, "counts", x_scale));
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const double count = counts[i];
    // NaN fails every comparison and is refused; 2.5 is refused because its floor is 2; 3.0
    // passes.
    if (count >= 0.0 && count <= kMostExactCount && std::floor(count) == count) continue;
    return fail(ErrorKind::Data, context, "counts", "",
                cat("counts[", i, "] is ", display_number(count),
                    "; counts must be whole numbers from 0 to 2**53."));
  }
  // low below high is not enough on its own: is_degenerate with a linear kind also refuses ends
  // too close together. For example, low 0 and high 10 pass, while low 3 and high 3 fail.
  const bool finite = std::isfinite(low) && std::isfinite(high) &&
                      std::fabs(low) <= kMaxMagnitude && std::fabs(high) <= kMaxMagnitude;
  if (finite && low < high && !is_degenerate(ContinuousKind::Linear, low, high)) return {};
  return fail(ErrorKind::Data, context, "low",
              "widen a narrow range around its middle, as Axes.hist() does.",
              cat("low is ", display_number(low), " and high is ", display_number(high),
                  "; the bins need finite edges, low below high, at least 1e-10 of their "
                  "magnitude apart."));
}

Status check_box_groups(std::string_view context, std::string_view noun, const Scale& x_scale,
                        const Scale& y_scale, std::span<const std::string> categories,
                        const SampleGroups& groups) {
  // The axis kind is checked before the counts, so a box plot on a numeric axis is refused on that
  // ground even when its lists do not match.
  LODRA_TRY(check_category_axis(context, noun, x_scale));
  LODRA_TRY(check_group_count(context, "groups", "groups", groups.size(), categories.size()));
  LODRA_TRY(check_categories(context, x_scale, categories, kRepeatedSamplesHint));
  return check_group_values(context, "groups", "groups", y_scale.is_log(), groups);
}

Status check_distributions(std::string_view context, std::string_view noun, const Scale& x_scale,
                           const Scale& y_scale, std::span<const std::string> categories,
                           std::span<const Distribution> distributions) {
  LODRA_TRY(check_category_axis(context, noun, x_scale));
  // Order of checks: axis kind, a non-empty list, the group count of each distribution, category
  // names, then every sample.
  if (distributions.empty()) {
    return fail(ErrorKind::Data, context, "distributions", "",
                "distributions is empty; pass at least one Distribution.");
  }
  for (std::size_t i = 0; i < distributions.size(); ++i) {
    LODRA_TRY(check_group_count(context, "distributions", cat("distributions[", i, "].groups"),
                                distributions[i].groups.size(), categories.size()));
  }
  LODRA_TRY(check_categories(context, x_scale, categories, kRepeatedSamplesHint));
  for (std::size_t j = 0; j < distributions.size(); ++j) {
    LODRA_TRY(check_group_values(context, cat("distributions[", j, "].groups"), "distributions",
                                 y_scale.is_log(), distributions[j].groups));
  }
  return {};
}

Status check_y_error_bars(std::string_view context, const Scale& x_scale, const Scale& y_scale,
                          const AxisData& x, const SharedFloats& low, const SharedFloats& high) {
  // Along x, these bars take numbers or names, and check_x_data checks them against the scale;
  // x_error_bars below refuses a category axis outright.
  LODRA_TRY(check_limit_lengths(context, "x", x.size(), low, high));
  LODRA_TRY(check_x_data(context, x_scale, x, "use NaN to skip a bar."));
  return check_intervals(context, y_scale, low, high);
}

Status check_x_error_bars(std::string_view context, const Scale& x_scale, const Scale& y_scale,
                          const SharedFloats& y, const SharedFloats& low,
                          const SharedFloats& high) {
  if (x_scale.is_category()) {
    return fail(ErrorKind::Usage, context, "",
                "x_error_bars needs a numeric x axis; use y_error_bars on a category.",
                "this is a category axis; error bars along x apply to linear and log axes only.");
  }
  LODRA_TRY(check_limit_lengths(context, "y", y->size(), low, high));
  LODRA_TRY(check_numbers(context, "y", "y", y, y_scale.is_log(), "use NaN to skip a bar."));
  return check_intervals(context, x_scale, low, high);
}

Status check_reference_x(std::string_view context, const Scale& x_scale, const AxisValue& x,
                         std::string_view requirement) {
  // Null when x holds a category name.
  const double* number = std::get_if<double>(&x);
  if (x_scale.is_category()) {
    if (!number) return {};  // whether the name is a category is known only when drawing
    return fail(ErrorKind::Data, context, "x", kNeedsNumericXHint,
                "x holds a number but the x axis is a category axis; pass a category name.");
  }
  if (!number) {
    return fail(ErrorKind::Data, context, "x", kNeedsCategoryXHint,
                "x holds a category name but the x axis is not a category axis; pass a number.");
  }
  // A numeric reference on a numeric axis is judged by check_reference_value under the caller's
  // requirement text.
  return check_reference_value(context, "x", requirement, *number, x_scale.is_log());
}

}  // namespace lodra
