/*
 * Converts data to axis coordinates for each kind of axis. Every value that cannot be mapped
 * becomes a quiet NaN, so drawers can treat it like missing data.
 */
#include "draw/mapping.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <variant>

#include "scale/log_math.h"

namespace lodra::draw {

namespace {

constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

std::vector<double> category_values(const std::vector<std::string>& names,
                                    const resolve::CategoryScale& scale) {
  const auto count = static_cast<double>(scale.categories().size());
  std::vector<double> mapped;
  mapped.reserve(names.size());
  for (const std::string& name : names) {
    const auto index = scale.index_of(name);
    // Category i of n maps to the centre of its slot. For example, with 4 categories, index 1 maps
    // to 1.5 / 4 = 0.375.
    mapped.push_back(index ? (static_cast<double>(*index) + 0.5) / count : kMissing);
  }
  return mapped;
}

}  // namespace

std::vector<double> continuous_values(std::span<const double> values,
                                      const ContinuousScale& scale) {
  // A linear axis takes the values unchanged.
  if (!scale.is_log()) return {values.begin(), values.end()};
  std::vector<double> mapped;
  mapped.reserve(values.size());
  for (double v : values) {
    // A log axis has no coordinate for zero, negative or NaN values, so each of these becomes NaN.
    mapped.push_back(v > 0 ? log_offset(v, scale.low) : kMissing);
  }
  return mapped;
}

std::vector<double> axis_x(const resolve::ResolvedAxis& axis, const AxisData& x) {
  if (const auto* scale = std::get_if<ContinuousScale>(&axis.scale)) {
    if (const auto* numbers = x.numbers()) return continuous_values(**numbers, *scale);
  } else if (x.holds_names()) {
    return category_values(*std::get<SharedNames>(x.values),
                           std::get<resolve::CategoryScale>(axis.scale));
  }
  // Names on a continuous axis, numbers on a category axis, or data with no numbers all fall
  // through to NaN, one per data point.
  return std::vector<double>(x.size(), kMissing);
}

}  // namespace lodra::draw
