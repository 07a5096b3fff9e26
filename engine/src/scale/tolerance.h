// How near two values on an axis must be to count as one: tolerances relative to the range,
// step or value they are compared within.
#pragma once

namespace lodra {

// A tick within a billionth of the range (or of the step) of a bound, or of zero, is on it.
inline constexpr double kSameValue = 1e-9;
// A step is written with the fewest decimals that give it within a millionth.
inline constexpr double kStepDigits = 1e-6;

}  // namespace lodra
