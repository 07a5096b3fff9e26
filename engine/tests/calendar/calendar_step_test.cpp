#include "calendar/calendar_step.h"

#include <gtest/gtest.h>

#include "calendar/civil_time.h"

namespace lodra::calendar {
namespace {

using enum StepUnit;

TEST(CalendarStep, BoundariesFallOnTheCalendar) {
  Instant afternoon = midnight(2024, 3, 10) + 14 * kHour + 37 * kMinute + 12 * kSecond + 300000;
  struct Case {
    CalendarStep step;
    Instant t, floor, ceil, next;
  } cases[] = {
      {{Microsecond, 250000}, afternoon, afternoon - 50000, afternoon + 200000, afternoon + 200000},
      {{Minute, 15},
       afternoon,
       midnight(2024, 3, 10) + 14 * kHour + 30 * kMinute,
       midnight(2024, 3, 10) + 14 * kHour + 45 * kMinute,
       midnight(2024, 3, 10) + 14 * kHour + 45 * kMinute},
      {{Hour, 6},
       afternoon,
       midnight(2024, 3, 10) + 12 * kHour,
       midnight(2024, 3, 10) + 18 * kHour,
       midnight(2024, 3, 10) + 18 * kHour},
      // Before the epoch, boundaries still lie below the instant.
      {{Hour, 1}, -30 * kMinute, -kHour, 0, 0},
      // Sunday 2024-03-10 lies in the week of Monday the 4th.
      {{Week, 1}, afternoon, midnight(2024, 3, 4), midnight(2024, 3, 11), midnight(2024, 3, 11)},
      {{Week, 1},
       midnight(2024, 3, 4),
       midnight(2024, 3, 4),
       midnight(2024, 3, 4),
       midnight(2024, 3, 11)},
      {{Week, 1},
       midnight(1969, 12, 31),
       midnight(1969, 12, 29),
       midnight(1970, 1, 5),
       midnight(1970, 1, 5)},
      // Months start on the first; quarters and thirds of a year on their first months.
      {{Month, 1},
       midnight(2024, 1, 31),
       midnight(2024, 1, 1),
       midnight(2024, 2, 1),
       midnight(2024, 2, 1)},
      {{Month, 3},
       midnight(2024, 5, 15),
       midnight(2024, 4, 1),
       midnight(2024, 7, 1),
       midnight(2024, 7, 1)},
      {{Month, 4},
       midnight(2024, 12, 31),
       midnight(2024, 9, 1),
       midnight(2025, 1, 1),
       midnight(2025, 1, 1)},
      {{Year, 10},
       midnight(2024, 6, 1),
       midnight(2020, 1, 1),
       midnight(2030, 1, 1),
       midnight(2030, 1, 1)},
      // Below year 100, centuries round down to year 0, before the calendar's first year.
      {{Year, 100},
       midnight(50, 6, 1),
       midnight(0, 1, 1),
       midnight(100, 1, 1),
       midnight(100, 1, 1)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.step.floor(c.t), c.floor) << c.t;
    EXPECT_EQ(c.step.ceil(c.t), c.ceil) << c.t;
    EXPECT_EQ(c.step.next(c.step.floor(c.t)), c.next) << c.t;
  }
}

TEST(CalendarStep, StepsGrowFromAMicrosecondToMillennia) {
  std::span<const CalendarStep> steps = calendar_steps();
  EXPECT_EQ(steps.front(), (CalendarStep{Microsecond, 1, 0}));
  EXPECT_EQ(steps.back(), (CalendarStep{Year, 5000, 1}));
  for (std::size_t i = 1; i < steps.size(); ++i) {
    EXPECT_LT(steps[i - 1].nominal(), steps[i].nominal()) << i;
  }
  // Each fixed step divides the next larger unit, so ticks never skip a boundary.
  for (const CalendarStep& step : steps) {
    int whole = step.unit == Second || step.unit == Minute ? 60
                : step.unit == Hour                        ? 24
                : step.unit == Month                       ? 12
                                                           : step.count;
    EXPECT_EQ(whole % step.count, 0) << step.count;
  }
}

}  // namespace
}  // namespace lodra::calendar
