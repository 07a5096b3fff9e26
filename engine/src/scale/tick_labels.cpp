/*
 * Chooses label text for tick values. Each entry point picks plain or exponent form from the
 * magnitudes, then adds decimals or significant digits until labels_are_unique finds no label
 * shared by two different values. Failing that, it falls back to the shortest exact forms.
 * format_ticks and format_given first remove signed zeros and derive a starting decimal count with
 * decimals. relabel lays a user TickFormat over already computed labels, then wraps every label in
 * prefix and suffix.
 */
#include "scale/tick_labels.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "scale/compact_labels.h"
#include "scale/grouped_labels.h"
#include "scale/power_labels.h"
#include "scale/tolerance.h"

namespace lodra::scale {

namespace {

constexpr Digits kMostDecimals = 15;
constexpr Digits kFewestSignificant = 12;
constexpr Digits kMostSignificant = 17;

// Exponent form when a non-zero magnitude is below 1e-4 or at least 1e6.
bool needs_exponents(std::span<const double> values, bool nan_counts) {
  return std::ranges::any_of(values, [nan_counts](double v) {
    // NaN forces exponent form only for format_values; grid_labels passes false and ignores it.
    if (std::isnan(v)) return nan_counts;
    double magnitude = std::fabs(v);
    // For example, 0.00005 and 2e6 trigger exponent form, while 0.0001 and 999999 do not.
    return magnitude != 0 && (magnitude < 1e-4 || magnitude >= 1e6);
  });
}

template <class Format>
Labels each(std::span<const double> values, Format format) {
  Labels labels;
  labels.reserve(values.size());
  for (double v : values) labels.push_back(format(v));
  return labels;
}

// Plain digits of each value rounded to `precision` significant digits.
Labels format_rounded(std::span<const double> values, Digits precision) {
  return each(values, [precision](double v) {
    // Rounding before printing the shortest plain digits turns 0.30000000000000004 into "0.3" at
    // 12 significant digits.
    return v == 0 ? std::string("0") : fixed(round_significant(precision, v));
  });
}

// Values this close to zero are zero, so that accumulated rounding never shows as a tiny
// exponent or a signed zero.
bool rounds_to_zero(double value, double step) {
  // The threshold scales with the step, so the same residue counts as zero on a coarse axis and as
  // a value on a fine one.
  return std::fabs(value) <= std::fabs(step) * kSameValue;
}

}  // namespace

Labels format_fixed(std::span<const double> values, std::optional<Digits> decimals) {
  return each(values, [decimals](double v) { return fixed(v, decimals); });
}

Labels format_scientific(std::span<const double> values, std::optional<Digits> precision) {
  return each(values, [precision](double v) {
    return v == 0 ? std::string("0") : scientific(v, precision);
  });
}

Labels unique_fixed(std::span<const double> values, Digits decimals) {
  for (Digits d = decimals; d <= kMostDecimals; ++d) {
    Labels labels = format_fixed(values, d);
    if (labels_are_unique(values, labels)) return labels;
  }
  return format_fixed(values, std::nullopt);
}

Labels unique_scientific(std::span<const double> values) {
  for (Digits p = kFewestSignificant; p <= kMostSignificant; ++p) {
    Labels labels = format_scientific(values, p);
    if (labels_are_unique(values, labels)) return labels;
  }
  return format_scientific(values, std::nullopt);
}

Labels unique_plain(std::span<const double> values) {
  for (Digits precision : {kFewestSignificant, kMostSignificant}) {
    Labels labels = format_rounded(values, precision);
    if (labels_are_unique(values, labels)) return labels;
  }
  return format_fixed(values, std::nullopt);
}

Labels format_values(std::span<const double> values) {
  if (!needs_exponents(values, true)) return unique_plain(values);
  for (Digits precision : {kFewestSignificant, kMostSignificant}) {
    Labels labels = format_scientific(values, precision);
    if (labels_are_unique(values, labels)) return labels;
  }
  return format_scientific(values, std::nullopt);
}

Labels format_ticks(std::span<const double> values, double step) {
  std::vector<double> snapped(values.begin(), values.end());
  for (double& v : snapped) {
    // Snapped values become positive zero, so neither "-0" nor residue digits reach the labels.
    if (rounds_to_zero(v, step)) v = 0;
  }
  return grid_labels(snapped, decimals(std::fabs(step), kStepDigits));
}

Labels format_given(std::span<const double> values) {
  Digits most = 0;
  std::vector<double> unsigned_zeros(values.begin(), values.end());
  for (double& v : unsigned_zeros) {
    if (v == 0) {
      // Assigning 0 turns −0.0 into +0.0, so labels_are_unique never sees two zero bit patterns
      // under the label "0".
      v = 0;
    } else {
      // The largest count any value needs, within a relative 2⁻⁵⁰, applies to all values. So 0.5
      // and 0.25 both get 2 decimals.
      most = std::max(most, decimals(std::fabs(v), 0x1p-50));
    }
  }
  return grid_labels(unsigned_zeros, most);
}

Labels grid_labels(std::span<const double> values, Digits decimals) {
  if (needs_exponents(values, false)) return unique_scientific(values);
  return unique_fixed(values, decimals);
}

Digits decimals(double step, double tolerance) {
  constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11};
  for (Digits d = 0; d < std::size(kPowers); ++d) {
    double scaled = step * kPowers[d];
    // The tolerance is relative to `scaled`, so `step` must be non-negative, which is why callers
    // pass fabs. For step 0.25, 0 and 1 decimals leave remainders of 0.25 and 0.5, and 2 decimals
    // give exactly 25.
    if (std::fabs(scaled - std::round(scaled)) < tolerance * scaled) return d;
  }
  return static_cast<Digits>(std::size(kPowers));
}

