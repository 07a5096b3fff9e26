// Ticks of a time axis: calendar steps scored for plainness, coverage and density as nice
// numeric steps are, the best whose labels the judge finds fitting, and the domain widened to
// the chosen step's boundaries where a numeric axis would round out to nice numbers.
#pragma once

#include <cstdint>
#include <string>

#include "calendar/calendar_step.h"
#include "calendar/instant.h"
#include "scale/axis_fit.h"
#include "scale/continuous_scale.h"
#include "scale/tick.h"
#include "scale/tick_judge.h"

namespace lodra {

enum class TimeRounding : std::uint8_t {
  Exact,  // the domain stays as given; ticks fall inside it
  Widen,  // the domain grows to the boundaries of the chosen step around it
};

struct TimeAxisFit {
  ContinuousScale drawn;        // padded; linear in microseconds since the epoch
  ContinuousScale tick_domain;  // before padding
  AutoTicks ticks;              // listed: calendar steps are not all the same length
  std::string context;          // what every label leaves out, written once
  calendar::CalendarStep step;
};

// The domain [low, high] (low < high, both within years 1 to 9999) with its ticks for about
// `target` of them.
TimeAxisFit fit_time_axis(calendar::Instant low, calendar::Instant high, int target,
                          TimeRounding rounding, Padding padding, const TickJudge& judge);

}  // namespace lodra
