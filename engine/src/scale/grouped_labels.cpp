/*
 * Adds comma thousands separators to the first run of digits in a label, and formats values with
 * them.
 */
#include "scale/grouped_labels.h"

#include <cmath>

#include "scale/tolerance.h"

namespace lodra::scale {

std::string with_thousands(std::string_view label) {
  constexpr std::string_view kDigits = "0123456789";
  std::size_t start = label.find_first_of(kDigits);
  if (start == std::string_view::npos) return std::string(label);
  std::size_t end = std::min(label.find_first_not_of(kDigits, start), label.size());
  std::string out(label.substr(0, start));
  for (std::size_t i = start; i < end; ++i) {
    // A comma goes before each digit that has a multiple of three digits after it in the run, so
    // 1234567.5 becomes 1,234,567.5.
    if (i > start && (end - i) % 3 == 0) out += ',';
    out += label[i];
  }
  out += label.substr(end);
  return out;
}

Labels grouped_labels(std::span<const double> values, std::optional<double> step,
                      std::optional<Digits> decimals) {
  Labels labels = decimals ? format_fixed(values, decimals)
                  : step   ? unique_fixed(values, scale::decimals(std::fabs(*step), kStepDigits))
                           : unique_plain(values);
  for (std::string& label : labels) label = with_thousands(label);
  return labels;
}

}  // namespace lodra::scale
