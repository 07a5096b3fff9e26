// The whiskers of grouped and stacked bars: what a caller passes per series (symmetric errors
// or limits) checked against the series and turned into limits.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "model/scale.h"
#include "model/series.h"

namespace lodra {

// The limits of each series that has whiskers; empty when no series has any. `errors` is empty
// or holds one entry per series. Refused: another count of entries, lists without one value
// per category, errors that are negative or not finite, whiskers reaching beyond the numbers
// the y axis takes, limits that leave out their bar's value, and whiskers on stacked bars over
// a log y axis.
Result<std::vector<std::optional<ErrorLimits>>> error_limits(std::string_view context,
                                                             bool stacked, const Scale& y_scale,
                                                             std::span<const Series> series,
                                                             std::span<const SeriesErrors> errors);

}  // namespace lodra
