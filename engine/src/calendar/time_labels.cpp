#include "calendar/time_labels.h"

#include <cstdint>
#include <string_view>

#include "calendar/civil_time.h"

namespace lodra::calendar {

namespace {

// What a label names, from the step's unit.
enum class Level : std::uint8_t { Year, Month, Week, Day, Clock, Seconds, Fraction };

// The coarsest field in which a tick differs from the one before it.
enum class Change : std::uint8_t { None, Second, Day, Month, Year };

Level level_of(StepUnit unit) {
  switch (unit) {
    case StepUnit::Microsecond:
      return Level::Fraction;
    case StepUnit::Second:
      return Level::Seconds;
    case StepUnit::Minute:
    case StepUnit::Hour:
      return Level::Clock;
    case StepUnit::Day:
      return Level::Day;
    case StepUnit::Week:
      return Level::Week;
    case StepUnit::Month:
      return Level::Month;
    case StepUnit::Year:
      return Level::Year;
  }
  return Level::Year;
}

Change change_between(Instant a, Instant b) {
  CivilTime x = CivilTime::of(a);
  CivilTime y = CivilTime::of(b);
  if (x.year != y.year) return Change::Year;
  if (x.month != y.month) return Change::Month;
  if (day_count(a) != day_count(b)) return Change::Day;
  if (floor_to(a, kSecond) != floor_to(b, kSecond)) return Change::Second;
  return Change::None;
}

void append_padded(std::string& out, int value, int digits) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < digits) out.append(digits - text.size(), '0');
  out += text;
}

// "Feb 3", then " 2025" with the year.
std::string month_day(const CivilTime& c, bool with_year) {
  std::string out(month_name(c.month));
  out += ' ';
  out += std::to_string(c.day);
  if (with_year) out += ' ' + std::to_string(c.year);
  return out;
}

// "Mon 3" within a month, "Feb 1" where the month changes, "Jan 1 2025" where the year does.
std::string day_label(const CivilTime& c, Change change) {
  if (change >= Change::Month) return month_day(c, change == Change::Year);
  std::string out(weekday_name(c.weekday));
  out += ' ';
  out += std::to_string(c.day);
  return out;
}

// "06:00" or "14:30:05"; after the date where the day changes, the date alone at midnight.
std::string clock_label(const CivilTime& c, Change change, bool seconds) {
  std::string clock;
  append_padded(clock, c.hour, 2);
  clock += ':';
  append_padded(clock, c.minute, 2);
  if (seconds) {
    clock += ':';
    append_padded(clock, c.second, 2);
  }
  if (change < Change::Day) return clock;
  std::string date = day_label(c, change);
  bool at_midnight = c.hour == 0 && c.minute == 0 && c.second == 0 && c.microsecond == 0;
  return at_midnight ? date : date + ' ' + clock;
}

// ".250" (or ".000250" for steps finer than a millisecond); the whole second where it changes.
std::string fraction_label(const CivilTime& c, Change change, bool micro_digits) {
  std::string fraction = ".";
  if (micro_digits) {
    append_padded(fraction, c.microsecond, 6);
  } else {
    append_padded(fraction, c.microsecond / 1000, 3);
  }
  if (change < Change::Second) return fraction;
  std::string whole = clock_label(c, change, true);
  return c.microsecond == 0 ? whole : whole + fraction;
}

std::string label(Level level, const CivilTime& c, Change change, bool micro_digits) {
  switch (level) {
    case Level::Year:
      return std::to_string(c.year);
    case Level::Month: {
      std::string out(month_name(c.month));
      if (change == Change::Year) out += ' ' + std::to_string(c.year);
      return out;
    }
    case Level::Week:
      return month_day(c, change == Change::Year);
    case Level::Day:
      return day_label(c, change);
    case Level::Clock:
      return clock_label(c, change, false);
    case Level::Seconds:
      return clock_label(c, change, true);
    case Level::Fraction:
      return fraction_label(c, change, micro_digits);
  }
  return {};
}

// The fields every tick shares, read from the first and last tick; nothing for year labels.
std::string shared_context(Level level, Instant first, Instant last) {
  Change spread = change_between(first, last);
  if (level == Level::Year || spread == Change::Year) return {};
  CivilTime c = CivilTime::of(first);
  std::string year = std::to_string(c.year);
  if (level == Level::Month || spread == Change::Month) return year;
  std::string month = std::string(month_name(c.month)) + ' ' + year;
  if (spread == Change::Day) return month;
  std::string day = month_day(c, true);
  if (spread == Change::Second) return day;
  std::string whole = day + ' ';
  append_padded(whole, c.hour, 2);
  whole += ':';
  append_padded(whole, c.minute, 2);
  whole += ':';
  append_padded(whole, c.second, 2);
  return whole;
}

}  // namespace

TimeLabels time_labels(std::span<const Instant> ticks, const CalendarStep& step) {
  TimeLabels out;
  if (ticks.empty()) return out;
  Level level = level_of(step.unit);
  bool micro_digits = step.unit == StepUnit::Microsecond && step.count % 1000 != 0;
  out.labels.reserve(ticks.size());
  // The first tick carries whatever changes across the axis; the rest what changes at them.
  out.labels.push_back(label(level, CivilTime::of(ticks.front()),
                             change_between(ticks.front(), ticks.back()), micro_digits));
  for (std::size_t i = 1; i < ticks.size(); ++i) {
    out.labels.push_back(label(level, CivilTime::of(ticks[i]),
                               change_between(ticks[i - 1], ticks[i]), micro_digits));
  }
  out.context = shared_context(level, ticks.front(), ticks.back());
  return out;
}

}  // namespace lodra::calendar
