/*
 * Writes numbers with k, M, B or T units, searching for the fewest significant digits that keep
 * every label exact and all labels distinct.
 */
#include "scale/compact_labels.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

#include "scale/number_text.h"
#include "scale/tolerance.h"

namespace lodra::scale {

namespace {

constexpr double kUnitSizes[] = {1, 1e3, 1e6, 1e9, 1e12};
constexpr std::string_view kUnitNames[] = {"", "k", "M", "B", "T"};
constexpr Digits kFewestDigits = 2;
constexpr Digits kMostDigits = 17;

std::string compact(double value, Digits precision) {
  if (value == 0) return "0";
  if (!std::isfinite(value)) return fixed(value);
  double rounded = round_significant(precision, value);
  double magnitude = std::fabs(rounded);
  // Magnitude is judged after rounding, so a value rounding up to 1e15 goes to exponent form.
  if (magnitude < 1e-4 || magnitude >= 1e15) return scientific(value, precision);
  std::size_t unit = 0;
  while (unit + 1 < std::size(kUnitSizes) && magnitude >= kUnitSizes[unit + 1]) ++unit;
  std::string label = fixed(round_significant(precision, rounded / kUnitSizes[unit]));
  label += kUnitNames[unit];
  return label;
}

bool exact(std::span<const double> values, Digits precision, std::optional<double> step) {
  return std::ranges::all_of(values, [&](double v) {
    if (!std::isfinite(v)) return true;
    // Evenly spaced ticks are measured against the step, other values against their own size.
    double tolerance = step ? std::fabs(*step) * kStepDigits : std::fabs(v) * kSameValue;
    return std::fabs(round_significant(precision, v) - v) <= tolerance;
  });
}

Labels compact_at(std::span<const double> values, Digits precision) {
  Labels labels;
  labels.reserve(values.size());
  for (double v : values) labels.push_back(compact(v, precision));
  return labels;
}

}  // namespace

Labels compact_labels(std::span<const double> values, std::optional<double> step) {
  // Precisions 2 to 16 are tried in turn; when none works, every label gets 17 digits.
  for (Digits precision = kFewestDigits; precision < kMostDigits; ++precision) {
    if (!exact(values, precision, step)) continue;
    Labels labels = compact_at(values, precision);
    if (labels_are_unique(values, labels)) return labels;
  }
  return compact_at(values, kMostDigits);
}

}  // namespace lodra::scale
