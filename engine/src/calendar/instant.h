// Instants on a time axis: whole microseconds since 1970-01-01 00:00 UTC, over the proleptic
// Gregorian years 1 to 9999.
//
// A 64-bit count of microseconds is exact over the whole range (about ±3e17 against a limit of
// 9.2e18). Mark data stay 64-bit floats holding the same count: integers up to 2^53 are exact, so
// every microsecond from 1685 to 2255 reads back unchanged, and the difference of two nearby
// instants (what a linear map computes) is exact there too; at the ends of the range a float
// still keeps the instant within 32 microseconds.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace lodra::calendar {

using Instant = std::int64_t;

inline constexpr Instant kMicrosecond = 1;
inline constexpr Instant kMillisecond = 1000 * kMicrosecond;
inline constexpr Instant kSecond = 1000 * kMillisecond;
inline constexpr Instant kMinute = 60 * kSecond;
inline constexpr Instant kHour = 60 * kMinute;
inline constexpr Instant kDay = 24 * kHour;
inline constexpr Instant kWeek = 7 * kDay;

// Midnight at the start of a civil date; the month may lie outside 1..12 and rolls the year.
constexpr Instant midnight(int year, int month, int day) {
  using namespace std::chrono;
  int months = year * 12 + (month - 1);
  int whole_years = months >= 0 ? months / 12 : (months - 11) / 12;
  year_month_day date{std::chrono::year(whole_years),
                      std::chrono::month(static_cast<unsigned>(months - whole_years * 12 + 1)),
                      std::chrono::day(static_cast<unsigned>(day))};
  return sys_days(date).time_since_epoch().count() * kDay;
}

// The first instant of year 1 and the first instant after year 9999.
inline constexpr Instant kEarliest = midnight(1, 1, 1);
inline constexpr Instant kEnd = midnight(10000, 1, 1);

// The largest multiple of `unit` at or below `t`, for a positive unit.
constexpr Instant floor_to(Instant t, Instant unit) {
  Instant quotient = t / unit;
  if (t % unit != 0 && t < 0) --quotient;
  return quotient * unit;
}

// An axis value (microseconds as a float) as the nearest instant; none when it is not a number
// or lies outside years 1 to 9999.
std::optional<Instant> instant_from_axis(double value);

inline double to_axis(Instant t) { return static_cast<double>(t); }

}  // namespace lodra::calendar
