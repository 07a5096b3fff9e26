// The coordinates marks are drawn in. Data values map first into axis coordinates, in which
// every axis is linear (a log axis holds ln(v / low), a category axis the normalized slot
// centre), then into plot coordinates in points on the page.
#pragma once

namespace lodra::geometry {

struct AxisPoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const AxisPoint&, const AxisPoint&) = default;
};

struct PlotPoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};

// A point of an outline clamped into a rectangle, with the y it had before clamping: area fills
// compare the two to scale their gradient.
struct ClampedPoint : AxisPoint {
  double unclamped_y = 0;
  friend bool operator==(const ClampedPoint&, const ClampedPoint&) = default;
};

// An axis-aligned rectangle in whatever coordinates a caller clips in; min ≤ max on both axes.
struct ClipRect {
  double min_x = 0;
  double min_y = 0;
  double max_x = 0;
  double max_y = 0;
  friend bool operator==(const ClipRect&, const ClipRect&) = default;

  bool contains(double x, double y) const {
    return x >= min_x && x <= max_x && y >= min_y && y <= max_y;
  }
};

}  // namespace lodra::geometry
