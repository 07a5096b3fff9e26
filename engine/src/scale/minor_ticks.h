// Minor ticks: unlabelled ticks between the major ones of a continuous axis, on values as round
// as the major ticks' own. They lie inside the domain and never on a major tick.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "calendar/calendar_step.h"
#include "scale/continuous_scale.h"

namespace lodra::scale {

// Evenly spaced majors (`majors` increasing) split each step in fifths when a fifth of it is
// round (steps 1, 2.5 and 5 times a power of ten), else in halves (2 → 1, 4 → 2), and continue
// one major step beyond the outer majors. On a log scale, majors on consecutive powers of a
// whole base of 3 to 10 get the whole multiples between them (2..9 for base 10); majors on
// powers further apart get the powers they skip (none when they skip more than ten); majors
// holding fewer than two powers are taken as evenly spaced. Other majors get none.
std::vector<double> minor_values(const ContinuousScale& drawn, std::span<const double> majors);

// The calendar step that cuts a major time step into round parts: a year into quarters, a day
// into quarter days, an hour into quarter hours, 10 minutes into 2; none for one month (weeks
// do not divide it, and its days lie too close) nor for one microsecond.
std::optional<calendar::CalendarStep> minor_step(const calendar::CalendarStep& major);

// The boundaries of minor_step(major) inside the drawn time domain (instants as values) that
// no major tick holds.
std::vector<double> minor_instants(const ContinuousScale& drawn,
                                   const calendar::CalendarStep& major,
                                   std::span<const double> majors);

}  // namespace lodra::scale
