/*
 * Checks the minor ticks placed between major ticks: scale::minor_values for linear and log number
 * scales, scale::minor_step for splitting a calendar step, and scale::minor_instants for time
 * axes. Each table case gives a drawn scale and its majors, and the shared helper expect_minors
 * compares the output with the expected list. A separate test gives extreme or NaN majors and only
 * bounds how many minors come back. The calendar test also walks every step from
 * calendar::calendar_steps() to check that each minor step cuts its major into two to twelve parts
 * and that major boundaries fall on minor boundaries.
 */
#include "scale/minor_ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calendar/civil_time.h"

namespace lodra {
namespace {

using calendar::CalendarStep;
using calendar::Instant;
using calendar::midnight;
using calendar::StepUnit;
using Values = std::vector<double>;

constexpr auto Linear = ContinuousKind::Linear;
constexpr auto Log = ContinuousKind::Log;

// Minors are never on a major and never outside the domain; the rest is compared with a
// billionth's tolerance, as minors are computed as first major + j × minor step.
void expect_minors(const Values& got, const Values& want, const ContinuousScale& drawn,
                   const Values& majors, const char* name) {
  // The range and not-on-a-major checks run before the size assertion, because ASSERT_EQ ends the
  // function; this way a result of the wrong length still reports every stray value.
  for (double v : got) {
    EXPECT_TRUE(drawn.low <= v && v <= drawn.high) << name << ": " << v << " outside";
    for (double m : majors) EXPECT_NE(v, m) << name << ": on a major";
  }
  ASSERT_EQ(got.size(), want.size()) << name;
  for (std::size_t i = 0; i < got.size(); ++i) {
    // The tolerance is relative plus a tiny absolute term, so an expected 0 is held to 1e-15 while
    // an expected 3000 may be off by 3e-6.
    EXPECT_NEAR(got[i], want[i], 1e-9 * std::fabs(want[i]) + 1e-15) << name << " [" << i << "]";
  }
}

// Minors continue one minor step past the outer majors while they stay inside the domain. With
// step 2000 on [-1200, 4500], halves give 1000 and 3000 between the majors and -1000 before 0; the
// next one after 4000 would be 5000, which lies outside, so it is not listed.
TEST(MinorTicks, NumbersBetweenMajorsByTheirStep) {
  struct Case {
    const char* name;
    ContinuousScale drawn;
    Values majors, minors;
  } cases[] = {
      {"step 1: fifths", {Linear, 10, 0, 2}, {0, 1, 2},
       {0.2, 0.4, 0.6, 0.8, 1.2, 1.4, 1.6, 1.8}},
      {"step 2000: halves, one step beyond the outer majors", {Linear, 10, -1200, 4500},
       {0, 2000, 4000}, {-1000, 1000, 3000}},
      {"step 0.025: fifths", {Linear, 10, 0, 0.058}, {0, 0.025, 0.05},
       {0.005, 0.01, 0.015, 0.02, 0.03, 0.035, 0.04, 0.045, 0.055}},
      {"step 5: fifths up to the domain's ends", {Linear, 10, 8, 22}, {10, 15, 20},
       {8, 9, 11, 12, 13, 14, 16, 17, 18, 19, 21, 22}},
      {"negative values, step 0.4: halves", {Linear, 10, -1, 0}, {-0.8, -0.4, 0},
       {-1, -0.6, -0.2}},
      {"ticks on part of a wide domain: one step beyond them", {Linear, 10, 0, 100}, {0, 1},
       {0.2, 0.4, 0.6, 0.8, 1.2, 1.4, 1.6, 1.8}},
      {"uneven ticks: none", {Linear, 10, 0, 4}, {0, 1, 3}, {}},
      {"one tick: none", {Linear, 10, 0, 4}, {1}, {}},
      {"log, three decades: 2..9 times each power", {Log, 10, 0.5, 300}, {1, 10, 100},
       {0.5, 0.6, 0.7, 0.8, 0.9, 2, 3, 4, 5, 6, 7, 8, 9, 20, 30, 40, 50, 60, 70, 80, 90, 200,
        300}},
      {"log, one decade", {Log, 10, 1, 10}, {1, 10}, {2, 3, 4, 5, 6, 7, 8, 9}},
      {"log within a decade: evenly spaced majors split", {Log, 10, 2, 9}, {2, 4, 6, 8},
       {3, 5, 7, 9}},
      {"log, majors skipping powers: the skipped powers", {Log, 10, 1e-5, 1e4},
       {1e-5, 1e-3, 0.1, 10, 1e4}, {1e-4, 1e-2, 1, 100, 1000}},
      {"log with extra ends: multiples but not the ends", {Log, 10, 3, 500}, {3, 10, 100, 500},
       {4, 5, 6, 7, 8, 9, 20, 30, 40, 50, 60, 70, 80, 90, 200, 300, 400}},
      {"log base 4: 2 and 3 times each power", {Log, 4, 1, 16}, {1, 4, 16}, {2, 3, 8, 12}},
      {"log base 2, consecutive powers: no whole multiple between", {Log, 2, 1, 8},
       {1, 2, 4, 8}, {}},
      {"log skipping more than ten powers: none", {Log, 10, 1e-100, 1e100},
       {1e-100, 1e-50, 1, 1e50, 1e100}, {}},
  };
  for (const Case& c : cases) {
    expect_minors(scale::minor_values(c.drawn, c.majors), c.minors, c.drawn, c.majors, c.name);
  }
}

// Tiny steps on a huge domain, a span of 2e300, a NaN among the majors, or six hundred decades on
// a log scale must not flood the result.
TEST(MinorTicks, HostileMajorsGiveFewOrNone) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    ContinuousScale drawn;
    Values majors;
  } cases[] = {
      {{Linear, 10, 0, 1e300}, {0, 1e-300}},
      {{Linear, 10, -1e300, 1e300}, {-1e300, 0, 1e300}},
      {{Linear, 10, 0, 1}, {0, nan, 1}},
      {{Log, 10, 1e-300, 1e300}, {1e-300, 1e300}},
  };
  for (const Case& c : cases) {
    // n majors leave n − 1 gaps plus the stretch outside each end, n + 1 regions in all, with up
    // to twelve minors in each; three majors allow at most 48 values.
    EXPECT_LE(scale::minor_values(c.drawn, c.majors).size(), 12u * (c.majors.size() + 1));
  }
}

