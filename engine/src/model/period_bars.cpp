// The periods of bars on a time axis.
#include <algorithm>
#include <cmath>
#include <ranges>
#include <vector>

#include "calendar/calendar_step.h"
#include "model/marks.h"
#include "model/validation.h"

namespace lodra {

namespace {

using calendar::CalendarStep;
using calendar::Instant;

constexpr std::string_view kGapHint = "use NaN to leave a bar out.";

// The instants of `x`, sorted, without NaN; refused when one lies outside years 1 to 9999.
Result<std::vector<Instant>> sorted_instants(std::string_view context, const SharedFloats& x) {
  std::vector<Instant> instants;
  instants.reserve(x->size());
  for (std::size_t i = 0; i < x->size(); ++i) {
    double value = (*x)[i];
    if (std::isnan(value)) continue;
    std::optional<Instant> t = calendar::instant_from_axis(value);
    if (!t) {
      return fail(ErrorKind::Data, context, "x", "pass dates in years 1 to 9999.",
                  cat("x[", i, "] is ", display_number(value),
                      "; instants on a time axis lie in years 1 to 9999."));
    }
    instants.push_back(*t);
  }
  std::ranges::sort(instants);
  return instants;
}

// Whether every instant lies on a boundary of `step` and each period ends by the next instant.
bool tiles(const CalendarStep& step, std::span<const Instant> sorted) {
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    if (step.floor(sorted[i]) != sorted[i]) return false;
    if (i + 1 < sorted.size() && sorted[i + 1] != sorted[i] &&
        step.next(sorted[i]) > sorted[i + 1]) {
      return false;
    }
  }
  return true;
}

// The coarsest step that tiles the instants; a lone instant takes steps of one unit only, so
// that a single date stands on its year, month or day, not on a decade it happens to start.
CalendarStep period_step(std::span<const Instant> sorted) {
  bool lone = std::ranges::adjacent_find(sorted, std::ranges::not_equal_to{}) == sorted.end();
  for (const CalendarStep& step : calendar::calendar_steps() | std::views::reverse) {
    if (lone && step.count != 1) continue;
    if (tiles(step, sorted)) return step;
  }
  return calendar::calendar_steps().front();  // one microsecond tiles any set of instants
}

// The end of the period of each start: NaN where the start is NaN.
std::vector<double> period_ends(std::span<const double> starts, const CalendarStep& step) {
  std::vector<double> ends(starts.size());
  std::ranges::transform(starts, ends.begin(), [&](double start) {
    std::optional<Instant> t = calendar::instant_from_axis(start);
    return t ? calendar::to_axis(step.next(*t)) : std::nan("");
  });
  return ends;
}

std::vector<double> ends_after(std::span<const double> starts, double duration) {
  std::vector<double> ends(starts.size());
  std::ranges::transform(starts, ends.begin(), [&](double start) { return start + duration; });
  return ends;
}

}  // namespace

Result<PeriodBarMark> PeriodBarMark::make(std::string_view context, const Scale& x_scale,
                                          const Scale& y_scale, SharedFloats x,
                                          SharedFloats heights, std::optional<double> duration,
                                          FilledStyle style) {
  if (!x_scale.is_time()) {
    return fail(ErrorKind::Usage, context, "x", "use Scale.time() for the x axis.",
                cat("the x axis is ", x_scale.name(), "; bars over periods need a time axis."));
  }
  if (x->size() != heights->size()) {
    return fail(ErrorKind::Data, context, "heights", "pass one height per date.",
                cat("x has ", x->size(), " values but heights has ", heights->size(), "."));
  }
  constexpr double kLongest = static_cast<double>(calendar::kEnd - calendar::kEarliest);
  if (duration && !(*duration > 0 && *duration <= kLongest)) {
    return fail(ErrorKind::Data, context, "width", "pass a positive duration.",
                cat("width is ", display_number(*duration),
                    " microseconds; it must be above 0 and within the calendar."));
  }
  LODRA_TRY(check_numbers(context, "heights", "heights", heights, y_scale.is_log(), kGapHint));
  LODRA_TRY_ASSIGN(std::vector<Instant> sorted, sorted_instants(context, x));
  std::vector<double> ends = duration ? ends_after(*x, *duration)
                                      : period_ends(*x, period_step(sorted));
  return PeriodBarMark{std::move(x), share_floats(std::move(ends)), std::move(heights),
                       std::move(style)};
}

}  // namespace lodra
