/*
 * Converts microsecond instants to UTC calendar fields through the std::chrono date algorithms,
 * and gives month and weekday names.
 */
#include "calendar/civil_time.h"

#include <array>
#include <chrono>

namespace lodra::calendar {

CivilTime CivilTime::of(Instant t) {
  using namespace std::chrono;
  std::int64_t days = day_count(t);
  sys_days date{std::chrono::days(days)};
  year_month_day ymd(date);
  // day_count rounds down, so within is never negative: -1 microsecond reads as 1969-12-31
  // 23:59:59.999999.
  Instant within = t - days * kDay;
  // iso_encoding runs from 1 for Monday to 7 for Sunday, shifted down here to 0..6.
  return {.year = static_cast<int>(ymd.year()),
          .month = static_cast<int>(static_cast<unsigned>(ymd.month())),
          .day = static_cast<int>(static_cast<unsigned>(ymd.day())),
          .weekday = static_cast<int>(std::chrono::weekday(date).iso_encoding()) - 1,
          .hour = static_cast<int>(within / kHour),
          .minute = static_cast<int>(within % kHour / kMinute),
          .second = static_cast<int>(within % kMinute / kSecond),
          .microsecond = static_cast<int>(within % kSecond)};
}

std::string_view month_name(int month) {
  static constexpr std::array<std::string_view, 12> kNames = {
      "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // at() throws std::out_of_range for a month outside 1..12 instead of reading past the array.
  return kNames.at(static_cast<std::size_t>(month - 1));
}

std::string_view weekday_name(int weekday) {
  static constexpr std::array<std::string_view, 7> kNames = {"Mon", "Tue", "Wed", "Thu",
                                                             "Fri", "Sat", "Sun"};
  return kNames.at(static_cast<std::size_t>(weekday));
}

}  // namespace lodra::calendar
