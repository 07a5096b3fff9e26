#include "scale/minor_ticks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "scale/log_math.h"
#include "scale/tolerance.h"

namespace lodra::scale {

namespace {

using calendar::CalendarStep;
using calendar::Instant;
using calendar::StepUnit;

// Majors skipping more powers than this get no minors: they would crowd like the powers the
// labels already had to skip.
constexpr std::int64_t kMostSkippedPowers = 10;
// More minors than this per major step means the majors are not what they seem (a hostile
// domain or tick list); such an axis gets none.
constexpr double kMostPerStep = 12;

bool inside(const ContinuousScale& drawn, double v) { return drawn.low <= v && v <= drawn.high; }

// The step between evenly spaced values; none when they are fewer than two or spaced unevenly.
std::optional<double> even_step(std::span<const double> values) {
  if (values.size() < 2) return std::nullopt;
  const double step =
      (values.back() - values.front()) / static_cast<double>(values.size() - 1);
  if (!(step > 0) || !std::isfinite(step)) return std::nullopt;
  for (std::size_t i = 1; i < values.size(); ++i) {
    const double expected = values.front() + static_cast<double>(i) * step;
    if (!(std::fabs(values[i] - expected) <= kStepDigits * step)) return std::nullopt;
  }
  return step;
}

// Fifths when a fifth of the step is 1, 2 or 5 times a power of ten, else halves.
int divisions(double step) {
  const double magnitude = std::pow(10.0, std::floor(std::log10(step)));
  const double leading = std::round(step / magnitude / kStepDigits) * kStepDigits;
  return leading == 1 || leading == 2.5 || leading == 5 || leading == 10 ? 5 : 2;
}

std::vector<double> stepped(const ContinuousScale& drawn, std::span<const double> majors) {
  const std::optional<double> step = even_step(majors);
  if (!step) return {};
  const int parts = divisions(*step);
  const double minor = *step / parts;
  const double first = majors.front();
  // One major step beyond the outer majors at most: explicit ticks may cover a small part of a
  // wide domain.
  const double from =
      std::ceil((std::max(drawn.low, first - *step) - first) / minor - kSameValue);
  const double to =
      std::floor((std::min(drawn.high, majors.back() + *step) - first) / minor + kSameValue);
  if (!(from <= to) || to - from > kMostPerStep * static_cast<double>(majors.size() + 1)) {
    return {};
  }
  std::vector<double> out;
  for (auto j = static_cast<std::int64_t>(from); j <= static_cast<std::int64_t>(to); ++j) {
    if (j % parts == 0) continue;
    // A minor a rounding error beyond an end of the domain lies on it.
    const double v = first + static_cast<double>(j) * minor;
    const double slack = kSameValue * (drawn.high - drawn.low);
    if (drawn.low - slack <= v && v <= drawn.high + slack) {
      out.push_back(std::clamp(v, drawn.low, drawn.high));
    }
  }
  return out;
}

std::optional<std::int64_t> exponent_of(double value, double base) {
  const double exact = std::log(value) / std::log(base);
  if (!std::isfinite(exact)) return std::nullopt;
  const auto k = static_cast<std::int64_t>(std::llround(exact));
  if (!(std::fabs(power(base, k) - value) <= kSameValue * value)) return std::nullopt;
  return k;
}

bool whole_base(double base) { return base == std::floor(base) && base >= 3 && base <= 10; }

// 2..base-1 times each power from the one below the first major to the last.
std::vector<double> multiples(const ContinuousScale& drawn, std::int64_t first,
                              std::int64_t last) {
  std::vector<double> out;
  if (!whole_base(drawn.base)) return out;
  const auto most = static_cast<int>(drawn.base);
  for (std::int64_t k = first - 1; k <= last; ++k) {
    const double decade = power(drawn.base, k);
    for (int j = 2; j < most; ++j) {
      if (inside(drawn, j * decade)) out.push_back(j * decade);
    }
  }
  return out;
}

// Every power within `gap` of the majors' powers that is not one of them.
std::vector<double> skipped_powers(const ContinuousScale& drawn,
                                   std::span<const std::int64_t> exponents, std::int64_t gap) {
  std::vector<double> out;
  for (std::int64_t k = exponents.front() - gap; k <= exponents.back() + gap; ++k) {
    const double v = power(drawn.base, k);
    if (inside(drawn, v) && !std::ranges::binary_search(exponents, k)) out.push_back(v);
  }
  return out;
}

std::vector<double> logarithmic(const ContinuousScale& drawn, std::span<const double> majors) {
  std::vector<std::int64_t> exponents;
  for (double v : majors) {
    if (std::optional<std::int64_t> k = exponent_of(v, drawn.base)) exponents.push_back(*k);
  }
  if (exponents.size() < 2) return stepped(drawn, majors);
  std::int64_t widest = 0;
  for (std::size_t i = 1; i < exponents.size(); ++i) {
    widest = std::max(widest, exponents[i] - exponents[i - 1]);
  }
  if (widest == 1) return multiples(drawn, exponents.front(), exponents.back());
  if (widest > kMostSkippedPowers) return {};
  return skipped_powers(drawn, exponents, widest);
}

// The values not within a billionth (of the domain, or of the value on log scales) of a major.
std::vector<double> apart_from(std::vector<double> values, std::span<const double> majors,
                               const ContinuousScale& drawn) {
  std::erase_if(values, [&](double v) {
    const double near = kSameValue * (drawn.is_log() ? v : drawn.high - drawn.low);
    return std::ranges::any_of(majors, [&](double m) { return std::fabs(m - v) <= near; });
  });
  return values;
}

CalendarStep step_of(StepUnit unit, int count) { return {unit, count, 0}; }

Instant within_calendar(double value) {
  return static_cast<Instant>(std::clamp(std::round(value), calendar::to_axis(calendar::kEarliest),
                                         calendar::to_axis(calendar::kEnd)));
}

}  // namespace

std::vector<double> minor_values(const ContinuousScale& drawn, std::span<const double> majors) {
  std::vector<double> values = drawn.is_log() ? logarithmic(drawn, majors) : stepped(drawn, majors);
  return apart_from(std::move(values), majors, drawn);
}

std::optional<CalendarStep> minor_step(const CalendarStep& major) {
  using enum StepUnit;
  const int count = major.count;
  // Counts of 1, 2 and 5 times a power of ten split as numbers do.
  const int numeric = count / divisions(count);
  switch (major.unit) {
    case Microsecond:
      if (count == 1) return std::nullopt;
      return step_of(Microsecond, numeric);
    case Second:
    case Minute:
      if (count == 1) {
        return major.unit == Second ? step_of(Microsecond, 200000) : step_of(Second, 15);
      }
      return step_of(major.unit, count % 3 == 0 ? count / 3 : numeric);  // 15 → 5, 30 → 10
    case Hour:
      if (count == 1) return step_of(Minute, 15);
      return step_of(Hour, count == 12 ? 3 : 1);
    case Day:
      return count == 1 ? step_of(Hour, 6) : step_of(Day, 1);
    case Week:
      return step_of(Day, 1);
    case Month:
      if (count == 1) return std::nullopt;
      return step_of(Month, 1);
    case Year:
      return count == 1 ? step_of(Month, 3) : step_of(Year, numeric);
  }
  return std::nullopt;
}

std::vector<double> minor_instants(const ContinuousScale& drawn, const CalendarStep& major,
                                   std::span<const double> majors) {
  const std::optional<CalendarStep> step = minor_step(major);
  if (!step) return {};
  const Instant low = within_calendar(drawn.low);
  const Instant high = within_calendar(drawn.high);
  const double expected = static_cast<double>(high - low) / step->nominal();
  if (!(expected <= kMostPerStep * static_cast<double>(majors.size() + 1))) return {};
  std::vector<double> out;
  for (Instant t = step->ceil(low); t <= high && t < calendar::kEnd; t = step->next(t)) {
    out.push_back(calendar::to_axis(t));
  }
  return apart_from(std::move(out), majors, drawn);
}

}  // namespace lodra::scale
