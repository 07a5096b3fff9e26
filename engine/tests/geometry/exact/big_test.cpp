/*
 * Tests Big, an unsigned magnitude held as 64-bit limbs with the least significant limb first:
 * shifts, carries and borrows between limbs, and agreement with unsigned __int128 on random
 * values. The expected vectors show that results keep no leading zero limbs and that zero is an
 * empty vector.
 */
#include "geometry/exact/big.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace lodra::geometry::exact {
namespace {

using Limbs = std::vector<std::uint64_t>;
constexpr std::uint64_t kAll = ~std::uint64_t{0};
// Only the top bit is set, so a shift by one moves it into the next limb.
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

// The shift moves whole limbs first, then bits. For example, 3 shifted by 127 is 64 + 63: limb 0
// becomes 0, bit 0 of 3 lands at bit 63 of limb 1 and bit 1 spills into limb 2, giving {0, kTop,
// 1}.
TEST(Big, ShiftsByWholeLimbsThenBitsAndTrims) {
  struct Case {
    Limbs value;
    std::uint64_t bits;
    Limbs expected;
  } cases[] = {
      {{}, 100, {}},
      {{5}, 0, {5}},
      {{1}, 64, {0, 1}},
      {{kTop}, 1, {0, 1}},
      {{3}, 127, {0, kTop, 1}},
      {{kAll, 1}, 4, {kAll << 4, 0x1f}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Big{c.value}.shl(c.bits).limbs, c.expected) << c.bits;
  }
}

// The square of kAll is 2^128 − 2^65 + 1, so its limbs are {1, kAll − 1}. compare ranks {0, 1},
// which is 2^64, above kAll.
TEST(Big, CarriesAndBorrowsAcrossLimbs) {
  EXPECT_EQ(add_mag(Big{{kAll, kAll}}, Big{{1}}).limbs, (Limbs{0, 0, 1}));
  EXPECT_EQ(sub_mag(Big{{0, 0, 1}}, Big{{1}}).limbs, (Limbs{kAll, kAll}));
  EXPECT_EQ(sub_mag(Big{{0, 1}}, Big{{kAll}}).limbs, (Limbs{1}));
  EXPECT_TRUE(sub_mag(Big{{7, 9}}, Big{{7, 9}}).is_zero());
  EXPECT_EQ(mul_mag(Big{{kAll}}, Big{{kAll}}).limbs, (Limbs{1, kAll - 1}));
  EXPECT_TRUE(mul_mag(Big{{kAll}}, Big{}).is_zero());
  EXPECT_EQ(compare(Big{{0, 1}}, Big{{kAll}}), 1);
  EXPECT_EQ(compare(Big{{4, 1}}, Big{{5, 1}}), -1);
}

TEST(Big, AgreesWithWideIntegers) {
  using Wide = unsigned __int128;
  // Folds from the top limb down, so only values of up to two limbs convert correctly.
  auto as_wide = [](const Big& big) {
    Wide value = 0;
    for (std::size_t i = big.limbs.size(); i-- > 0;) value = (value << 64) | big.limbs[i];
    return value;
  };
  std::mt19937_64 random(11);
  for (int i = 0; i < 2000; ++i) {
    // Random right shifts vary the widths of the operands, while the products still fit in 128
    // bits.
    const std::uint64_t a = random() >> (random() % 64), b = random() >> (random() % 64);
    const Big big_a = Big::of(a), big_b = Big::of(b);
    EXPECT_EQ(as_wide(mul_mag(big_a, big_b)), Wide{a} * b);
    EXPECT_EQ(as_wide(add_mag(big_a, big_b)), Wide{a} + b);
    // sub_mag works on magnitudes, so it is only checked when the result is not negative.
    if (a >= b) {
      EXPECT_EQ(as_wide(sub_mag(big_a, big_b)), Wide{a - b});
    }
    const unsigned bits = random() % 64;
    EXPECT_EQ(as_wide(big_a.shl(bits)), Wide{a} << bits);
  }
}

}  // namespace
}  // namespace lodra::geometry::exact
