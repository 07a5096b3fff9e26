// Concise labels for the ticks of a time axis: each tick names the unit of the step ("Feb",
// "Mon 3", "06:00", "14:30:05", ".250"), the larger unit is written where it changes
// ("Jan 2025", "Tue 4" at midnight), and the part every tick shares is given once as context.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "calendar/calendar_step.h"
#include "calendar/instant.h"

namespace lodra::calendar {

struct TimeLabels {
  std::vector<std::string> labels;  // one per tick, in order
  // What every tick shares, written once ("2024", "Mar 2024", "Mar 3 2024"); empty when the
  // ticks share nothing the labels leave out.
  std::string context;
};

// Labels of increasing ticks that lie on boundaries of `step`.
TimeLabels time_labels(std::span<const Instant> ticks, const CalendarStep& step);

}  // namespace lodra::calendar
