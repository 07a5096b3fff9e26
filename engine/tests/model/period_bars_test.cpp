/*
 * Tests PeriodBarMark::make, which gives each bar on a time axis an end instant. Without a
 * duration the end follows the calendar step the positions fall on; with one, each end is x plus
 * that duration. day() builds axis values from calendar dates, and bars() makes a mark with one
 * unit height per position. The refusal cases pin down the exact error text for a wrong axis, a
 * zero width, an out-of-range instant and mismatched lengths.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "calendar/instant.h"
#include "model/marks.h"
#include "model/model_data.h"

namespace lodra {
namespace {

using namespace calendar;
using testing::floats;
using Values = std::vector<double>;

// Converts midnight of the date plus whole hours into an axis value, the same units the expected
// ends use.
double day(int year, int month, int d, int hour = 0) {
  return to_axis(midnight(year, month, d) + hour * kHour);
}

// Heights are all 1 and match x in count, so only x, the duration and the scale can change the
// result or cause a refusal.
Result<PeriodBarMark> bars(SharedFloats x, std::optional<double> duration = std::nullopt,
                           Scale x_scale = Scale::time()) {
  SharedFloats heights = share_floats(Values(x->size(), 1.0));
  return PeriodBarMark::make("Axes.bar()", x_scale, Scale::linear(), std::move(x), heights,
                             duration, {});
}

TEST(PeriodBars, EachBarStandsOnOneCalendarStepOrTheGivenDuration) {
  struct Case {
    const char* expect;
    Values x;
    std::optional<double> duration;
    Values ends;
  };
  // A NaN position must produce a NaN end at the same index.
  const double nan = std::nan("");
  // Daily values 2 days apart still get one day each; month and quarter bars end at the next
  // boundary, so their lengths vary. Unsorted months with a NaN still take a month each. Midnight
  // and noon on one day give half days. A lone January 1 gets a year.
  const Case cases[] = {
      {"daily values: a day each",
       {day(2024, 3, 4), day(2024, 3, 5), day(2024, 3, 7)},
       std::nullopt,
       {day(2024, 3, 5), day(2024, 3, 6), day(2024, 3, 8)}},
      {"monthly values: each bar as long as its month, February in a leap year too",
       {day(2024, 1, 1), day(2024, 2, 1), day(2024, 3, 1)},
       std::nullopt,
       {day(2024, 2, 1), day(2024, 3, 1), day(2024, 4, 1)}},
      {"quarterly values: quarters",
       {day(2024, 1, 1), day(2024, 4, 1), day(2024, 7, 1)},
       std::nullopt,
       {day(2024, 4, 1), day(2024, 7, 1), day(2024, 10, 1)}},
      {"months given in any order, with a gap",
       {day(2024, 3, 1), nan, day(2024, 1, 1), day(2024, 2, 1)},
       std::nullopt,
       {day(2024, 4, 1), nan, day(2024, 2, 1), day(2024, 3, 1)}},
      {"values at midnight and noon: half days",
       {day(2024, 3, 4), day(2024, 3, 4, 12)},
       std::nullopt,
       {day(2024, 3, 4, 12), day(2024, 3, 5)}},
      {"a lone New Year stands on its year, not on a longer step it also starts",
       {day(2000, 1, 1)},
       std::nullopt,
       {day(2001, 1, 1)}},
      {"a given duration", {day(2024, 3, 4)}, 6 * to_axis(kHour), {day(2024, 3, 4, 6)}},
  };
  for (const Case& c : cases) {
    Result<PeriodBarMark> made = bars(share_floats(c.x), c.duration);
    ASSERT_TRUE(made) << c.expect << ": " << made.error().display();
    const Values& ends = *made->ends;
    ASSERT_EQ(ends.size(), c.ends.size()) << c.expect;
    // NaN never equals NaN, so a NaN end matches only when the expected value is NaN too.
    for (std::size_t i = 0; i < ends.size(); ++i) {
      EXPECT_TRUE(ends[i] == c.ends[i] || (std::isnan(ends[i]) && std::isnan(c.ends[i])))
          << c.expect << " at " << i;
    }
  }
}

TEST(PeriodBars, Refusals) {
  struct Case {
    Result<PeriodBarMark> made;
    const char* message;
  };
  // The length mismatch calls make directly, because bars() always builds heights to match x.
  const Case cases[] = {
      {bars(floats({0}), std::nullopt, Scale::linear()),
       "Axes.bar(): the x axis is Scale.linear(); bars over periods need a time axis."},
      {bars(floats({0}), 0.0),
       "Axes.bar(): width is 0 microseconds; it must be above 0 and within the calendar."},
      {bars(floats({0, 1e300})),
       "Axes.bar(): x[1] is 1e300; instants on a time axis lie in years 1 to 9999."},
      {PeriodBarMark::make("Axes.bar()", Scale::time(), Scale::linear(), floats({0, 1}),
                           floats({1}), std::nullopt, {}),
       "Axes.bar(): x has 2 values but heights has 1."},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(c.made);
    EXPECT_EQ(c.made.error().display(), c.message);
  }
}

}  // namespace
}  // namespace lodra
