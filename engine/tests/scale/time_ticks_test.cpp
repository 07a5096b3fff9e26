/*
 * Tests fit_time_axis, which picks a calendar step, tick labels, a context string and a tick
 * domain for a span of instants. fit_in sizes the request with a CharRoom judge for the given axis
 * length. check then compares each field of the fit with a Case and verifies that the ticks start
 * on a step boundary and follow one another by step.next. The tables run from microseconds to the
 * whole calendar and thin the ticks as the axis shortens. A final test covers the judge's least
 * share and padding.
 */
#include "scale/time_ticks.h"

#include <gtest/gtest.h>

#include "calendar/civil_time.h"
#include "scale/judges.h"
#include "scale/time_room.h"

namespace lodra {
namespace {

using namespace calendar;
using enum StepUnit;
using testing::CharRoom;
using testing::labels_of;
using Labels = std::vector<std::string>;

constexpr auto Exact = TimeRounding::Exact;
constexpr auto Widen = TimeRounding::Widen;

// A Monday in a leap year, the base day for the cases within a day.
constexpr Instant kMarch4 = midnight(2024, 3, 4);
// Adds hours, minutes and seconds to a day's Instant; it is constexpr so that constants and table
// entries can use it.
constexpr Instant at(Instant day, int hour, int minute, int second = 0) {
  return day + hour * kHour + minute * kMinute + second * kSecond;
}

TimeAxisFit fit_in(double length, Instant low, Instant high, TimeRounding rounding) {
  CharRoom room(length);
  // CharRoom's target is one tick per 100 points plus one, clamped to 3..8: 400 points ask for 5,
  // 600 for 7, and 20 for 3.
  return fit_time_axis(low, high, room.target(), rounding, Padding::NoPad, room);
}

// One expected fit. context is the text shown once for the whole axis. The domain ends are what
// tick_domain must equal: low and high under Exact, and the enclosing step boundaries under Widen
// where the calendar allows them.
struct Case {
  const char* expect;
  double length;  // points of axis
  Instant low, high;
  TimeRounding rounding;
  CalendarStep step;
  Labels labels;
  std::string context;
  Instant domain_low, domain_high;
};

void check(const Case& c) {
  TimeAxisFit fit = fit_in(c.length, c.low, c.high, c.rounding);
  EXPECT_EQ(labels_of(fit.ticks), c.labels) << c.expect;
  EXPECT_EQ(fit.context, c.context) << c.expect;
  EXPECT_EQ(fit.step.unit, c.step.unit) << c.expect;
  EXPECT_EQ(fit.step.count, c.step.count) << c.expect;
  EXPECT_EQ(fit.tick_domain.low, to_axis(c.domain_low)) << c.expect;
  EXPECT_EQ(fit.tick_domain.high, to_axis(c.domain_high)) << c.expect;
  // Every tick sits on a boundary, one step after the one before.
  std::vector<double> values = fit.ticks.values();
  ASSERT_FALSE(values.empty()) << c.expect;
  // The first tick must be its own ceiling, that is, already on a boundary of the step; Instants
  // and axis values convert by static_cast and to_axis.
  EXPECT_EQ(fit.step.ceil(static_cast<Instant>(values[0])), values[0]) << c.expect;
  for (std::size_t i = 1; i < values.size(); ++i) {
    // Each later tick is exactly step.next of the one before, so month and year steps follow the
    // calendar rather than a fixed length.
    EXPECT_EQ(to_axis(fit.step.next(static_cast<Instant>(values[i - 1]))), values[i]) << c.expect;
  }
}

// Labels carry the year only where it first appears or turns over, leaving the context empty. When
// the whole axis lies in one year, as in the quarter case, the year moves into the context
// instead.
TEST(TimeTicks, CalendarTicksFromMinutesToCenturies) {
  Case cases[] = {
      {"a few minutes: every minute inside the data",
       400,
       at(kMarch4, 14, 2, 10),
       at(kMarch4, 14, 9, 40),
       Exact,
       {Minute, 1},
       {"14:03", "14:04", "14:05", "14:06", "14:07", "14:08", "14:09"},
       "Mar 4 2024",
       at(kMarch4, 14, 2, 10),
       at(kMarch4, 14, 9, 40)},
      {"a day: quarter days, the dates at midnight",
       400,
       kMarch4,
       kMarch4 + kDay,
       Exact,
       {Hour, 6},
       {"Mon 4", "06:00", "12:00", "18:00", "Tue 5"},
       "Mar 2024",
       kMarch4,
       kMarch4 + kDay},
      {"a week: every day by weekday",
       600,
       kMarch4,
       kMarch4 + kWeek,
       Exact,
       {Day, 1},
       {"Mon 4", "Tue 5", "Wed 6", "Thu 7", "Fri 8", "Sat 9", "Sun 10", "Mon 11"},
       "Mar 2024",
       kMarch4,
       kMarch4 + kWeek},
      {"a quarter widened to whole months",
       400,
       midnight(2024, 1, 1),
       midnight(2024, 3, 31),
       Widen,
       {Month, 1},
       {"Jan", "Feb", "Mar", "Apr"},
       "2024",
       midnight(2024, 1, 1),
       midnight(2024, 4, 1)},
      {"a year widened to the next New Year",
       400,
       midnight(2024, 1, 15),
       midnight(2024, 12, 20),
       Widen,
       {Month, 3},
       {"Jan 2024", "Apr", "Jul", "Oct", "Jan 2025"},
       "",
       midnight(2024, 1, 1),
       midnight(2025, 1, 1)},
      {"ten years in steps of two",
       600,
       midnight(2014, 3, 1),
       midnight(2024, 9, 1),
       Widen,
       {Year, 2},
       {"2014", "2016", "2018", "2020", "2022", "2024", "2026"},
       "",
       midnight(2014, 1, 1),
       midnight(2026, 1, 1)},
      {"a century in steps of twenty",
       600,
       midnight(1900, 1, 1),
       midnight(1999, 12, 31),
       Widen,
       {Year, 20},
       {"1900", "1920", "1940", "1960", "1980", "2000"},
       "",
       midnight(1900, 1, 1),
       midnight(2000, 1, 1)},
      {"the leap day between Feb 28 and Mar 1",
       400,
       midnight(2024, 2, 27),
       midnight(2024, 3, 2),
       Exact,
       {Day, 1},
       {"Feb 27", "Wed 28", "Thu 29", "Mar 1", "Sat 2"},
       "2024",
       midnight(2024, 2, 27),
       midnight(2024, 3, 2)},
      {"from a month's last day: months start on the first",
       400,
       at(midnight(2024, 1, 31), 12, 0),
       midnight(2024, 5, 31),
       Exact,
       {Month, 1},
       {"Feb", "Mar", "Apr", "May"},
       "2024",
       at(midnight(2024, 1, 31), 12, 0),
       midnight(2024, 5, 31)},
      {"across New Year the year is written where it turns",
       400,
       midnight(2024, 11, 10),
       midnight(2025, 3, 20),
       Widen,
       {Month, 1},
       {"Nov 2024", "Dec", "Jan 2025", "Feb", "Mar", "Apr"},
       "",
       midnight(2024, 11, 1),
       midnight(2025, 4, 1)},
      {"one second in fifths",
       400,
       at(kMarch4, 14, 30, 5),
       at(kMarch4, 14, 30, 6),
       Exact,
       {Microsecond, 200000},
       {"14:30:05", ".200", ".400", ".600", ".800", "14:30:06"},
       "Mar 4 2024",
       at(kMarch4, 14, 30, 5),
       at(kMarch4, 14, 30, 6)},
      {"a span of a few microseconds",
       400,
       at(kMarch4, 14, 30, 5) + 1,
       at(kMarch4, 14, 30, 5) + 9,
       Exact,
       {Microsecond, 2},
       {".000002", ".000004", ".000006", ".000008"},
       "Mar 4 2024 14:30:05",
       at(kMarch4, 14, 30, 5) + 1,
       at(kMarch4, 14, 30, 5) + 9},
      {"the whole calendar cannot widen past year 1: millennia inside it",
       600,
       kEarliest,
       kEnd - 1,
       Widen,
       {Year, 1000},
       {"1000", "2000", "3000", "4000", "5000", "6000", "7000", "8000", "9000"},
       "",
       kEarliest,
       kEnd - 1},
  };
  for (const Case& c : cases) check(c);
}

// The same Jan 15..Dec 20 span is widened to all of 2024. As the axis shrinks from 600 to 20
// points the step grows from two months to a year, because CharRoom's slack charges each
// neighbouring pair half their widths at 6 points per character, plus 5 points between them.
TEST(TimeTicks, ThinnedAsTheAxisNarrows) {
  Instant low = midnight(2024, 1, 15);
  Instant high = midnight(2024, 12, 20);
  Instant start = midnight(2024, 1, 1);
  Instant end = midnight(2025, 1, 1);
  Case cases[] = {
      {"every second month",
       600,
       low,
       high,
       Widen,
       {Month, 2},
       {"Jan 2024", "Mar", "May", "Jul", "Sep", "Nov", "Jan 2025"},
       "",
       start,
       end},
      {"quarters",
       400,
       low,
       high,
       Widen,
       {Month, 3},
       {"Jan 2024", "Apr", "Jul", "Oct", "Jan 2025"},
       "",
       start,
       end},
      {"thirds",
       250,
       low,
       high,
       Widen,
       {Month, 4},
       {"Jan 2024", "May", "Sep", "Jan 2025"},
       "",
       start,
       end},
      {"halves",
       150,
       low,
       high,
       Widen,
       {Month, 6},
       {"Jan 2024", "Jul", "Jan 2025"},
       "",
       start,
       end},
      {"nothing fits: the sparsest set",
       20,
       low,
       high,
       Widen,
       {Year, 1},
       {"2024", "2025"},
       "",
       start,
       end},
  };
  for (const Case& c : cases) check(c);
}

TEST(TimeTicks, StepsBelowTheLeastShareAreNotOfferedAndPaddingFollowsTheMode) {
  // Ticks a day apart would each take a seventh of the week: a judge asking for a third gets
  // weeks, or two days at least.
  testing::AtMostJudge wide(50, false, 1.0 / 3);
  // Exact keeps the week's own ends, and a target of 8 would allow daily ticks if the judge's
  // least share did not rule them out.
  TimeAxisFit fit = fit_time_axis(kMarch4, kMarch4 + kWeek, 8, Exact, Padding::NoPad, wide);
  EXPECT_GE(fit.step.nominal(), kWeek / 3.0);

  // PadBoth with Widen still snaps the tick domain to Jan 1 2024 and Jan 1 2025. The drawn scale
  // then adds 5 % of that whole year on each side, not 5 % of the data's Jan 15..Dec 20 span.
  TimeAxisFit padded = fit_time_axis(midnight(2024, 1, 15), midnight(2024, 12, 20), 5, Widen,
                                     Padding::PadBoth, scale::unjudged);
  double span = to_axis(midnight(2025, 1, 1) - midnight(2024, 1, 1));
  EXPECT_EQ(padded.tick_domain.low, to_axis(midnight(2024, 1, 1)));
  EXPECT_DOUBLE_EQ(padded.drawn.low, to_axis(midnight(2024, 1, 1)) - 0.05 * span);
  EXPECT_DOUBLE_EQ(padded.drawn.high, to_axis(midnight(2025, 1, 1)) + 0.05 * span);
}

}  // namespace
}  // namespace lodra
