/*
 * Holds the table of tick steps a time axis can use, and the arithmetic that finds their
 * boundaries. Fixed-length units round plain microsecond counts. Weeks round from a Monday anchor,
 * and months and years round in civil terms through CivilTime and midnight. ceil is floor plus,
 * when needed, one next.
 */
#include "calendar/calendar_step.h"

#include <array>

#include "calendar/civil_time.h"

namespace lodra::calendar {

namespace {

// 1970-01-05, the first Monday after the epoch: weeks start on Mondays.
constexpr Instant kMondayAnchor = 4 * kDay;
// The Gregorian mean year, used only for the nominal length of months and years.
constexpr double kMeanYear = 365.2425 * kDay;

// The length of one unit, for units of fixed length.
constexpr Instant fixed_length(StepUnit unit) {
  // Month and Year have no fixed length and return 0. floor, next and nominal handle them before
  // reaching this.
  switch (unit) {
    case StepUnit::Microsecond:
      return kMicrosecond;
    case StepUnit::Second:
      return kSecond;
    case StepUnit::Minute:
      return kMinute;
    case StepUnit::Hour:
      return kHour;
    case StepUnit::Day:
      return kDay;
    case StepUnit::Week:
      return kWeek;
    case StepUnit::Month:
    case StepUnit::Year:
      return 0;
  }
  return 0;
}

// 55 is exactly the number of steps added: 18 microsecond, 12 second and minute, 5 hour, 2 day, 1
// week, 5 month and 12 year steps. An unfilled slot would keep the default one-day step and break
// the shortest-first order.
constexpr auto kSteps = [] {
  using enum StepUnit;
  std::array<CalendarStep, 55> steps{};
  std::size_t n = 0;
  // 1, 2 and 5 times a power of ten: microseconds below a second, years above one.
  auto decades = [&](StepUnit unit, int first, int last) {
    for (int power = first; power <= last; power *= 10) {
      steps[n++] = {unit, power, 0};
      steps[n++] = {unit, 2 * power, 2};
      steps[n++] = {unit, 5 * power, 1};
    }
  };
  auto add = [&](StepUnit unit, int count, int rank) { steps[n++] = {unit, count, rank}; };
  decades(Microsecond, 1, 100000);
  for (StepUnit unit : {Second, Minute}) {
    add(unit, 1, 0), add(unit, 2, 2), add(unit, 5, 1), add(unit, 10, 1), add(unit, 15, 2),
        add(unit, 30, 1);
  }
  add(Hour, 1, 0), add(Hour, 2, 2), add(Hour, 3, 2), add(Hour, 6, 1), add(Hour, 12, 1);
  add(Day, 1, 0), add(Day, 2, 2), add(Week, 1, 1);
  add(Month, 1, 0), add(Month, 2, 2), add(Month, 3, 1), add(Month, 4, 3), add(Month, 6, 1);
  decades(Year, 1, 1000);
  return steps;
}();

}  // namespace

Instant CalendarStep::floor(Instant t) const {
  switch (unit) {
    case StepUnit::Week:
      return kMondayAnchor + floor_to(t - kMondayAnchor, kWeek);
    case StepUnit::Month: {
      // With count 3, a time in May 2024 has month count 24292, which floors to 24291, April 2024.
      // Since 12 is a multiple of every month count in the table, ticks restart each January.
      std::int64_t months = floor_to(CivilTime::of(t).month_count(), count);
      return midnight(0, static_cast<int>(months) + 1, 1);
    }
    case StepUnit::Year:
      return midnight(static_cast<int>(floor_to(CivilTime::of(t).year, count)), 1, 1);
    default:
      return floor_to(t, fixed_length(unit) * count);
  }
}

Instant CalendarStep::next(Instant boundary) const {
  switch (unit) {
    case StepUnit::Month: {
      CivilTime civil = CivilTime::of(boundary);
      return midnight(civil.year, civil.month + count, 1);
    }
    case StepUnit::Year:
      return midnight(CivilTime::of(boundary).year + count, 1, 1);
    default:
      return boundary + fixed_length(unit) * count;
  }
}

Instant CalendarStep::ceil(Instant t) const {
  Instant below = floor(t);
  // A time already on a boundary is its own ceiling; any other time goes one step past its floor.
  return below == t ? t : next(below);
}

double CalendarStep::nominal() const {
  switch (unit) {
    case StepUnit::Month:
      // One month is a twelfth of the mean year, about 30.44 days, in microseconds like the other
      // cases.
      return count * kMeanYear / 12;
    case StepUnit::Year:
      return count * kMeanYear;
    default:
      return static_cast<double>(fixed_length(unit) * count);
  }
}

std::span<const CalendarStep> calendar_steps() { return kSteps; }

}  // namespace lodra::calendar
