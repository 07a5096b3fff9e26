#include "layout/inset.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <limits>

#include "layout/cap_search.h"

namespace lodra::layout {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kSlack = 1e-9;
constexpr double kFitTolerance = 1e-6;

// A requirement as a point (t, value), oriented so that the pairs sought give least slopes.
struct Point {
  double t = 0;
  double value = 0;
};

bool finite(Point p) { return std::isfinite(p.t) && std::isfinite(p.value); }

// The slope from `from` to `to`, rounded as (to − from) / (to.t − from.t).
double slope(Point from, Point to) { return (to.value - from.value) / (to.t - from.t); }

// The smaller of two slopes; a NaN candidate is ignored.
double least(double best, double candidate) { return std::min(best, candidate); }

// Whether `b` lies on or to the left of the line from `o` through `a`.
bool turns_left(Point o, Point a, Point b) {
  return (a.t - o.t) * (b.value - o.value) - (a.value - o.value) * (b.t - o.t) >= 0;
}

std::vector<Point> points(std::span<const InsetRequirement> requirements, double sign,
                          bool (*keep)(Point)) {
  std::vector<Point> result;
  result.reserve(requirements.size());
  for (const InsetRequirement& r : requirements) {
    Point p{r.t, sign * r.value};
    if (keep(p)) result.push_back(p);
  }
  return result;
}

// Points without a NaN t, in ascending t.
std::vector<Point> sorted_by_t(std::vector<Point> points) {
  if (!std::ranges::is_sorted(points, {}, &Point::t)) {
    std::ranges::stable_sort(points, {}, &Point::t);
  }
  return points;
}

// Points sorted by t reduced to the highest value at each t.
std::vector<Point> highest_per_t(std::vector<Point> sorted) {
  std::vector<Point> highest;
  highest.reserve(sorted.size());
  for (Point p : sorted) {
    if (!highest.empty() && highest.back().t == p.t) {
      highest.back().value = std::max(highest.back().value, p.value);
    } else {
      highest.push_back(p);
    }
  }
  return highest;
}

// The upper hull of points added in ascending t: from a point to their right, the least slope
// to any of them is the slope to the hull vertex that its tangent touches.
class UpperHull {
 public:
  void add(Point p) {
    while (hull_.size() >= 2 && turns_left(hull_[hull_.size() - 2], hull_.back(), p)) {
      hull_.pop_back();
    }
    hull_.push_back(p);
  }

  // `best` lowered to the least slope from a vertex to `to`, which lies right of them all. The
  // vertices beside the tangent are tried too, so that rounding picks the same least slope as a
  // comparison of every pair.
  double least_slope_to(Point to, double best) const {
    if (hull_.empty()) return best;
    std::size_t first = 0;
    std::size_t last = hull_.size() - 1;
    while (first < last) {
      std::size_t middle = first + (last - first) / 2;
      if (turns_left(hull_[middle], hull_[middle + 1], to)) {
        last = middle;
      } else {
        first = middle + 1;
      }
    }
    std::size_t end = std::min(first + 2, hull_.size());
    for (std::size_t k = first > 0 ? first - 1 : 0; k < end; ++k) {
      best = least(best, slope(hull_[k], to));
    }
    return best;
  }

 private:
  std::vector<Point> hull_;
};

bool is_finite(Point p) { return finite(p); }
bool is_not_finite(Point p) { return !finite(p); }
bool any_point(Point) { return true; }

// The least slope from a point of `from` to a point of `to` strictly right of it, +∞ when there
// is no such pair: a sweep in ascending t over the upper hull of `from`, O(n log n). From the
// left, the highest point at one t always gives the least slope, so only it enters the hull.
double least_slope(std::span<const InsetRequirement> from, std::span<const InsetRequirement> to,
                   double sign) {
  std::vector<Point> left = highest_per_t(sorted_by_t(points(from, sign, is_finite)));
  UpperHull hull;
  double best = kInfinity;
  std::size_t next = 0;
  for (Point p : sorted_by_t(points(to, sign, is_finite))) {
    for (; next < left.size() && left[next].t < p.t; ++next) hull.add(left[next]);
    best = hull.least_slope_to(p, best);
  }
  // Pairs with a non-finite point are compared directly; a well-formed panel has none.
  auto pairs = [&](std::span<const Point> left_side, std::span<const Point> right_side) {
    for (Point q : left_side) {
      for (Point p : right_side) {
        if (p.t > q.t) best = least(best, slope(q, p));
      }
    }
  };
  std::vector<Point> odd_from = points(from, sign, is_not_finite);
  std::vector<Point> odd_to = points(to, sign, is_not_finite);
  if (!odd_from.empty()) pairs(odd_from, points(to, sign, any_point));
  if (!odd_to.empty()) pairs(points(from, sign, is_finite), odd_to);
  return best;
}

bool has_nan_t(Point p) { return std::isnan(p.t); }
bool is_ordered(Point p) { return !std::isnan(p.t) && !std::isnan(p.value); }
bool has_value(Point p) { return !std::isnan(p.value); }

// Whether a lower and an upper requirement at the same point contradict each other. Rounding
// is monotonic, so the highest lower value at each t decides; a NaN t is the same point as
// every other.
bool contradicts(const InsetRequirements& requirements) {
  auto contradiction = [](double upper, double lower) { return upper - lower < -kSlack; };
  std::vector<Point> lower = highest_per_t(sorted_by_t(points(requirements.lower, 1, is_ordered)));
  for (Point upper : points(requirements.upper, 1, is_ordered)) {
    auto found = std::ranges::lower_bound(lower, upper.t, {}, &Point::t);
    if (found != lower.end() && found->t == upper.t && contradiction(upper.value, found->value)) {
      return true;
    }
  }
  std::vector<Point> upper_at_nan = points(requirements.upper, 1, has_nan_t);
  std::vector<Point> lower_at_nan = points(requirements.lower, 1, has_nan_t);
  if (upper_at_nan.empty() && lower_at_nan.empty()) return false;
  std::vector<Point> all_lower = points(requirements.lower, 1, has_value);
  std::vector<Point> all_upper = points(requirements.upper, 1, has_value);
  for (Point upper : upper_at_nan) {
    for (Point r : all_lower) {
      if (contradiction(upper.value, r.value)) return true;
    }
  }
  for (Point r : lower_at_nan) {
    for (Point upper : all_upper) {
      if (contradiction(upper.value, r.value)) return true;
    }
  }
  return false;
}

}  // namespace

