/*
 * Builds and applies a continuous colour scale. check validates the spec's own limits and centre;
 * make runs it, checks the data, fills missing limits from the finite values and defaults the
 * centre. fraction maps a clipped value to a palette position with the centre at 0.5, and color
 * turns that position into a palette entry.
 */
#include "scale/color_scale.h"

#include <algorithm>
#include <cmath>

namespace lodra {

namespace {

constexpr std::string_view kLimits = "limits";
constexpr std::string_view kValues = "values";

// An absent limit passes; only a given NaN or infinity fails.
Status check_finite(std::string_view context, std::string_view name, std::optional<double> value) {
  if (!value || std::isfinite(*value)) return {};
  return fail(ErrorKind::Style, context, kLimits, "give finite limits, or None for the data's.",
              cat(name, " is ", display_number(*value), "; colour limits must be finite."));
}

Status check_positive(std::string_view context, std::string_view name,
                      std::optional<double> value) {
  if (!value || *value > 0) return {};
  return fail(
      ErrorKind::Style, context, kLimits, "give positive limits, or a linear colour scale.",
      cat(name, " is ", display_number(*value), "; a log colour scale needs limits above 0."));
}

struct Extent {
  std::optional<double> low, high;
};

// Both ends stay absent when no value is finite, as for an empty span.
Extent finite_extent(std::span<const double> values) {
  Extent extent;
  for (double v : values) {
    if (!std::isfinite(v)) continue;
    if (!extent.low || v < *extent.low) extent.low = v;
    if (!extent.high || v > *extent.high) extent.high = v;
  }
  return extent;
}

}  // namespace

Status ColorScale::check(std::string_view context, const ColorScaleSpec& spec) {
  const ColorLimits& l = spec.limits;
  LODRA_TRY(check_finite(context, "the low limit", l.low));
  LODRA_TRY(check_finite(context, "the high limit", l.high));
  LODRA_TRY(check_finite(context, "the centre", l.center));
  if (l.low && l.high && !(*l.low < *l.high)) {
    return fail(ErrorKind::Style, context, kLimits, "give the limits as (low, high).",
                cat("limits are (", display_number(*l.low), ", ", display_number(*l.high),
                    "); the low limit must be below the high one."));
  }
  if (spec.mapping == ColorMapping::Log) {
    LODRA_TRY(check_positive(context, "the low limit", l.low));
    LODRA_TRY(check_positive(context, "the high limit", l.high));
    LODRA_TRY(check_positive(context, "the centre", l.center));
  }
  // The centre is checked only against the limits given; make repeats the check once missing
  // limits come from the data.
  const bool below = l.center && l.low && *l.center <= *l.low;
  const bool above = l.center && l.high && *l.center >= *l.high;
  if (below || above) {
    return fail(ErrorKind::Style, context, "center", "give a centre between the limits.",
                cat("the centre ", display_number(*l.center), " is not inside the limits."));
  }
  return {};
}

Result<ColorScale> ColorScale::make(std::string_view context, const ColorScaleSpec& spec,
                                    std::span<const double> values) {
  LODRA_TRY(check(context, spec));
  const bool log = spec.mapping == ColorMapping::Log;
  const Extent data = finite_extent(values);
  // Non-finite values are skipped, so only finite values at or below 0 fail here.
  if (log && data.low && *data.low <= 0) {
    return fail(ErrorKind::Data, context, kValues,
                "use a linear colour scale, or NaN for cells to leave empty.",
                cat("a value is ", display_number(*data.low),
                    "; a log colour scale shows only values above 0."));
  }
  const ColorLimits& given = spec.limits;
  if ((!given.low || !given.high) && !data.low) {
    return fail(ErrorKind::Data, context, kValues, "give some finite values, or both limits.",
                "no value is finite, so there is nothing to take the colour limits from.");
  }
  ColorScale scale;
  scale.spec_ = spec;
  // A given high below all data caps the low limit, and a given low above all data lifts the high,
  // so low never exceeds high; high 5 with data from 8 gives limits (5, 5).
  scale.low_ = given.low.value_or(std::min(*data.low, given.high.value_or(*data.low)));
  scale.high_ = given.high.value_or(std::max(*data.high, scale.low_));
  if (given.center && (*given.center <= scale.low_ || *given.center >= scale.high_)) {
    return fail(ErrorKind::Style, context, "center", "give a centre between the limits.",
                cat("the centre ", display_number(*given.center), " is not inside the limits (",
                    display_number(scale.low_), ", ", display_number(scale.high_), ")."));
  }
  // Halving before adding, and taking the roots separately, keeps the middle finite where the sum
  // or product of large limits would overflow.
  const double middle =
      log ? std::sqrt(scale.low_) * std::sqrt(scale.high_) : scale.low_ / 2 + scale.high_ / 2;
  scale.center_ = given.center.value_or(middle);
  return scale;
}

double ColorScale::mapped(double value) const {
  return spec_.mapping == ColorMapping::Log ? std::log(value) : value;
}

double ColorScale::fraction(double value) const {
  if (std::isnan(value)) return value;
  const double v = mapped(std::clamp(value, low_, high_));
  const double low = mapped(low_), high = mapped(high_), center = mapped(center_);
  // Equal limits (data of one value) put every value at the centre.
  if (!(high > low)) return 0.5;
  // Each side of the centre is stretched separately, low to centre onto 0 to 0.5 and centre to
  // high onto 0.5 to 1, so an off-middle centre bends the mapping.
  if (v <= center) return 0.5 * (v - low) / (center - low);
  return 0.5 + 0.5 * (v - center) / (high - center);
}

Rgba ColorScale::color(double value) const {
  const double f = fraction(value);
  if (std::isnan(f)) return {0, 0, 0, 0};
  // f lies in [0, 1], so rounding it times the last index picks an entry from the first to the
  // last.
  const auto index = static_cast<std::size_t>(std::lround(f * (kPaletteSteps - 1)));
  return palette_table(spec_.palette)[index];
}

}  // namespace lodra
