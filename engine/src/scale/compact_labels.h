// Compact labels: thousands, millions, billions and trillions written as k, M, B and T
// (950, 1.2k, 12k, 3.4M, 1.2B, 5T).
#pragma once

#include <optional>
#include <span>

#include "scale/tick_labels.h"

namespace lodra::scale {

// Each label uses the fewest significant digits, from 2 up, that keep it exact (to a millionth of
// the step on evenly spaced ticks, to a billionth of its value otherwise) and the labels
// distinct. The unit is chosen after rounding, so 999,999.9999999 reads 1M, not 1000k.
// Magnitudes from 1e15 and non-zero ones below 1e-4 are written in exponent form.
Labels compact_labels(std::span<const double> values, std::optional<double> step);

}  // namespace lodra::scale
