/*
 * Computes a path's bounding box and makes moved or turned copies of it. One helper visits each
 * point a verb names. A private template rebuilds the verb list with every point passed through a
 * single mapping, so translation and rotation differ only in the lambda they supply. Close verbs
 * name no point and pass through unchanged.
 */
#include "scene/path.h"

#include <cmath>
#include <numbers>
#include <type_traits>

namespace lodra::scene {

namespace {

// Calls `f` on every point a verb names: control points first, then the end point.
template <class F>
void for_each_point(const PathVerb& verb, F&& f) {
  std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, QuadTo>) f(v.control);
        if constexpr (std::is_same_v<V, CubicTo>) f(v.control1), f(v.control2);
        if constexpr (!std::is_same_v<V, Close>) f(v.to);
      },
      verb);
}

}  // namespace

std::optional<Bounds> Path::bounds() const {
  std::optional<Bounds> box;
  auto include = [&box](Point p) {
    // The first point seeds the box, so a path made only of Close verbs yields no box.
    if (!box) {
      box = Bounds{p.x, p.y, p.x, p.y};
      return;
    }
    // fmin and fmax prefer the number when one side is NaN.
    box->min_x = std::fmin(box->min_x, p.x);
    box->min_y = std::fmin(box->min_y, p.y);
    box->max_x = std::fmax(box->max_x, p.x);
    box->max_y = std::fmax(box->max_y, p.y);
  };
  for (const PathVerb& verb : verbs_) for_each_point(verb, include);
  return box;
}

template <class Move>
Path Path::mapped(Move move) const {
  Path out;
  // Each verb maps to exactly one verb, so the copy has as many verbs as the original.
  out.verbs_.reserve(verbs_.size());
  for (const PathVerb& verb : verbs_) {
    out.verbs_.push_back(std::visit(
        [&](const auto& v) -> PathVerb {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, MoveTo>) return MoveTo{move(v.to)};
          if constexpr (std::is_same_v<V, LineTo>) return LineTo{move(v.to)};
          if constexpr (std::is_same_v<V, QuadTo>) return QuadTo{move(v.control), move(v.to)};
          if constexpr (std::is_same_v<V, CubicTo>) {
            return CubicTo{move(v.control1), move(v.control2), move(v.to)};
          }
          if constexpr (std::is_same_v<V, Close>) return v;
        },
        verb));
  }
  return out;
}

Path Path::translated(double dx, double dy) const {
  // The sum is formed in double and narrowed once by point(), just as when a verb is appended.
  return mapped([dx, dy](Point p) { return point(p.x + dx, p.y + dy); });
}

Path Path::turned(double degrees, double x, double y) const {
  const double radians = degrees * std::numbers::pi / 180;
  const double cos = std::cos(radians), sin = std::sin(radians);
  return mapped([=](Point p) {
    const double dx = p.x - x, dy = p.y - y;
    // With y pointing down these signs turn counter-clockwise on the page: turning (1, 0) by 90
    // degrees about (0, 0) gives cos 0 and sin 1, so (0, -1), one unit up the page.
    return point(x + dx * cos + dy * sin, y - dx * sin + dy * cos);
  });
}

}  // namespace lodra::scene
