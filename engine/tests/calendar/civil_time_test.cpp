/*
 * Checks the civil-time helpers. `CivilTime::of` splits a microsecond instant into date, weekday
 * and time. `midnight` builds the instant for a date. `to_axis` and `instant_from_axis` convert
 * between instants and the double values plotted on an axis. Instants run from `kEarliest`, the
 * first microsecond of year 1, up to `kEnd`, which is exclusive.
 */
#include "calendar/civil_time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lodra::calendar {
namespace {

// Weekdays count from Monday as 0: 1970-01-01 gives 3, and the first day of year 1 gives 0.
TEST(CivilTime, ReadsDatesAcrossLeapDaysMonthEndsAndTheWholeRange) {
  struct Case {
    Instant t;
    CivilTime expected;
  } cases[] = {
      {0, {1970, 1, 1, 3, 0, 0, 0, 0}},
      // Before the epoch the time of day still counts forward from midnight.
      {-1, {1969, 12, 31, 2, 23, 59, 59, 999999}},
      {midnight(2024, 2, 29) + 12 * kHour + 34 * kMinute + 56 * kSecond + 789012,
       {2024, 2, 29, 3, 12, 34, 56, 789012}},
      {midnight(2024, 2, 29) + kDay, {2024, 3, 1, 4, 0, 0, 0, 0}},
      {midnight(2023, 2, 28) + kDay, {2023, 3, 1, 2, 0, 0, 0, 0}},
      // 1900 is not a leap year, 2000 is.
      {midnight(1900, 2, 28) + kDay, {1900, 3, 1, 3, 0, 0, 0, 0}},
      {midnight(2000, 2, 28) + kDay, {2000, 2, 29, 1, 0, 0, 0, 0}},
      {midnight(2024, 12, 31) + kDay, {2025, 1, 1, 2, 0, 0, 0, 0}},
      {kEarliest, {1, 1, 1, 0, 0, 0, 0, 0}},
      {kEnd - 1, {9999, 12, 31, 4, 23, 59, 59, 999999}},
  };
  // Comparing all eight fields as one array shows every wrong field in a single failure.
  for (const auto& [t, e] : cases) {
    CivilTime c = CivilTime::of(t);
    EXPECT_EQ(
        (std::array{c.year, c.month, c.day, c.weekday, c.hour, c.minute, c.second, c.microsecond}),
        (std::array{e.year, e.month, e.day, e.weekday, e.hour, e.minute, e.second, e.microsecond}))
        << t;
  }
}

// Months outside 1..12 carry into the year: month 13 is next January, month 0 is last December,
// and month 2024 × 12 + 2 of year 0 is February 2024.
TEST(CivilTime, MidnightRollsMonthsOutsideTheYear) {
  EXPECT_EQ(midnight(2024, 13, 1), midnight(2025, 1, 1));
  EXPECT_EQ(midnight(2024, 0, 1), midnight(2023, 12, 1));
  EXPECT_EQ(midnight(0, 2024 * 12 + 2, 1), midnight(2024, 2, 1));
  EXPECT_EQ(midnight(1970, 1, 1), 0);
}

TEST(CivilTime, AxisValuesKeepMicrosecondsAndStayInTheCalendar) {
  // Microseconds stay exact as floats for centuries either side of the epoch.
  for (Instant t : {midnight(1700, 1, 1) + 1, midnight(2250, 12, 31) + kDay - 1}) {
    // The round trip is exact, and adjacent microseconds stay exactly 1 apart as doubles.
    EXPECT_EQ(instant_from_axis(to_axis(t)), t);
    EXPECT_EQ(to_axis(t + 1) - to_axis(t), 1);
  }
  // At the far ends a float holds the instant within 32 microseconds.
  Instant late = kEnd - 12345;
  // Near `kEnd`, about 2.5e17 microseconds, neighbouring doubles are 32 apart, which bounds the
  // round-trip error.
  EXPECT_LE(std::abs(*instant_from_axis(to_axis(late)) - late), 32);

  // Conversion floors rather than truncating: 1.4 gives 1 and -1.6 gives -2. It yields `nullopt`
  // below `kEarliest`, at `kEnd` and for NaN.
  EXPECT_EQ(instant_from_axis(1.4), 1);
  EXPECT_EQ(instant_from_axis(-1.6), -2);
  EXPECT_EQ(instant_from_axis(to_axis(kEarliest)), kEarliest);
  EXPECT_EQ(instant_from_axis(to_axis(kEarliest) - 16), std::nullopt);
  EXPECT_EQ(instant_from_axis(to_axis(kEnd)), std::nullopt);
  EXPECT_EQ(instant_from_axis(NAN), std::nullopt);
}

}  // namespace
}  // namespace lodra::calendar
