// Labels with the thousands of their integer part separated by commas: 12,000 and 1,250.5.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "scale/number_text.h"
#include "scale/tick_labels.h"

namespace lodra::scale {

// "1234567.5" -> "1,234,567.5"; "−12000" -> "−12,000"; text without digits stays as it is.
std::string with_thousands(std::string_view label);

// `decimals` given: every value with that many. Absent: as many as the step needs on evenly
// spaced ticks, else the fewest that keep the labels distinct; never in exponent form.
Labels grouped_labels(std::span<const double> values, std::optional<double> step,
                      std::optional<Digits> decimals);

}  // namespace lodra::scale
