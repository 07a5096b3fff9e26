/*
 * Checks `time_labels`, which turns a run of tick instants and their `CalendarStep` into one label
 * per tick plus a context string. Each label names the step's own unit and adds a larger unit only
 * on the first tick or where that unit changes. Anything shared by all ticks moves into the
 * context, which is empty when it differs across the axis.
 */
#include "calendar/time_labels.h"

#include <gtest/gtest.h>

#include "calendar/civil_time.h"

namespace lodra::calendar {
namespace {

using enum StepUnit;
using Labels = std::vector<std::string>;

// `count` ticks `step` apart from `first`.
std::vector<Instant> ticks_from(Instant first, const CalendarStep& step, int count) {
  // Each tick comes from `step.next` on the one before, so months and years keep their calendar
  // lengths rather than a fixed span.
  std::vector<Instant> ticks{first};
  while (static_cast<int>(ticks.size()) < count) ticks.push_back(step.next(ticks.back()));
  return ticks;
}

// Consider five months from November 2024. The year changes within the axis, so the context is
// empty and the year is written on the first tick ("Nov 2024") and where it turns ("Jan 2025").
// Quarters within 2024 share the year, so "2024" becomes the context. Day ticks show the month on
// the first tick and where it changes, and a weekday on the rest.
TEST(TimeLabels, NameTheStepAndWriteTheLargerUnitWhereItChanges) {
  Instant march4 = midnight(2024, 3, 4);
  struct Case {
    const char* expect;
    Instant first;
    CalendarStep step;
    int count;
    Labels labels;
    std::string context;
  } cases[] = {
      {"the year where it turns, and on the first tick of a multi-year axis",
       midnight(2024, 11, 1),
       {Month, 1},
       5,
       {"Nov 2024", "Dec", "Jan 2025", "Feb", "Mar"},
       ""},
      {"quarters of one year, the year once",
       midnight(2024, 1, 1),
       {Month, 3},
       4,
       {"Jan", "Apr", "Jul", "Oct"},
       "2024"},
      {"days over a leap day: the month where it changes",
       midnight(2024, 2, 27),
       {Day, 1},
       5,
       {"Feb 27", "Wed 28", "Thu 29", "Mar 1", "Sat 2"},
       "2024"},
      {"weeks from Mondays, always with their month",
       march4,
       {Week, 1},
       5,
       {"Mar 4", "Mar 11", "Mar 18", "Mar 25", "Apr 1"},
       "2024"},
      {"a day of hours: the date at midnight",
       march4,
       {Hour, 6},
       5,
       {"Mon 4", "06:00", "12:00", "18:00", "Tue 5"},
       "Mar 2024"},
      {"hours within one day: the day once",
       march4 + 14 * kHour,
       {Minute, 30},
       4,
       {"14:00", "14:30", "15:00", "15:30"},
       "Mar 4 2024"},
      {"hours over New Year",
       midnight(2024, 12, 31) + 18 * kHour,
       {Hour, 6},
       3,
       {"Dec 31 2024 18:00", "Jan 1 2025", "06:00"},
       ""},
      {"milliseconds: whole seconds written out",
       march4 + 14 * kHour + 30 * kMinute,
       {Microsecond, 250000},
       5,
       {"14:30:00", ".250", ".500", ".750", "14:30:01"},
       "Mar 4 2024"},
      {"microseconds within one second",
       march4 + 5 * kSecond + 2,
       {Microsecond, 2},
       3,
       {".000002", ".000004", ".000006"},
       "Mar 4 2024 00:00:05"},
      {"years", midnight(2020, 1, 1), {Year, 10}, 2, {"2020", "2030"}, ""},
  };
  for (const auto& c : cases) {
    // The step is passed along with the ticks, so the labels follow the step's unit, not the gaps
    // between ticks.
    TimeLabels labels = time_labels(ticks_from(c.first, c.step, c.count), c.step);
    EXPECT_EQ(labels.labels, c.labels) << c.expect;
    EXPECT_EQ(labels.context, c.context) << c.expect;
  }
}

}  // namespace
}  // namespace lodra::calendar
