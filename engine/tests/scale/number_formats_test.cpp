// The number formats that go beyond plain digits: thousands separators, compact units and
// powers of ten, each keeping the labels of an axis distinct and exact.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "scale/judges.h"
#include "scale/grouped_labels.h"
#include "scale/tick_labels.h"

namespace lodra::scale {
namespace {

using Values = std::vector<double>;

// The labels of ticks at `values` (evenly spaced by `step` when given) in `format`.
Labels relabelled(const TickFormat& format, const Values& values, std::optional<double> step,
                  SuperscriptMinus minus = SuperscriptMinus::Drawn) {
  // The ticks start with empty labels from Labels(values.size()), so every label in the result is
  // written by relabel and none comes from the input.
  std::vector<Tick> ticks = pair(values, Labels(values.size()));
  // Given a step, the ticks are stepped and grouped labels take their decimals from it (a step of
  // 0.5 gives 1,250.0). Without a step the values are listed and each keeps its own digits
  // (1,250.5 beside 12,000).
  AutoTicks given = step ? AutoTicks::stepped(*step, ticks) : AutoTicks::listed(ticks);
  return testing::labels_of(relabel(format, given, minus));
}

// Wraps format in a prefix and a suffix by dereferencing what TickFormat::affix returns.
TickFormat affixed(TickFormat format, std::string prefix, std::string suffix) {
  return *TickFormat::affix(std::move(format), std::move(prefix), std::move(suffix));
}

// The compact cases show the unit is chosen after rounding. With step 500, 999500 stays in
// thousands as 999.5k and only 1e6 becomes 1M. Listed alone, 999999.9999999 rounds up to 1M.
// Precision grows until neighbours differ, so 1e6 + 1e-4 needs 1.0000000001M.
TEST(NumberFormats, WriteDistinctExactLabels) {
  const TickFormat grouped = *TickFormat::grouped(std::nullopt);
  const TickFormat compact = TickFormat::compact();
  const TickFormat powers = TickFormat::powers();
  struct Case {
    const char* why;
    TickFormat format;
    Values values;
    std::optional<double> step;
    Labels expected;
  } cases[] = {
      {"grouped thousands", grouped, {0, 2500, 5000, 7500, 10000}, 2500,
       {"0", "2,500", "5,000", "7,500", "10,000"}},
      {"grouped keeps the step's decimals", grouped, {1250, 1250.5, 1251}, 0.5,
       {"1,250.0", "1,250.5", "1,251.0"}},
      {"grouped listed values", grouped, {1250.5, 12000}, std::nullopt, {"1,250.5", "12,000"}},
      {"grouped negatives", grouped, {-12000, -6000, 0}, 6000, {"\u221212,000", "\u22126,000", "0"}},
      {"grouped never switches to exponents", grouped, {0, 5e6, 1e7}, 5e6,
       {"0", "5,000,000", "10,000,000"}},
      {"grouped tiny steps", grouped, {0, 1e-5, 2e-5}, 1e-5, {"0.00000", "0.00001", "0.00002"}},
      {"grouped fixed decimals", *TickFormat::grouped(2), {1234.5, -0.001}, std::nullopt,
       {"1,234.50", "0.00"}},
      {"grouped with a prefix", affixed(grouped, "$", ""), {0, 3e6, 6e6, 9e6}, 3e6,
       {"$0", "$3,000,000", "$6,000,000", "$9,000,000"}},
      {"compact units", compact, {950, 1200, 12000, 3.4e6, 1.2e9, 5e12}, std::nullopt,
       {"950", "1.2k", "12k", "3.4M", "1.2B", "5T"}},
      {"compact stepped", compact, {0, 2.5e5, 5e5, 7.5e5, 1e6, 1.25e6}, 2.5e5,
       {"0", "250k", "500k", "750k", "1M", "1.25M"}},
      {"compact keeps 999.5k below 1M", compact, {999000, 999500, 1e6}, 500,
       {"999k", "999.5k", "1M"}},
      {"compact picks the unit after rounding", compact, {999999.9999999, 2e6}, std::nullopt,
       {"1M", "2M"}},
      {"compact grows precision until distinct", compact, {1e6, 1e6 + 1e-4}, std::nullopt,
       {"1M", "1.0000000001M"}},
      {"compact negatives", compact, {-1500, -500, 500}, 1000, {"\u22121.5k", "\u2212500", "500"}},
      {"compact small numbers", compact, {0, 0.5, 1, 1.5}, 0.5, {"0", "0.5", "1", "1.5"}},
      {"compact beyond trillions", compact, {1e15, 2e15}, std::nullopt, {"1e15", "2e15"}},
      {"compact tiny magnitudes", compact, {0, 5e-5, 1e-4}, 5e-5, {"0", "5e\u22125", "0.0001"}},
      {"compact with affixes", affixed(compact, "$", ""), {0, 3e6, 6e6, 9e6}, 3e6,
       {"$0", "$3M", "$6M", "$9M"}},
      {"compact with a unit", affixed(compact, "", " kg"), {12}, std::nullopt, {"12 kg"}},
      {"powers of ten", powers, {0.01, 0.1, 1, 10, 1000}, std::nullopt,
       {"10\u207B\u00B2", "10\u207B\u00B9", "10\u2070", "10\u00B9", "10\u00B3"}},
      {"powers between powers", powers, {2000, -1e4, 0, 2.5e-3, 5}, std::nullopt,
       {"2\u00D710\u00B3", "\u221210\u2074", "0", "2.5\u00D710\u207B\u00B3", "5"}},
      {"plain where short", TickFormat::short_or_powers(),
       {0.001, 0.01, 1, 1000, 10000, 20000, 1e10}, std::nullopt,
       {"10\u207B\u00B3", "0.01", "1", "1000", "10\u2074", "2\u00D710\u2074",
        "10\u00B9\u2070"}},
  };
  // Every case relabels with the drawn superscript minus, which is the default argument of
  // relabelled.
  for (const auto& c : cases) {
    EXPECT_EQ(relabelled(c.format, c.values, c.step), c.expected) << c.why;
  }
}

// with_thousands groups only the digits before the decimal point: −1234567.125 becomes
// −1,234,567.125 with its fraction unchanged. Text without a run of four or more integer digits,
// such as inf or 0.00001, passes through as it is.
TEST(NumberFormats, ThousandsSkipEverythingButTheIntegerDigits) {
  struct Case {
    const char* label;
    const char* expected;
  } cases[] = {
      {"999", "999"},         {"1000", "1,000"},           {"\u22121234567.125", "\u22121,234,567.125"},
      {"0.00001", "0.00001"}, {"inf", "inf"},              {"123456", "123,456"},
  };
  for (const auto& c : cases) EXPECT_EQ(with_thousands(c.label), c.expected);
}

// With SuperscriptMinus::Missing, any negative power on the axis switches the whole axis to
// e-notation. 0.01 becomes 1e−2, and 1 and 100 switch with it to 1e0 and 1e2.
TEST(NumberFormats, NegativePowersFallBackToExponentsWithoutASuperscriptMinus) {
  const Values mixed = {0.01, 1, 100};
  EXPECT_EQ(relabelled(TickFormat::powers(), mixed, std::nullopt, SuperscriptMinus::Missing),
            (Labels{"1e\u22122", "1e0", "1e2"}));
  // Positive powers need no minus.
  EXPECT_EQ(relabelled(TickFormat::powers(), {1, 100}, std::nullopt, SuperscriptMinus::Missing),
            (Labels{"10\u2070", "10\u00B2"}));

}

}  // namespace
}  // namespace lodra::scale
