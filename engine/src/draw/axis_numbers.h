// Numbers along one resolved axis of a panel to axis coordinates, for marks that hold plain
// numbers (values, limits, reference positions) rather than an axis's data.
#pragma once

#include <span>
#include <vector>

#include "model/shared_data.h"
#include "resolve/axis_resolution.h"

namespace lodra::draw {

// The values' axis coordinates on a continuous axis; not-a-number for each on a category axis.
std::vector<double> axis_numbers(const resolve::ResolvedAxis& axis,
                                 std::span<const double> values);

// One value's axis coordinate.
double axis_number(const resolve::ResolvedAxis& axis, double value);

// A number's or a category name's axis coordinate; not-a-number for a name that is not among
// the categories, or a value of the wrong kind for the axis.
double axis_position(const resolve::ResolvedAxis& axis, const AxisValue& value);

}  // namespace lodra::draw