TEST(MinorTicks, CalendarStepsSplitIntoAlignedParts) {
  using enum StepUnit;
  struct Case {
    CalendarStep major;
    std::optional<CalendarStep> minor;
  } cases[] = {
      {{Year, 1}, CalendarStep{Month, 3}},      {{Year, 20}, CalendarStep{Year, 10}},
      {{Year, 50}, CalendarStep{Year, 10}},     {{Month, 1}, std::nullopt},
      {{Month, 6}, CalendarStep{Month, 1}},     {{Week, 1}, CalendarStep{Day, 1}},
      {{Day, 1}, CalendarStep{Hour, 6}},        {{Hour, 12}, CalendarStep{Hour, 3}},
      {{Hour, 1}, CalendarStep{Minute, 15}},    {{Minute, 15}, CalendarStep{Minute, 5}},
      {{Minute, 10}, CalendarStep{Minute, 2}},  {{Second, 1}, CalendarStep{Microsecond, 200000}},
      {{Microsecond, 1}, std::nullopt},         {{Microsecond, 20}, CalendarStep{Microsecond, 10}},
  };
  for (const Case& c : cases) {
    std::optional<CalendarStep> got = scale::minor_step(c.major);
    ASSERT_EQ(got.has_value(), c.minor.has_value()) << c.major.count;
    // A major with no minor step, such as one month or one microsecond, ends its case after the
    // presence check.
    if (!got) continue;
    EXPECT_EQ(got->unit, c.minor->unit) << c.major.count;
    EXPECT_EQ(got->count, c.minor->count) << c.major.count;
  }
  // Every major boundary is a minor boundary, and a major step holds two to twelve minor ones.
  const Instant starts[] = {midnight(1, 1, 1), midnight(1999, 12, 27), midnight(2024, 2, 29),
                            midnight(9000, 7, 1) + 5 * calendar::kHour};
  // The starts cover year 1, a date near a year's end, a leap day and an hour offset late in the
  // calendar, so the floors land on boundaries with different alignments.
  for (const CalendarStep& major : calendar::calendar_steps()) {
    std::optional<CalendarStep> minor = scale::minor_step(major);
    if (!minor) continue;
    // The ratio uses nominal lengths: one second over 200000 microseconds gives 5 parts, and one
    // hour over 15 minutes gives 4.
    const double parts = major.nominal() / minor->nominal();
    EXPECT_TRUE(parts >= 2 && parts <= 12) << static_cast<int>(major.unit) << " " << major.count;
    for (Instant start : starts) {
      // Begin at the major boundary at or before each start, then walk three consecutive major
      // boundaries; each must already be a minor boundary, meaning it floors to itself.
      Instant boundary = major.floor(start);
      for (int i = 0; i < 3; ++i, boundary = major.next(boundary)) {
        EXPECT_EQ(minor->floor(boundary), boundary)
            << static_cast<int>(major.unit) << " " << major.count;
      }
    }
  }
}

TEST(MinorTicks, InstantsOnTheMinorStepsBoundaries) {
  using enum StepUnit;
  // Turns a civil date and hour into the axis number that the scale is drawn in.
  auto at = [](int year, int month, int day, int hour = 0) {
    return calendar::to_axis(midnight(year, month, day) + hour * calendar::kHour);
  };
  struct Case {
    const char* name;
    CalendarStep major;
    double low, high;
    Values majors, minors;
  } cases[] = {
      {"years: quarters", {Year, 1}, at(2022, 11, 15), at(2025, 2, 10),
       {at(2023, 1, 1), at(2024, 1, 1), at(2025, 1, 1)},
       {at(2023, 4, 1), at(2023, 7, 1), at(2023, 10, 1), at(2024, 4, 1), at(2024, 7, 1),
        at(2024, 10, 1)}},
      {"six hours: hours", {Hour, 6}, at(2024, 3, 4, 5), at(2024, 3, 4, 19),
       {at(2024, 3, 4, 6), at(2024, 3, 4, 12), at(2024, 3, 4, 18)},
       {at(2024, 3, 4, 5), at(2024, 3, 4, 7), at(2024, 3, 4, 8), at(2024, 3, 4, 9),
        at(2024, 3, 4, 10), at(2024, 3, 4, 11), at(2024, 3, 4, 13), at(2024, 3, 4, 14),
        at(2024, 3, 4, 15), at(2024, 3, 4, 16), at(2024, 3, 4, 17), at(2024, 3, 4, 19)}},
      {"months: none", {Month, 1}, at(2024, 1, 1), at(2024, 4, 1),
       {at(2024, 1, 1), at(2024, 2, 1), at(2024, 3, 1), at(2024, 4, 1)}, {}},
  };
  for (const Case& c : cases) {
    // The drawn domain is the case's low and high, so minors reach past the outer majors up to
    // those ends: six-hour majors on 05:00..19:00 gain 05:00 and 19:00.
    const ContinuousScale drawn{Linear, 10, c.low, c.high};
    expect_minors(scale::minor_instants(drawn, c.major, c.majors), c.minors, drawn, c.majors,
                  c.name);
  }
}

}  // namespace
}  // namespace lodra
