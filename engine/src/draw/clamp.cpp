/*
 * Presses each run of a polyline into a clip rectangle. clamp_polyline hands each run to
 * clamp_run, which walks the run's segments. For a segment with an end outside, edge_line_breaks
 * finds where it crosses the lines through the four edges, and those points go in, in travel
 * order, between the segment's clamped ends. push_distinct drops a point equal to the one before
 * it, so a corner reached from two edge lines is stored once.
 */
#include "draw/clamp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numeric>

#include "geometry/crossing.h"
#include "geometry/runs.h"

namespace lodra::draw {

namespace {

// A point where a segment crosses an edge line, at `along` ∈ [0, 1] of the segment.
struct Break {
  double along;
  geometry::ClampedPoint point;
};

class Breaks {
 public:
  // Kept in travel order; there are at most four.
  void add(Break b) {
    std::size_t i = count_++;
    for (; i > 0 && breaks_[i - 1].along > b.along; --i) breaks_[i] = breaks_[i - 1];
    breaks_[i] = b;
  }
  std::span<const Break> all() const { return {breaks_.data(), count_}; }

 private:
  std::array<Break, 4> breaks_;
  std::size_t count_ = 0;
};

bool strictly_between(double c, double a, double b) { return (a < c && c < b) || (b < c && c < a); }

// Example: with the rectangle [0, 10] × [0, 10] and a segment from (-5, 5) to (5, 15), the x = 0
// line gives along 0.5 at (0, 10). The y = 10 line gives the same point, and push_distinct later
// keeps just one of them.
Breaks edge_line_breaks(const geometry::ClipRect& rect, geometry::AxisPoint a,
                        geometry::AxisPoint b) {
  Breaks breaks;
  const double y_low = std::min(a.y, b.y), y_high = std::max(a.y, b.y);
  for (double x : {rect.min_x, rect.max_x}) {
    // The check is strict, so b.x − a.x is never zero below. An end lying on the line adds no
    // break, since that end is pushed by itself.
    if (!strictly_between(x, a.x, b.x)) continue;
    const auto y = geometry::crossing(a.x, a.y, b.x, b.y, x, std::midpoint(rect.min_y, rect.max_y));
    if (!y) continue;
    breaks.add({(x - a.x) / (b.x - a.x),
                {{x, std::clamp(*y, rect.min_y, rect.max_y)}, std::clamp(*y, y_low, y_high)}});
  }
  for (double y : {rect.min_y, rect.max_y}) {
    if (!strictly_between(y, a.y, b.y)) continue;
    const auto x = geometry::crossing(a.y, a.x, b.y, b.x, y, std::midpoint(rect.min_x, rect.max_x));
    if (!x) continue;
    breaks.add({(y - a.y) / (b.y - a.y), {{std::clamp(*x, rect.min_x, rect.max_x), y}, y}});
  }
  return breaks;
}

geometry::ClampedPoint clamped(const geometry::ClipRect& rect, geometry::AxisPoint p) {
  return {{std::clamp(p.x, rect.min_x, rect.max_x), std::clamp(p.y, rect.min_y, rect.max_y)}, p.y};
}

void push_distinct(geometry::Polylines<geometry::ClampedPoint>& outlines,
                   const geometry::ClampedPoint& point) {
  if (outlines.is_open()) {
    geometry::ClampedPoint& last = outlines.open_back();
    if (last.x == point.x && last.y == point.y) {
      // Of two equal points, keep the y before clamping that lies farther from the clamped y, so
      // the deepest overshoot survives.
      if (std::fabs(point.unclamped_y - point.y) > std::fabs(last.unclamped_y - last.y)) {
        last.unclamped_y = point.unclamped_y;
      }
      return;
    }
  }
  outlines.push(point);
}

void clamp_run(const geometry::ClipRect& rect, std::span<const double> xs,
               std::span<const double> ys, geometry::Polylines<geometry::ClampedPoint>& outlines) {
  // This reads xs[0], so each run handed in must hold at least one point.
  geometry::AxisPoint a{xs[0], ys[0]};
  push_distinct(outlines, clamped(rect, a));
  for (std::size_t i = 1; i < xs.size(); ++i) {
    const geometry::AxisPoint b{xs[i], ys[i]};
    // Both ends inside a rectangle means no edge line lies strictly between them, so the break
    // search is skipped.
    if (!rect.contains(a.x, a.y) || !rect.contains(b.x, b.y)) {
      const Breaks breaks = edge_line_breaks(rect, a, b);
      for (const Break& at : breaks.all()) push_distinct(outlines, at.point);
    }
    push_distinct(outlines, clamped(rect, b));
    a = b;
  }
  outlines.close();
}

}  // namespace

geometry::Polylines<geometry::ClampedPoint> clamp_polyline(const geometry::ClipRect& rect,
                                                           std::span<const double> xs,
                                                           std::span<const double> ys) {
  geometry::Polylines<geometry::ClampedPoint> outlines;
  // Every point given stays, clamped, unless it repeats its predecessor.
  outlines.reserve_points(std::min(xs.size(), ys.size()));
  geometry::for_each_run(xs, ys,
                         [&](std::span<const double> run_xs, std::span<const double> run_ys) {
                           clamp_run(rect, run_xs, run_ys, outlines);
                         });
  return outlines;
}

}  // namespace lodra::draw
