/*
 * Scores one tick candidate against its interval. Coverage falls with the squared misses of the
 * first and last ticks from the interval's ends. Density falls with the ratio between the
 * candidate's tick density and the one aimed at. weighted adds both to simplicity and to a
 * constant legibility term.
 */
#include "scale/tick_score.h"

#include <algorithm>
#include <cmath>

namespace lodra::scale {

namespace {

// Score weights of simplicity, coverage, density and legibility.
constexpr double kSimplicityWeight = 0.25;
constexpr double kCoverageWeight = 0.2;
constexpr double kDensityWeight = 0.5;
constexpr double kLegibilityWeight = 0.05;

}  // namespace

// Divided first when the squares or the denominator would leave the normal range.
double squared_miss(double a, double b, double range) {
  double unit = 0.1 * range;
  double denominator = unit * unit;
  // Dividing after squaring overflows when a square is infinite, and misbehaves when the unit
  // squared is zero or subnormal; in those cases each miss is scaled by the unit before squaring.
  if (std::isfinite(a * a) && std::isfinite(b * b) && std::isnormal(denominator)) {
    return 0.5 * (a * a + b * b) / denominator;
  }
  a /= unit;
  b /= unit;
  return 0.5 * (a * a + b * b);
}

double coverage(const Interval& interval, double start, double last) {
  return 1 - squared_miss(interval.hi - last, interval.lo - start, interval.range);
}

double density(const Interval& interval, double start, double last, double count) {
  double actual = (count - 1) / (last - start);
  double wanted =
      (interval.target - 1.0) / (std::max(last, interval.hi) - std::min(start, interval.lo));
  // Equal densities score 1 and a factor of two either way scores 0, e.g. actual 0.5 against
  // wanted 1 gives 2 − 2 = 0.
  return 2 - std::max(actual / wanted, wanted / actual);
}

double weighted(double simplicity, double coverage, double density) {
  return kSimplicityWeight * simplicity + kCoverageWeight * coverage + kDensityWeight * density +
         kLegibilityWeight;
}

}  // namespace lodra::scale
