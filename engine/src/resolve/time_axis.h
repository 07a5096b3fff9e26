// The drawn domain and calendar ticks of a time axis, whose values are instants (microseconds
// since the epoch) drawn linearly.
#pragma once

#include <optional>
#include <span>

#include "calendar/time_labels.h"
#include "resolve/continuous_axis.h"

namespace lodra::resolve {

// Automatic calendar ticks over the limits, or else over the data range (rounded out to the
// step's boundaries and padded unless `rounding` is Exact). Data beyond years 1 to 9999 is
// drawn at the calendar's ends.
FittedAxis time_axis(const ContinuousAxisInputs& axis, std::optional<DataRange> range,
                     Rounding rounding, Padding padding, const TickJudge& judge);

// Labels for tick positions the user gave: named at the coarsest calendar unit on whose
// boundaries they all lie.
calendar::TimeLabels given_time_labels(std::span<const double> positions);

}  // namespace lodra::resolve
