/*
 * Computes the drawn domain, the labelled major ticks and the minor ticks of a continuous axis.
 * continuous sends axes with explicit ticks to with_explicit_ticks, other time axes to time_axis,
 * and the rest to automatic. automatic uses the limits (or the default domain), the exact data
 * extent, or a fitted and padded domain, depending on the rounding. The resulting tick values are
 * then relabelled by the axis format and mapped to normalized positions through DomainPlace.
 * Values with no finite position, such as non-positive values on a log axis, are dropped.
 */
#include "resolve/continuous_axis.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "scale/log_math.h"
#include "resolve/time_axis.h"
#include "scale/minor_ticks.h"
#include "scale/tick_labels.h"

namespace lodra::resolve {

namespace {

// The context that from_extent reports under when it rejects a range.
constexpr std::string_view kContext = "Figure.to_scene()";

// A value's normalized position on a domain: (v − low) / (high − low) in the scale's terms;
// NaN when it has none.
class DomainPlace {
 public:
  explicit DomainPlace(const ContinuousScale& drawn)
      : drawn_(drawn),
        whole_(drawn.is_log() ? log_offset(drawn.high, drawn.low) : drawn.high - drawn.low) {}

  double operator()(double v) const {
    // Linear example: with low 0 and high 10, v = 2.5 maps to 0.25.
    if (!drawn_.is_log()) return (v - drawn_.low) / whole_;
    // A non-positive value has no place on a log scale; the NaN makes positioned drop it.
    if (v <= 0) return std::numeric_limits<double>::quiet_NaN();
    return log_offset(v, drawn_.low) / whole_;
  }

