/*
 * Maps plain numbers through a continuous axis's scale, and category names through the axis's
 * category mapping; the one-value forms call the list forms.
 */
#include "draw/axis_numbers.h"

#include <limits>
#include <string>
#include <variant>

#include "draw/mapping.h"

namespace lodra::draw {

std::vector<double> axis_numbers(const resolve::ResolvedAxis& axis,
                                 std::span<const double> values) {
  if (const auto* scale = std::get_if<ContinuousScale>(&axis.scale)) {
    return continuous_values(values, *scale);
  }
  // On a category axis every value becomes not-a-number, and the list keeps its length.
  return std::vector<double>(values.size(), std::numeric_limits<double>::quiet_NaN());
}

double axis_number(const resolve::ResolvedAxis& axis, double value) {
  return axis_numbers(axis, std::span(&value, 1)).front();
}

double axis_position(const resolve::ResolvedAxis& axis, const AxisValue& value) {
  if (const double* number = std::get_if<double>(&value)) return axis_number(axis, *number);
  // The name is wrapped as one-entry shared data so that axis_x maps it as it maps stored data.
  const AxisData name{share_names({std::get<std::string>(value)})};
  return axis_x(axis, name).front();
}

}  // namespace lodra::draw
