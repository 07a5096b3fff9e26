/*
 * Implements the checks run on mark data, reference values and tick positions. Each returns an
 * empty Status when nothing is wrong. Otherwise it uses fail to report the first fault, with its
 * kind, the element shown by index, and a hint. check_numbers finds the first value outside the
 * allowed range and lets number_fault work out which rule that value broke. The other checks build
 * on it or test names, order and tick positions on their own.
 */
#include "model/validation.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "model/range_scan.h"

namespace lodra {

namespace {

constexpr std::string_view kMaxMagnitudeText = "1e300";
constexpr std::string_view kMinLogValueText = "1e-300";

// Shows one entry by index: element("x", 3) gives "x[3]". It is also used to name a whole group of
// samples.
std::string element(std::string_view name, std::size_t index) { return cat(name, "[", index, "]"); }

// The fault of one value that check_numbers refuses, in the order the checks run.
std::unexpected<Error> number_fault(std::string_view context, std::string_view name,
                                    std::string_view parameter, std::size_t index, double value,
                                    bool log, std::string_view hint) {
  std::string shown = cat(element(name, index), " is ", display_number(value));
  // Infinity is tested first because its magnitude also exceeds 1e300; this way it gets the
  // finiteness message and the caller's hint.
  if (std::isinf(value)) {
    return fail(ErrorKind::Data, context, parameter, hint, cat(shown, "; values must be finite."));
  }
  // Tested before the log rules, so -1e301 on a log axis is reported as too large, not as
  // non-positive.
  if (std::fabs(value) > kMaxMagnitude) {
    return fail(ErrorKind::Data, context, parameter, "",
                cat(shown, "; magnitudes must not exceed ", kMaxMagnitudeText, "."));
  }
  if (log && value <= 0.0) {
    return fail(ErrorKind::Data, context, parameter,
                "use a linear axis, or remove values that are not positive.",
                cat(shown, " on a log axis; values must be positive."));
  }
  // Only a value that first_outside refused and the tests above passed lands here: on a log axis,
  // above 0 but below 1e-300, such as 1e-310.
  return fail(ErrorKind::Data, context, parameter, "use a linear axis, or rescale the values.",
              cat(shown, " on a log axis; values must be at least ", kMinLogValueText, "."));
}

}  // namespace

Status check_numbers(std::string_view context, std::string_view name, std::string_view parameter,
                     std::span<const double> values, bool log, std::string_view hint) {
  // NaN is neither below nor above the range, so only refused values stop the scan.
  std::size_t at = first_outside(values, log ? kMinLogValue : -kMaxMagnitude, kMaxMagnitude);
  // An index equal to the size means the scan found no refused value.
  if (at == values.size()) return {};
  return number_fault(context, name, parameter, at, values[at], log, hint);
}

Status check_numbers(std::string_view context, std::string_view name, std::string_view parameter,
                     const SharedFloats& values, bool log, std::string_view hint) {
  // When the extent recorded at fill time lies within the range, no value can be refused and the
  // list is not read; otherwise the span form scans it.
  if (values.extent().within(log ? kMinLogValue : -kMaxMagnitude, kMaxMagnitude)) return {};
  return check_numbers(context, name, parameter, *values, log, hint);
}

Status check_x_data(std::string_view context, const Scale& x_scale, const AxisData& x,
                    std::string_view hint) {
  // A category axis takes names only, and every other kind takes numbers; each mismatch gets the
  // hint that suggests an axis kind matching the data.
  if (x_scale.is_category()) {
    if (x.holds_names()) return {};
    return fail(ErrorKind::Data, context, "", kNeedsNumericXHint,
                "x holds numbers but the x axis is a category axis; pass category names.");
  }
  if (x.holds_names()) {
    return fail(ErrorKind::Data, context, "", kNeedsCategoryXHint,
                "x holds category names but the x axis is not a category axis; pass numbers.");
  }
  // numbers() cannot be null here because names were ruled out above; a log x scale brings in the
  // log limits.
  return check_numbers(context, "x", "x", *x.numbers(), x_scale.is_log(), hint);
}

Status check_categories(std::string_view context, const Scale& x_scale,
                        std::span<const std::string> categories, std::string_view hint,
                        std::string_view name) {
  if (!x_scale.is_category()) {
    return fail(ErrorKind::Data, context, "", kNeedsCategoryXHint,
                cat(name,
                    " holds names but the x axis is not a category axis; use a category x "
                    "axis."));
  }
  // Keys are views of the caller's strings, which outlive the map. try_emplace keeps the first
  // index, so ["a", "b", "a"] is refused at categories[2] with a pointer back to categories[0].
  std::unordered_map<std::string_view, std::size_t> first_index;
  first_index.reserve(categories.size());
  for (std::size_t i = 0; i < categories.size(); ++i) {
    auto [at, inserted] = first_index.try_emplace(categories[i], i);
    if (inserted) continue;
    return fail(ErrorKind::Data, context, name, hint,
                cat(name, "[", i, "] repeats ", quoted(categories[i]), " from ", name, "[",
                    at->second, "]; each category must appear once."));
  }
  return {};
}

Status check_sorted(std::string_view context, std::span<const double> x,
                    std::string_view mark_name) {
  std::size_t previous = x.size();  // no non-NaN value seen yet
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (std::isnan(x[i])) continue;
    // Each value is compared with the last non-NaN one, not its neighbour, so [1, NaN, 0] fails at
    // x[2] against x[0]; equal values pass.
    if (previous != x.size() && x[i] < x[previous]) {
      return fail(ErrorKind::Data, context, "x", "sort the points by x first.",
                  cat("x[", i, "] is ", display_number(x[i]), ", below x[", previous,
                      "] = ", display_number(x[previous]), "; ", mark_name,
                      " needs x in non-decreasing order."));
    }
    previous = i;
  }
  return {};
}