bool labels_are_unique(std::span<const double> values, const Labels& labels) {
  // Each label maps to the bits of the first value that produced it. A repeated identical value is
  // allowed, so duplicate ticks never force more digits. `values` must be at least as long as
  // `labels`.
  std::unordered_map<std::string_view, std::uint64_t> first_value;
  first_value.reserve(labels.size());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    auto bits = std::bit_cast<std::uint64_t>(values[i]);
    auto [at, inserted] = first_value.try_emplace(labels[i], bits);
    if (!inserted && at->second != bits) return false;
  }
  return true;
}

namespace {

// The labels of `values` in a format other than the automatic one.
Labels written(const TickFormat& format, std::span<const double> values,
               std::optional<double> step, SuperscriptMinus minus) {
  switch (format.kind) {
    // Auto yields the empty list here; relabel only calls this for other kinds.
    case TickFormatKind::Auto:
      break;
    case TickFormatKind::Fixed:
      return format_fixed(values, format.decimals);
    case TickFormatKind::Percent:
      // Scaling by 100 comes before rounding, so decimals count on the percentage: 0.125 with 1
      // decimal gives "12.5%".
      return each(values, [&format](double v) { return fixed(v * 100, format.decimals) + "%"; });
    case TickFormatKind::Scientific:
      return format_scientific(values, kFewestSignificant);
    case TickFormatKind::Grouped:
      return grouped_labels(values, step, std::nullopt);
    case TickFormatKind::GroupedFixed:
      return grouped_labels(values, step, format.decimals);
    case TickFormatKind::Compact:
      return compact_labels(values, step);
    case TickFormatKind::Powers:
      return power_labels(values, PowerStyle::Always, minus);
    case TickFormatKind::ShortOrPowers:
      return power_labels(values, PowerStyle::WhenLong, minus);
  }
  return {};
}

}  // namespace

AutoTicks relabel(const TickFormat& format, AutoTicks ticks, SuperscriptMinus minus) {
  if (format.kind != TickFormatKind::Auto) {
    // Snapping to zero needs a step, so ticks without one keep their raw values.
    std::vector<double> values = ticks.values();
    if (ticks.step) {
      for (double& v : values) {
        if (rounds_to_zero(v, *ticks.step)) v = 0;
      }
    }
    Labels labels = written(format, values, ticks.step, minus);
    // Labels come one per value in order, so label i belongs to tick i.
    for (std::size_t i = 0; i < labels.size(); ++i) ticks.ticks[i].label = std::move(labels[i]);
  }
  // Prefix and suffix wrap automatic labels as well as rewritten ones.
  if (!format.prefix.empty() || !format.suffix.empty()) {
    for (Tick& tick : ticks.ticks) tick.label = format.prefix + tick.label + format.suffix;
  }
  return ticks;
}

}  // namespace lodra::scale
