/*
 * Checks error_limits, which turns each bar series' whisker input into optional low/high limits:
 * nothing, symmetric distances from each value, or explicit limits. Every call goes through
 * limits_of, which fixes the error context and the two-series data below, so the expected messages
 * can quote those values. The tests cover the conversion, the empty case, and each refusal's kind,
 * parameter, hint and message.
 */
#include "model/bar_errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/model_data.h"
#include "test_support.h"

namespace lodra {
namespace {

using testing::expect_error;
using testing::ExpectedError;
using testing::floats;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr const char* kContext = "Axes.grouped_bar()";
constexpr const char* kNoWhisker = "use NaN to leave a bar without a whisker.";
constexpr const char* kOnePerCategory =
    "pass one value per category, NaN for a bar without a whisker.";

// Two series of two categories: north is {4, 2} and south is {3, NaN}. The refusal messages quote
// these values, such as "the value 4".
const std::vector<Series> kSeries{{"north", floats({4, 2}), {}}, {"south", floats({3, kNaN}), {}}};

// Defaults to a linear y axis and unstacked bars, so only the refusal cases that need a log axis
// or stacking pass them.
Result<std::vector<std::optional<ErrorLimits>>> limits_of(std::vector<SeriesErrors> errors,
                                                          Scale y = Scale::linear(),
                                                          bool stacked = false) {
  return error_limits(kContext, stacked, y, kSeries, errors);
}

SeriesErrors symmetric(std::initializer_list<double> errors) {
  return SymmetricErrors{floats(errors)};
}
SeriesErrors limits(std::initializer_list<double> low, std::initializer_list<double> high) {
  return ErrorLimits{floats(low), floats(high)};
}

TEST(BarErrors, SymmetricErrorsBecomeLimitsAroundEachValue) {
  // A symmetric error of 1 around north's value 4 gives low 3 and high 5. A NaN error gives NaN on
  // both sides. South's explicit limits pass unchanged even though its second value is NaN.
  auto made = limits_of({symmetric({1, kNaN}), limits({2, 0}, {3, 1})});
  ASSERT_TRUE(made) << made.error().display();
  ASSERT_EQ(made->size(), 2u);
  const ErrorLimits& north = *(*made)[0];
  EXPECT_EQ((*north.low)[0], 3);
  EXPECT_EQ((*north.high)[0], 5);
  EXPECT_TRUE(std::isnan((*north.low)[1]) && std::isnan((*north.high)[1]));
  // Limits are kept as given, NaN value and all.
  EXPECT_EQ(*(*made)[1]->high, (std::vector<double>{3, 1}));
}

// An empty list and a list whose every entry is empty both give an empty result, with no slot per
// series.
TEST(BarErrors, NoWhiskersAtAllLeaveNoLimits) {
  for (const auto& errors :
       {std::vector<SeriesErrors>{}, std::vector<SeriesErrors>{std::monostate{}, {}}}) {
    // A log y axis with stacking is refused whenever whiskers are given (see the last refusal
    // case), so passing it here shows those checks are skipped when no series has whiskers.
    auto made = limits_of(errors, Scale::log({10}), true);
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->empty());
  }
  // Once any series has whiskers, the result has one slot per series, empty for a series without
  // them. Zero errors still count as whiskers.
  auto one = limits_of({std::monostate{}, symmetric({0, 0})});
  ASSERT_TRUE(one);
  EXPECT_FALSE((*one)[0]);
  EXPECT_TRUE((*one)[1]);
}

// Each case breaks one rule against the north/south data, so the expected message pins which check
// fires and what it quotes.
TEST(BarErrors, Refusals) {
  const Scale log = Scale::log({10});
  struct Case {
    const char* name;
    std::vector<SeriesErrors> errors;
    Scale y;
    bool stacked;
    ExpectedError expected;
  } cases[] = {
      {"an entry per series", {symmetric({1, 1})}, Scale::linear(), false,
       {ErrorKind::Data, kContext, "errors", "",
        "errors has 1 entries; series has 2; pass one entry per series."}},
      {"errors per category", {symmetric({1}), {}}, Scale::linear(), false,
       {ErrorKind::Data, kContext, "errors", kOnePerCategory,
        "errors[\"north\"] has 1 values; the series has 2."}},
      {"high per category", {limits({1, 1}, {5, 5, 5}), {}}, Scale::linear(), false,
       {ErrorKind::Data, kContext, "high", kOnePerCategory,
        "high[\"north\"] has 3 values; the series has 2."}},
      {"negative error", {{}, symmetric({-0.5, 1})}, Scale::linear(), false,
       {ErrorKind::Data, kContext, "errors", kNoWhisker,
        "errors[\"south\"][0] is -0.5; errors must be finite and at least 0."}},
      {"infinite error", {symmetric({1, std::numeric_limits<double>::infinity()}), {}},
       Scale::linear(), false,
       {ErrorKind::Data, kContext, "errors", kNoWhisker,
        "errors[\"north\"][1] is inf; errors must be finite and at least 0."}},
      {"symmetric whisker below 0 on a log axis", {symmetric({1, 2}), {}}, log, false,
       {ErrorKind::Data, kContext, "errors", "use a linear y axis, or smaller errors.",
        "errors[\"north\"][1] is 2, which takes the whisker of 2 from 0 to 4; on a log axis "
        "whiskers must stay above 0."}},
      {"limit above its value", {limits({1, 2.5}, {5, 3}), {}}, Scale::linear(), false,
       {ErrorKind::Data, kContext, "low",
        "pass limits around each value, not distances from it: errors= takes those.",
        "low[\"north\"][1] is 2.5, above the value 2; a whisker must reach from low to high "
        "through its bar's value."}},
      {"limit below its value", {limits({1, 1}, {3, 3}), {}}, Scale::linear(), false,
       {ErrorKind::Data, kContext, "high",
        "pass limits around each value, not distances from it: errors= takes those.",
        "high[\"north\"][0] is 3, below the value 4; a whisker must reach from low to high "
        "through its bar's value."}},
      {"limit on a log axis", {limits({0, 1}, {5, 3}), {}}, log, false,
       {ErrorKind::Data, kContext, "low",
        "use a linear axis, or remove values that are not positive.",
        "low[\"north\"][0] is 0 on a log axis; values must be positive."}},
      {"stacked on a log axis", {{}, symmetric({1, 1})}, log, true,
       {ErrorKind::Usage, kContext, "errors", "use a linear y axis, or grouped_bar.",
        "whiskers on stacked bars need a linear y axis."}},
  };
  // SCOPED_TRACE adds the case name to any failure, so a broken case can be told apart within the
  // single loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expect_error(limits_of(c.errors, c.y, c.stacked), c.expected);
  }
}

}  // namespace
}  // namespace lodra
