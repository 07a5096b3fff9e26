// How a candidate tick set is scored against the interval it labels: how well its first and last
// ticks cover the interval, how close its density comes to the one aimed at, and the weighted
// sum with the candidate's simplicity. Numeric and calendar ticks are scored alike.
#pragma once

namespace lodra::scale {

struct Interval {
  double lo;
  double hi;
  double range;  // hi − lo
  int target;    // the tick count aimed at
};

// 0.5 (a² + b²) / (0.1 range)², what coverage loses to the misses a and b at the ends.
double squared_miss(double a, double b, double range);
double coverage(const Interval& interval, double start, double last);
double density(const Interval& interval, double start, double last, double count);
double weighted(double simplicity, double coverage, double density);

}  // namespace lodra::scale
