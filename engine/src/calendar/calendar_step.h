// The distances between neighbouring ticks of a time axis: whole numbers of a calendar unit,
// with ticks on the unit's boundaries (round seconds, hours, Mondays, first days of months...).
#pragma once

#include <cstdint>
#include <span>

#include "calendar/instant.h"

namespace lodra::calendar {

enum class StepUnit : std::uint8_t { Microsecond, Second, Minute, Hour, Day, Week, Month, Year };

struct CalendarStep {
  StepUnit unit = StepUnit::Day;
  int count = 1;
  // How plain the step reads (0 plainest, 1 for 5 or 30 units, 2 for 2 or 15, 3 for 4 months);
  // it counts against the step in the tick search, as the nice-step order does on numbers.
  int rank = 0;

  // The latest tick boundary at or before `t`, and the earliest at or after it.
  Instant floor(Instant t) const;
  Instant ceil(Instant t) const;
  // The boundary one step after `boundary`.
  Instant next(Instant boundary) const;
  // The mean length of the step in microseconds.
  double nominal() const;

  friend bool operator==(const CalendarStep&, const CalendarStep&) = default;
};

// Every step, from one microsecond up to 5000 years, shortest first.
std::span<const CalendarStep> calendar_steps();

}  // namespace lodra::calendar
