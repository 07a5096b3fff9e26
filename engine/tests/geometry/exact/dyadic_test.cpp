/*
 * Tests Dyadic, a sign and a Big magnitude scaled by 2^exponent. The tests check that every finite
 * double converts exactly, that sub and mul on grid values match 128-bit integer references, and
 * how div_to_f64 rounds. They also cover its edge cases: a zero divisor gives nullopt, overflow
 * gives infinity, and underflow gives signed zero or a subnormal.
 */
#include "geometry/exact/dyadic.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

#include "geometry/grid_values.h"

namespace lodra::geometry::exact {
namespace {

using testing::grid_value;
using testing::Int128;
using testing::units;

// The value of a dyadic in units of 2^unit_exponent; it must be a whole number of them and fit.
Int128 in_units(const Dyadic& d, int unit_exponent) {
  Int128 magnitude = 0;
  // The number of low magnitude bits lying below one unit. For example, exponent −52 with unit −40
  // drops 12 bits.
  const int drop = unit_exponent - d.exponent;  // low bits below the unit, all zero
  const auto& limbs = d.magnitude.limbs;
  // Walks the bits from the top. Each set bit at or above drop lands at bit − drop, and any set
  // bit below drop fails the test.
  for (int bit = static_cast<int>(limbs.size()) * 64 - 1; bit >= 0; --bit) {
    const bool set = (limbs[bit / 64] >> (bit % 64)) & 1;
    if (bit < drop) {
      EXPECT_FALSE(set) << "not a whole number of units";
    } else if (set) {
      magnitude |= Int128{1} << (bit - drop);
    }
  }
  return d.negative ? -magnitude : magnitude;
}

// Converting back by dividing by one must return the same double, including the smallest subnormal
// and the largest subnormal. Negative zero is not marked negative.
TEST(Dyadic, HoldsEveryFiniteDoubleExactly) {
  const double values[] = {0.0, -0.0, 1.0, -0.1, 0x1p-1074, -0x1p-1022, 0x1.fffffffffffffp-1023,
                           DBL_MAX, -DBL_MAX, 3e-300, 7e299};
  const Dyadic one = Dyadic::of(1);
  for (double v : values) {
    const Dyadic d = Dyadic::of(v);
    EXPECT_EQ(d.negative, std::signbit(v) && v != 0) << v;
    EXPECT_EQ(Dyadic::div_to_f64(d, one), v) << v;
  }
  // The exponent is that of the lowest mantissa bit, with no trailing zeros removed: 1.5 is 3 ·
  // 2^51 · 2^−52, and the smallest subnormal is 1 · 2^−1074.
  EXPECT_EQ(Dyadic::of(0x1p-1074).exponent, -1074);
  EXPECT_EQ(Dyadic::of(1.5).exponent, -52);
}

// Grid values are multiples of 2^−40, so differences are whole in 2^−40 units and products in
// 2^−80 units. A value minus itself gives a zero that is not negative.
TEST(Dyadic, DifferencesAndProductsAreExact) {
  std::mt19937_64 random(5);
  for (int i = 0; i < 4000; ++i) {
    const double a = grid_value(random), b = grid_value(random);
    const double c = grid_value(random), d = grid_value(random);
    const Dyadic difference = Dyadic::sub(Dyadic::of(a), Dyadic::of(b));
    ASSERT_EQ(in_units(difference, -40), units(a) - units(b)) << a << " - " << b;
    const Dyadic product = Dyadic::mul(difference, Dyadic::sub(Dyadic::of(c), Dyadic::of(d)));
    ASSERT_EQ(in_units(product, -80), (units(a) - units(b)) * (units(c) - units(d)));
    EXPECT_FALSE(Dyadic::sub(Dyadic::of(a), Dyadic::of(a)).negative);
  }
}

TEST(Dyadic, QuotientsAreCloseAndKeepTheirRange) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double n, d;
    std::optional<double> expected;
  } cases[] = {
      {1, 0, std::nullopt},
      {0, -3, 0.0},
      {-6, 3, -2.0},
      {0x1p1000, 0x1p-1000, inf},
      {-0x1p-1000, 0x1p1000, -0.0},
      {0x1p-1000, 0x1p70, 0x1p-1070},
      {0x1p1000, 0x1p-23, 0x1p1023},
      {DBL_MAX, 0.5, inf},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Dyadic::div_to_f64(Dyadic::of(c.n), Dyadic::of(c.d)), c.expected)
        << c.n << " / " << c.d;
  }
  // Truncated leading bits, two conversions and a division: a few units in the last place.
  std::mt19937_64 random(9);
  for (int i = 0; i < 2000; ++i) {
    const double a = grid_value(random), b = grid_value(random), c = grid_value(random);
    if (c == 0) continue;
    const Int128 n = units(a) * units(b);
    const double q = *Dyadic::div_to_f64(Dyadic::mul(Dyadic::of(a), Dyadic::of(b)), Dyadic::of(c));
    const long double exact = testing::scaled(n, -80) / static_cast<long double>(c);
    EXPECT_LE(std::fabs(q - exact), 3 * DBL_EPSILON * std::fabs(exact))
        << a << " " << b << " " << c;
  }
}

}  // namespace
}  // namespace lodra::geometry::exact
