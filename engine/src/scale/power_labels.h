// Labels as powers of ten with superscript exponents: 10³, 10⁻², −10⁴, and 2.5×10³ between
// powers.
#pragma once

#include <cstdint>
#include <span>

#include "scale/tick_labels.h"

namespace lodra::scale {

enum class PowerStyle : std::uint8_t {
  Always,
  // Plain digits where they take at most four characters (0.01 to 1000, 2000, 0.05), so that
  // both axes of a log-log chart switch at the same magnitudes.
  WhenLong,
};

// The fewest significant digits (12, then 17, then the shortest exact forms) that keep the labels
// distinct. Without a superscript minus, a list with a negative exponent is written in exponent
// form instead (1e−2), so that no label draws a missing glyph.
Labels power_labels(std::span<const double> values, PowerStyle style, SuperscriptMinus minus);

}  // namespace lodra::scale
