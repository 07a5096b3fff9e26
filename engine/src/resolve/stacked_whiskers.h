// The whiskers of stacked bars, which stand on the ends of their segments rather than on the
// series' values.
#pragma once

#include <optional>
#include <span>

#include "model/series.h"
#include "resolve/resolved_mark.h"
#include "resolve/stacking.h"

namespace lodra::resolve {

// Each limit moved by the distance from its value to the end of the value's segment: a whisker
// reaches as far below and above its segment's end as its limits do around the value. NaN for a
// value without a segment, and for a moved limit beyond 1e300.
Whiskers stacked_whiskers(const Stacks& stacks, std::span<const Series> series,
                          std::span<const std::optional<ErrorLimits>> limits);

}  // namespace lodra::resolve
