/*
 * Writes tick values as powers of ten. Each value is first printed in exponent form by scientific,
 * then power_of rewrites it as a mantissa, "×10" and superscript digits. distinct_powers tries 12,
 * then 17 significant digits, then the shortest forms, stopping at the first set whose labels tell
 * different values apart. power_labels checks that set for a superscript minus afterwards, so the
 * fallback applies to the final labels.
 */
#include "scale/power_labels.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "scale/number_text.h"
#include "unicode/utf8.h"

namespace lodra::scale {

namespace {

constexpr std::string_view kSuperscriptDigits[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3",
                                                   "\u2074", "\u2075", "\u2076", "\u2077",
                                                   "\u2078", "\u2079"};
constexpr std::string_view kSuperscriptMinus = "\u207B";
constexpr std::string_view kMinus = "\u2212";
constexpr std::size_t kShortPlain = 4;

// "2.5e−3" -> "2.5×10⁻³"; "1e3" -> "10³"; "−1e4" -> "−10⁴"; "2e0" -> "2".
std::string power_of(std::string_view exponent_form) {
  std::size_t e = exponent_form.find('e');
  std::string_view mantissa = exponent_form.substr(0, e);
  std::string_view exponent = exponent_form.substr(e + 1);
  // A mantissa of 1 or −1 is dropped apart from its sign, so "−1e4" gives "−10⁴".
  bool unit = mantissa == "1" || mantissa == std::string(kMinus) + "1";
  if (exponent == "0" && !unit) return std::string(mantissa);
  std::string out;
  if (!unit) {
    out = mantissa;
    out += "\u00D7";
  } else if (mantissa != "1") {
    out = kMinus;
  }
  out += "10";
  if (exponent.starts_with(kMinus)) {
    out += kSuperscriptMinus;
    exponent.remove_prefix(kMinus.size());
  }
  // Each exponent character indexes the superscript table. This holds because scientific removes
  // the plus sign and leading zeros and the minus was consumed above.
  for (char digit : exponent) out += kSuperscriptDigits[digit - '0'];
  return out;
}

std::string power_label(double value, PowerStyle style, std::optional<Digits> precision) {
  // Zero has no power of ten, so it stays "0".
  if (value == 0) return "0";
  if (!std::isfinite(value)) return fixed(value);
  if (style == PowerStyle::WhenLong) {
    // Length is counted in Unicode scalars, so U+2212 counts as one. −100 (four scalars) stays
    // plain, while 10000 (five) becomes 10⁴.
    std::string plain = fixed(precision ? round_significant(*precision, value) : value);
    if (unicode::count_scalars(plain) <= kShortPlain) return plain;
  }
  return power_of(scientific(value, precision));
}

Labels power_labels_at(std::span<const double> values, PowerStyle style,
                       std::optional<Digits> precision) {
  Labels labels;
  labels.reserve(values.size());
  for (double v : values) labels.push_back(power_label(v, style, precision));
  return labels;
}

Labels distinct_powers(std::span<const double> values, PowerStyle style) {
  for (Digits precision : {Digits{12}, Digits{17}}) {
    Labels labels = power_labels_at(values, style, precision);
    if (labels_are_unique(values, labels)) return labels;
  }
  return power_labels_at(values, style, std::nullopt);
}

}  // namespace

Labels power_labels(std::span<const double> values, PowerStyle style, SuperscriptMinus minus) {
  Labels labels = distinct_powers(values, style);
  bool negative_power = std::ranges::any_of(labels, [](const std::string& label) {
    return label.find(kSuperscriptMinus) != std::string::npos;
  });
  if (negative_power && minus == SuperscriptMinus::Missing) return unique_scientific(values);
  return labels;
}

}  // namespace lodra::scale
