/*
 * Checks fitting of time axes. Calendar ticks are chosen to fit the room; each label names only
 * what changes, and a context string names the shared year or month once. The tests also cover
 * domain rounding and padding, values beyond the calendar, and names for tick positions given by
 * the caller. at() turns a calendar date and hour into an axis value. CharRoom gives a fixed
 * amount of room, which the axis uses to decide how many ticks fit.
 */
#include "resolve/time_axis.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calendar/instant.h"
#include "scale/time_room.h"

namespace lodra::resolve {
namespace {

using namespace calendar;
using Labels = std::vector<std::string>;
using Values = std::vector<double>;

// Adds whole hours after midnight of the given day, then converts the instant to an axis number.
double at(int year, int month, int day, int hour = 0) {
  return to_axis(midnight(year, month, day) + hour * kHour);
}

// Only the time flag is set; limits and target are filled in per case.
ContinuousAxisInputs time_inputs() {
  ContinuousAxisInputs inputs;
  inputs.time = true;
  return inputs;
}

Labels labels_of(const FittedAxis& fit) {
  Labels labels;
  for (const AxisTick& tick : fit.ticks) labels.push_back(tick.label);
  return labels;
}

TEST(TimeAxis, CalendarTicksFromDataLimitsAndNothing) {
  struct Case {
    const char* expect;
    std::optional<ContinuousScale> limits;
    std::optional<DataRange> range;
    Rounding rounding;
    Labels labels;
    std::string context;
    double low, high;  // the domain, before padding when it is padded
    bool padded;
  };
  // With Nice rounding, 09:00 Monday to 17:00 Friday rounds out to midnight Mar 4 to midnight Mar
  // 9. A single instant widens to a day on either side. Limits replace the data range, and the
  // year appears in a label wherever it changes, so the context is empty. No data falls back to
  // the first day of 1970 with six-hour ticks.
  const Case cases[] = {
      {"a line over ten weeks: Mondays inside the data, the year once",
       std::nullopt,
       DataRange{at(2024, 1, 10), at(2024, 3, 20)},
       Rounding::Exact,
       {"Jan 15", "Jan 22", "Jan 29", "Feb 5", "Feb 12", "Feb 19", "Feb 26", "Mar 4", "Mar 11",
        "Mar 18"},
       "2024",
       at(2024, 1, 10),
       at(2024, 3, 20),
       false},
      {"scattered days of a week: the domain rounds out to whole days",
       std::nullopt,
       DataRange{at(2024, 3, 4, 9), at(2024, 3, 8, 17)},
       Rounding::Nice,
       {"Mon 4", "Tue 5", "Wed 6", "Thu 7", "Fri 8", "Sat 9"},
       "Mar 2024",
       at(2024, 3, 4),
       at(2024, 3, 9),
       true},
      {"a single instant: the day on either side of it",
       std::nullopt,
       DataRange{at(2024, 3, 4, 12), at(2024, 3, 4, 12)},
       Rounding::Exact,
       {"Sun 3 12:00", "Mon 4", "12:00", "Tue 5", "12:00"},
       "Mar 2024",
       at(2024, 3, 3, 12),
       at(2024, 3, 5, 12),
       true},
      {"limits as given: ticks inside them, the domain unchanged",
       ContinuousScale{ContinuousKind::Linear, 10, at(2023, 11, 15), at(2024, 2, 15)},
       DataRange{at(2023, 1, 1), at(2025, 1, 1)},
       Rounding::Nice,
       {"Dec 2023", "Jan 2024", "Feb"},
       "",
       at(2023, 11, 15),
       at(2024, 2, 15),
       false},
      {"no data: the first day of the epoch",
       std::nullopt,
       std::nullopt,
       Rounding::Exact,
       {"Thu 1", "06:00", "12:00", "18:00", "Fri 2"},
       "Jan 1970",
       at(1970, 1, 1),
       at(1970, 1, 2),
       false},
  };
  for (const Case& c : cases) {
    ContinuousAxisInputs inputs = time_inputs();
    inputs.limits = c.limits;
    testing::CharRoom room(500);
    inputs.target = room.target();
    // Both ends are always asked to pad. The padded flag only records whether the drawn range is
    // expected to go beyond the domain.
    FittedAxis fit = time_axis(inputs, c.range, c.rounding, Padding::PadBoth, room);
    EXPECT_EQ(labels_of(fit), c.labels) << c.expect;
    EXPECT_EQ(fit.context, c.context) << c.expect;
    EXPECT_EQ(fit.floor, c.low) << c.expect;
    // Padded cases check only that the drawn range lies strictly outside the domain, not by how
    // much.
    if (c.padded) {
      EXPECT_LT(fit.drawn.low, c.low) << c.expect;
      EXPECT_GT(fit.drawn.high, c.high) << c.expect;
    } else {
      EXPECT_EQ(fit.drawn.low, c.low) << c.expect;
      EXPECT_EQ(fit.drawn.high, c.high) << c.expect;
    }
  }
}

TEST(TimeAxis, ValuesBeyondTheCalendarAreDrawnAtItsEnds) {
  // Values that bypassed the package's checks: years outside 1 to 9999, infinities.
  const DataRange ranges[] = {{-1e300, 1e300}, {-1e18, to_axis(kEarliest) + 5}, {1e18, 2e18}};
  for (const DataRange& range : ranges) {
    testing::CharRoom room(400);
    FittedAxis fit = time_axis(time_inputs(), range, Rounding::Nice, Padding::PadBoth, room);
    ASSERT_GE(fit.ticks.size(), 2u);
    // The floor may lie at most one axis unit before the calendar's first instant.
    EXPECT_LE(to_axis(kEarliest) - 1, fit.floor);
    EXPECT_LT(fit.drawn.low, fit.drawn.high);
    for (const AxisTick& tick : fit.ticks) {
      // Tick positions are fractions of the drawn axis, so every one lies in 0 to 1.
      EXPECT_TRUE(0 <= tick.position && tick.position <= 1) << tick.label;
    }
  }
}

TEST(TimeAxis, GivenTicksAreNamedAtTheCoarsestUnitTheyShare) {
  struct Case {
    const char* expect;
    Values positions;
    Labels labels;
    std::string context;
  };
  // Labels use the coarsest unit all positions fall on: month starts get month names, New Years
  // get years, and a midnight with a noon gets clock times. The shared date moves into the
  // context.
  const Case cases[] = {
      {"first days of months: month names",
       {at(2024, 1, 1), at(2024, 4, 1), at(2024, 7, 1)},
       {"Jan", "Apr", "Jul"},
       "2024"},
      {"New Years: years",
       {at(2020, 1, 1), at(2030, 1, 1)},
       {"2020", "2030"},
       ""},
      {"a midnight and a noon: clock times, the date once",
       {at(2024, 3, 4), at(2024, 3, 4, 12)},
       {"00:00", "12:00"},
       "Mar 4 2024"},
  };
  for (const Case& c : cases) {
    calendar::TimeLabels named = given_time_labels(c.positions);
    EXPECT_EQ(named.labels, c.labels) << c.expect;
    EXPECT_EQ(named.context, c.context) << c.expect;
  }
}

}  // namespace
}  // namespace lodra::resolve
