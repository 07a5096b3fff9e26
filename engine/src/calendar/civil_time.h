// The civil (UTC, proleptic Gregorian) reading of an instant, and the English names of months
// and weekdays.
#pragma once

#include <cstdint>
#include <string_view>

#include "calendar/instant.h"

namespace lodra::calendar {

struct CivilTime {
  int year = 1970;
  int month = 1;    // 1..12
  int day = 1;      // 1..31
  int weekday = 0;  // 0 Monday .. 6 Sunday
  int hour = 0;
  int minute = 0;
  int second = 0;
  int microsecond = 0;

  static CivilTime of(Instant t);

  // Months counted from January of year 0: changes exactly when the month does.
  std::int64_t month_count() const { return std::int64_t{year} * 12 + (month - 1); }
};

// Days since the epoch, rounded down: changes exactly when the date does.
inline std::int64_t day_count(Instant t) { return floor_to(t, kDay) / kDay; }

// "Jan" .. "Dec" for 1..12.
std::string_view month_name(int month);
// "Mon" .. "Sun" for 0..6.
std::string_view weekday_name(int weekday);

}  // namespace lodra::calendar
