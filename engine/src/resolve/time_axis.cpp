#include "resolve/time_axis.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <vector>

#include "calendar/calendar_step.h"
#include "scale/minor_ticks.h"
#include "scale/time_ticks.h"

namespace lodra::resolve {

namespace {

using calendar::Instant;

// A value as the nearest instant within years 1 to 9999; NaN reads as the epoch.
Instant clamped_instant(double value) {
  if (std::isnan(value)) return 0;
  double within = std::clamp(std::round(value), calendar::to_axis(calendar::kEarliest),
                             calendar::to_axis(calendar::kEnd));
  return static_cast<Instant>(within);
}

// A domain at least a microsecond wide: a single instant is shown with the day around it.
std::pair<Instant, Instant> widened(Instant low, Instant high) {
  if (low < high) return {low, high};
  Instant from = std::max(low - calendar::kDay, calendar::kEarliest);
  Instant to = std::min(high + calendar::kDay, calendar::kEnd);
  return {from, to};
}

FittedAxis fitted(const TimeAxisFit& fit, const ContinuousScale& drawn) {
  const std::vector<double> majors = fit.ticks.values();
  return {drawn, positioned(fit.ticks.ticks, drawn), fit.tick_domain.low, fit.context,
          positioned(scale::minor_instants(drawn, fit.step, majors), drawn)};
}

}  // namespace

FittedAxis time_axis(const ContinuousAxisInputs& axis, std::optional<DataRange> range,
                     Rounding rounding, Padding padding, const TickJudge& judge) {
  if (axis.limits) {
    auto [low, high] = widened(clamped_instant(axis.limits->low),
                               clamped_instant(axis.limits->high));
    TimeAxisFit fit =
        fit_time_axis(low, high, axis.target, TimeRounding::Exact, Padding::NoPad, judge);
    return fitted(fit, *axis.limits);
  }
  // Without data, the first day of the epoch.
  DataRange data = range.value_or(DataRange{0, calendar::to_axis(calendar::kDay)});
  Instant first = clamped_instant(data.low);
  Instant last = clamped_instant(data.high);
  // A single instant is rounded out like scattered data; no data keeps the epoch's day.
  bool exact = !range || (rounding == Rounding::Exact && first < last);
  auto [low, high] = widened(first, last);
  TimeAxisFit fit = fit_time_axis(low, high, axis.target,
                                  exact ? TimeRounding::Exact : TimeRounding::Widen,
                                  exact ? Padding::NoPad : padding, judge);
  return fitted(fit, fit.drawn);
}

calendar::TimeLabels given_time_labels(std::span<const double> positions) {
  std::vector<Instant> ticks(positions.size());
  std::ranges::transform(positions, ticks.begin(), clamped_instant);
  auto on_boundaries = [&](const calendar::CalendarStep& step) {
    return std::ranges::all_of(ticks, [&](Instant t) { return step.floor(t) == t; });
  };
  std::span<const calendar::CalendarStep> steps = calendar::calendar_steps();
  auto coarsest = std::ranges::find_if(steps | std::views::reverse, on_boundaries);
  // Every instant lies on a microsecond boundary, so the search always finds a step.
  return calendar::time_labels(ticks, *coarsest);
}

}  // namespace lodra::resolve