 private:
  // Holds a reference, so a DomainPlace must not outlive the scale it was built from; here it is
  // only used locally.
  const ContinuousScale& drawn_;
  double whole_;
};

ContinuousScale default_domain(const ContinuousAxisInputs& axis) {
  return ContinuousScale::default_domain(axis.kind, axis.base);
}

// Data that bypassed validation falls back to the default domain.
ContinuousScale domain_of(const ContinuousAxisInputs& axis, DataRange range) {
  return ContinuousScale::from_extent(axis.kind, range, kContext, axis.base)
      .value_or(default_domain(axis));
}

// Minor ticks are derived from the major tick values on the same drawn domain.
FittedAxis laid_out(const ContinuousScale& drawn, const AutoTicks& ticks, double floor) {
  const std::vector<double> values = ticks.values();
  return {drawn, positioned(ticks.ticks, drawn), floor, {},
          positioned(scale::minor_values(drawn, values), drawn)};
}

FittedAxis automatic(const ContinuousAxisInputs& axis, std::optional<DataRange> range,
                     Rounding rounding, Padding padding, const TickJudge& judge) {
  ContinuousScale drawn = axis.limits ? *axis.limits : default_domain(axis);
  AutoTicks chosen;
  double floor = drawn.low;
  // Limits, or the absence of data, fix the domain; the data range is not used at all.
  if (axis.limits || !range) {
    chosen = drawn.auto_ticks(axis.target, judge);
  } else if (ContinuousScale scale = domain_of(axis, *range); rounding == Rounding::Exact) {
    drawn = scale;
    floor = scale.low;
    chosen = scale.auto_ticks(axis.target, judge);
  } else {
    FinishOptions options;
    // With NiceBelowData the data's lower end becomes the reference, so a step can be placed below
    // the data.
    if (rounding == Rounding::NiceBelowData) options.reference = range->low;
    // A degenerate range is fitted without padding, whatever padding was asked for.
    options.padding =
        is_degenerate(axis.kind, range->low, range->high) ? Padding::NoPad : padding;
    FittedScale fit = scale.fitted(axis.target, options, judge);
    drawn = fit.drawn;
    // floor is the unpadded low of the tick domain, while drawn carries the padding.
    floor = fit.tick_domain.low;
    chosen = std::move(fit.ticks);
  }
  // Relabelling by the axis format is done after all three branches, so every automatic tick set
  // gets the same formatting.
  return laid_out(drawn, scale::relabel(axis.format, std::move(chosen), judge.superscript_minus()),
                  floor);
}

// Without limits, explicit ticks are drawn over the data and every position, padded unless
// fitted exactly.
FittedAxis enclosing_domain(const ContinuousAxisInputs& axis, std::optional<DataRange> range,
                            Rounding rounding, Padding padding) {
  // The domain has to hold both the data and every finite explicit position.
  std::optional<DataRange> enclosed = enclosing(range, axis.explicit_ticks->positions);
  // With neither data nor a finite position, the default domain is used with no ticks;
  // with_explicit_ticks then finds none inside it.
  if (!enclosed) return {default_domain(axis), {}, default_domain(axis).low};
  bool rounds = rounding != Rounding::Exact;
  // On a rounded linear axis, PadKeepZero stretches the range to reach zero: 3..8 becomes 0..8,
  // and −5..−2 becomes −5..0.
  if (rounds && axis.kind == ContinuousKind::Linear && padding == Padding::PadKeepZero) {
    enclosed->low = std::min(enclosed->low, 0.0);
    enclosed->high = std::max(enclosed->high, 0.0);
  }
  ContinuousScale scale = domain_of(axis, *enclosed);
  // An Exact fit, or a degenerate range, is drawn unpadded.
  if (!rounds || is_degenerate(axis.kind, enclosed->low, enclosed->high)) {
    return {scale, {}, scale.low};
  }
  // Any padding mode other than PadKeepZero, NoPad included, pads both ends here.
  Padding mode = padding == Padding::PadKeepZero ? Padding::PadKeepZero : Padding::PadBoth;
  // floor stays the unpadded low, as in automatic.
  return {padded(scale, mode), {}, scale.low};
}

FittedAxis with_explicit_ticks(const ContinuousAxisInputs& axis, std::optional<DataRange> range,
                               Rounding rounding, Padding padding, const TickJudge& judge) {
  // Limits are taken as they are, with their own low as the floor.
  FittedAxis fit = axis.limits ? FittedAxis{*axis.limits, {}, axis.limits->low}
                               : enclosing_domain(axis, range, rounding, padding);
  const ContinuousScale& drawn = fit.drawn;
  const ExplicitTicks& given = *axis.explicit_ticks;
  bool labelled = !given.labels.empty();
  // Labels, when given, pair with positions by index.
  assert(!labelled || given.labels.size() == given.positions.size());
  std::vector<double> values;
  std::vector<std::string> labels;
  for (std::size_t i = 0; i < given.positions.size(); ++i) {
    double p = given.positions[i];
    // Positions outside the drawn domain are skipped together with their labels, which keeps the
    // pairs aligned. A NaN position fails both comparisons and is skipped as well.
    if (!(drawn.low <= p && p <= drawn.high)) continue;
    values.push_back(p);
    if (labelled) labels.push_back(given.labels[i]);
  }
  AutoTicks chosen;
  if (labelled) {
    chosen = AutoTicks::listed(pair(values, std::move(labels)));
  } else if (axis.time) {
    calendar::TimeLabels named = given_time_labels(values);
    chosen = AutoTicks::listed(pair(values, std::move(named.labels)));
    // The calendar context left out of every label is stored once on the axis.
    fit.context = std::move(named.context);
  } else {
    // Log axes format their values with format_values and linear axes with format_given; only
    // these unlabelled ticks are passed through the axis format.
    labels = drawn.is_log() ? scale::format_values(values) : scale::format_given(values);
    chosen = scale::relabel(axis.format, AutoTicks::listed(pair(values, std::move(labels))),
                            judge.superscript_minus());
  }
  fit.ticks = positioned(chosen.ticks, drawn);
  // Explicit ticks on a time axis carry no calendar step to cut.
  if (!axis.time) fit.minor_ticks = positioned(scale::minor_values(drawn, values), drawn);
  return fit;
}

}  // namespace

FittedAxis continuous(const ContinuousAxisInputs& axis, std::optional<DataRange> range,
                      Rounding rounding, Padding padding, const TickJudge& judge) {
  if (axis.explicit_ticks) return with_explicit_ticks(axis, range, rounding, padding, judge);
  if (axis.time) return time_axis(axis, range, rounding, padding, judge);
  return automatic(axis, range, rounding, padding, judge);
}

std::vector<AxisTick> positioned(std::span<const Tick> ticks, const ContinuousScale& drawn) {
  const DomainPlace place(drawn);
  std::vector<AxisTick> out;
  out.reserve(ticks.size());
  for (const Tick& tick : ticks) {
    if (double position = place(tick.value); std::isfinite(position)) {
      out.push_back({tick.label, position});
    }
  }
  return out;
}

std::vector<NormalizedPos> positioned(std::span<const double> values,
                                      const ContinuousScale& drawn) {
  const DomainPlace place(drawn);
  std::vector<NormalizedPos> out;
  out.reserve(values.size());
  for (double v : values) {
    // The position is computed once and kept only when it is finite.
    if (double position = place(v); std::isfinite(position)) out.push_back(position);
  }
  return out;
}

std::optional<DataRange> enclosing(std::optional<DataRange> range,
                                   std::span<const double> positions) {
  std::optional<DataRange> out = range;
  for (double p : positions) {
    // Non-finite positions neither start nor widen the range.
    if (!std::isfinite(p)) continue;
    if (!out) {
      // With no data range, the first finite position starts the range.
      out = DataRange{p, p};
    } else {
      out->low = std::min(out->low, p);
      out->high = std::max(out->high, p);
    }
  }
  return out;
}

}  // namespace lodra::resolve
