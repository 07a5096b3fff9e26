/*
 * Moves the error limits of stacked series onto their segment ends. stacked_whiskers pairs series,
 * stacks and limits by index. For each series with limits, moved shifts the low and high limit of
 * each category by the segment end minus the value.
 */
#include "resolve/stacked_whiskers.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "model/validation.h"

namespace lodra::resolve {

namespace {

constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

// A moved limit past kMaxMagnitude becomes NaN.
double within_range(double value) { return std::fabs(value) <= kMaxMagnitude ? value : kMissing; }

ErrorLimits moved(std::span<const std::optional<Segment>> segments, std::span<const double> values,
                  const ErrorLimits& limits) {
  std::vector<double> low(values.size(), kMissing), high(values.size(), kMissing);
  for (std::size_t c = 0; c < values.size() && c < segments.size(); ++c) {
    if (!segments[c]) continue;
    // Value 3, segment end 8 and limits 2 and 5 give a shift of 5, so the whisker runs from 7 to
    // 10.
    const double shift = segments[c]->end - values[c];
    low[c] = within_range((*limits.low)[c] + shift);
    high[c] = within_range((*limits.high)[c] + shift);
  }
  return {share_floats(std::move(low)), share_floats(std::move(high))};
}

}  // namespace

Whiskers stacked_whiskers(const Stacks& stacks, std::span<const Series> series,
                          std::span<const std::optional<ErrorLimits>> limits) {
  // A series beyond the shortest of the three lists keeps absent limits.
  Whiskers out(limits.size());
  for (std::size_t s = 0; s < limits.size() && s < series.size() && s < stacks.segments.size();
       ++s) {
    if (limits[s]) out[s] = moved(stacks.segments[s], *series[s].values, *limits[s]);
  }
  return out;
}

}  // namespace lodra::resolve
