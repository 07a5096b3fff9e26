#include "calendar/instant.h"

#include <cmath>

namespace lodra::calendar {

std::optional<Instant> instant_from_axis(double value) {
  double nearest = std::round(value);
  // Both ends are exact in a float, so the comparison decides membership without rounding.
  if (!(nearest >= to_axis(kEarliest) && nearest < to_axis(kEnd))) return std::nullopt;
  return static_cast<Instant>(nearest);
}

}  // namespace lodra::calendar