// A lower requirement left of an upper one bounds D from above by the slope between them; one
// right of it bounds D from below, and the steepest such slope is the least slope with values
// negated.
std::optional<InsetWidths> allowed_widths(const InsetRequirements& requirements) {
  if (contradicts(requirements)) return std::nullopt;
  InsetWidths range;
  range.most = least_slope(requirements.lower, requirements.upper, 1);
  range.least = std::max(range.least, -least_slope(requirements.upper, requirements.lower, -1));
  return range;
}

namespace {

// The smallest left edge meeting every lower requirement at plot width `width`.
double least_left(std::span<const InsetRequirement> lower, double width) {
  double left = -kInfinity;
  for (const InsetRequirement& r : lower) left = std::max(left, r.value - r.t * width);
  return left;
}

// The largest right edge that keeps every upper requirement with t > 0 with the left edge at
// `left`.
double most_right(std::span<const InsetRequirement> upper, double left) {
  double right = kInfinity;
  for (const InsetRequirement& r : upper) {
    if (r.t > 0) right = std::min(right, (r.value - (1 - r.t) * left) / r.t);
  }
  return right;
}

// The smallest left edge that keeps every lower requirement with t < 1 with the right edge at
// `right`.
double least_left_for(std::span<const InsetRequirement> lower, double right) {
  double left = -kInfinity;
  for (const InsetRequirement& r : lower) {
    if (r.t < 1) left = std::max(left, (r.value - r.t * right) / (1 - r.t));
  }
  return left;
}

bool labels_inside(const InsetEdges& edges, std::span<const TickLabelExtent> labels,
                   PlotSpan span) {
  return std::ranges::all_of(labels, [&](const TickLabelExtent& label) {
    double centre = span.left + label.position * (span.right - span.left);
    return centre - label.left >= edges.low - kFitTolerance &&
           centre + label.right <= edges.high + kFitTolerance;
  });
}

std::vector<TickLabelExtent> capped(std::span<const TickLabelExtent> labels, double cap) {
  std::vector<TickLabelExtent> result(labels.begin(), labels.end());
  for (TickLabelExtent& label : result) {
    label.left = std::min(label.left, cap);
    label.right = std::min(label.right, cap);
  }
  return result;
}

bool fits_capped(const InsetEdges& edges, std::span<const TickLabelExtent> labels, double cap) {
  return fit_x_labels(edges, capped(labels, cap)).has_value();
}

}  // namespace

InsetRequirements inset_requirements(const InsetEdges& edges,
                                     std::span<const TickLabelExtent> labels) {
  InsetRequirements requirements;
  requirements.lower.reserve(labels.size() + 2);
  requirements.upper.reserve(labels.size() + 2);
  requirements.lower.push_back({edges.default_left, 0});
  requirements.upper.push_back({edges.most_left, 0});
  for (const TickLabelExtent& label : labels) {
    requirements.lower.push_back({edges.low + label.left, label.position});
    requirements.upper.push_back({edges.high - label.right, label.position});
  }
  requirements.lower.push_back({edges.least_right, 1});
  requirements.upper.push_back({edges.default_right, 1});
  return requirements;
}

std::optional<PlotSpan> fit_x_labels(const InsetEdges& edges,
                                     std::span<const TickLabelExtent> labels) {
  InsetRequirements requirements = inset_requirements(edges, labels);
  std::optional<InsetWidths> widths = allowed_widths(requirements);
  if (!widths || widths->most + kSlack < widths->least) return std::nullopt;
  double width = widths->most;
  double left = least_left(requirements.lower, width);
  PlotSpan span;
  if (left <= edges.default_left + kSlack) {
    span.left = edges.default_left;
    span.right = span.left + width >= edges.default_right - kSlack
                     ? edges.default_right
                     : std::max(most_right(requirements.upper, span.left), edges.least_right);
  } else if (left + width < edges.default_right) {
    span = {left, left + width};
  } else {
    span.right = edges.default_right;
    span.left = std::min(least_left_for(requirements.lower, span.right), edges.most_left);
  }
  if (!labels_inside(edges, labels, span)) return std::nullopt;
  return span;
}

double widest_label_that_fits(const InsetEdges& edges, std::span<const TickLabelExtent> labels) {
  double widest = 0;
  for (const TickLabelExtent& label : labels) widest = std::max(widest, label.reach());
  // Sorted once by position, so that each of the many fits below finds its requirements sorted.
  std::vector<TickLabelExtent> sorted(labels.begin(), labels.end());
  std::ranges::stable_sort(sorted, [](const TickLabelExtent& a, const TickLabelExtent& b) {
    return std::strong_order(a.position, b.position) < 0;
  });
  return widest_fitting(widest, [&](double cap) { return fits_capped(edges, sorted, cap); });
}

}  // namespace lodra::layout