Status check_step_order(std::string_view context, const AxisData& x) {
  // Names on a category axis keep the order given, so there is nothing to check.
  if (x.holds_names()) return {};
  // numbers() gives a pointer to the SharedFloats, so two dereferences reach its values.
  return check_sorted(context, **x.numbers(), "step");
}

Status check_reference_value(std::string_view context, std::string_view name,
                             std::string_view requirement, double value, bool log) {
  std::string shown = cat(name, " is ", display_number(value));
  // Unlike check_numbers, this refuses NaN as well, since std::isfinite is false for it.
  if (!std::isfinite(value)) {
    return fail(ErrorKind::Data, context, name, "pass a finite number.",
                cat(shown, "; ", requirement, "."));
  }
  if (std::fabs(value) > kMaxMagnitude) {
    return fail(ErrorKind::Data, context, name, "",
                cat(shown, "; magnitudes must not exceed ", kMaxMagnitudeText, "."));
  }
  if (log && value <= 0.0) {
    return fail(ErrorKind::Data, context, name, "use a linear axis, or pass a positive value.",
                cat(shown, " on a log axis; values must be positive."));
  }
  // Reached only for positive values, so this catches those too small for a log axis, such as
  // 1e-310.
  if (log && value < kMinLogValue) {
    return fail(ErrorKind::Data, context, name, "use a linear axis, or rescale the value.",
                cat(shown, " on a log axis; values must be at least ", kMinLogValueText, "."));
  }
  return {};
}

Status check_span(std::string_view context, const Scale& scale, double low, double high) {
  constexpr std::string_view requirement = "a reference span needs finite values";
  LODRA_TRY(check_reference_value(context, "low", requirement, low, scale.is_log()));
  LODRA_TRY(check_reference_value(context, "high", requirement, high, scale.is_log()));
  // Both values are finite by now; equal values fail too, and the fault is filed under high.
  if (low < high) return {};
  return fail(ErrorKind::Style, context, "high", "swap the two values.",
              cat("low is ", display_number(low), ", high is ", display_number(high),
                  "; low must be below high."));
}

Status check_interval_order(std::string_view context, std::span<const double> low,
                            std::span<const double> high) {
  std::size_t count = std::min(low.size(), high.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (!(low[i] > high[i])) continue;  // NaN on either side passes
    return fail(ErrorKind::Data, context, "low", "check that low and high are not swapped.",
                cat("low[", i, "] is ", display_number(low[i]), ", above high[", i,
                    "] = ", display_number(high[i]), "; low must not exceed high."));
  }
  return {};
}

Status check_intervals(std::string_view context, const Scale& scale, const SharedFloats& low,
                       const SharedFloats& high) {
  constexpr std::string_view hint = "use NaN to skip a bar.";
  // The range checks run before the order check, so an infinite or oversized limit is reported
  // first; each list may pass on its extent alone.
  LODRA_TRY(check_numbers(context, "low", "low", low, scale.is_log(), hint));
  LODRA_TRY(check_numbers(context, "high", "high", high, scale.is_log(), hint));
  return check_interval_order(context, *low, *high);
}

Status check_group_values(std::string_view context, std::string_view name,
                          std::string_view parameter, bool log, const SampleGroups& groups) {
  for (std::size_t i = 0; i < groups.size(); ++i) {
    // Each group is shown as the name with its index, and the first group holding a refused value
    // ends the check.
    LODRA_TRY(check_numbers(context, element(name, i), parameter, groups[i], log,
                            "use NaN to leave a sample out."));
  }
  return {};
}

namespace {

struct PositionFault {
  std::string_view hint;
  std::string rest;  // the problem after "positions[i] is v"
};

std::optional<PositionFault> position_fault(bool log, std::span<const double> positions,
                                            std::size_t i) {
  double v = positions[i];
  if (!std::isfinite(v)) return PositionFault{"", "; tick positions must be finite."};
  if (log && v <= 0.0) {
    return PositionFault{"use a linear axis, or remove positions that are not positive.",
                         " on a log axis; tick positions must be positive."};
  }
  // On a log axis, values above 1e300 are caught here with the log range message, so the magnitude
  // test below only refuses on other axes.
  if (log && (v < kMinLogValue || v > kMaxMagnitude)) {
    return PositionFault{"", cat(" on a log axis; tick positions must lie from ",
                                 kMinLogValueText, " to ", kMaxMagnitudeText, ".")};
  }
  if (std::fabs(v) > kMaxMagnitude) {
    return PositionFault{
        "", cat("; tick positions must not exceed ", kMaxMagnitudeText, " in magnitude.")};
  }
  // Each position is compared with the one before, which has already passed, so equal neighbours
  // fail: [1, 3, 3] is refused at positions[2].
  if (i > 0 && v <= positions[i - 1]) {
    return PositionFault{
        "sort the positions and remove repeats; they are used in the order given.",
        cat(" but positions[", i - 1, "] is ", display_number(positions[i - 1]),
            "; tick positions must be strictly increasing.")};
  }
  return std::nullopt;
}

}  // namespace

Status check_tick_positions(std::string_view context, bool log,
                            std::span<const double> positions) {
  for (std::size_t i = 0; i < positions.size(); ++i) {
    auto fault = position_fault(log, positions, i);
    if (!fault) continue;
    return fail(ErrorKind::Style, context, "positions", fault->hint,
                cat("positions[", i, "] is ", display_number(positions[i]), fault->rest));
  }
  return {};
}

}  // namespace lodra
