// The unit of every length on the page: the point, 72 to the inch as in print. Figure sizes are
// given in inches and resolutions in dots per inch.
#pragma once

namespace lodra {

inline constexpr double kPointsPerInch = 72.0;

}  // namespace lodra
