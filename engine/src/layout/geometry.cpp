/*
 * Gathers what a mark draws into points, segments and filled regions, and scores how much of it a
 * candidate box covers. Geometry::of appends each item in turn, recursing through groups and
 * skipping whatever is invisible. coverage cuts the box to the plot, counts the points and
 * segments it meets, and adds the regions' filled area.
 */
#include "layout/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/overloaded.h"
#include "geometry/clip.h"
#include "layout/contours.h"

namespace lodra::layout {

namespace {

bool is_visible(const scene::StrokeStyle& stroke) {
  // A stroke shows only with some opacity and a positive width.
  return stroke.color.a > 0 && stroke.width > 0;
}

bool is_visible(const scene::FillPaint& paint) {
  return std::visit(
      Overloaded{
          [](const Rgba& color) { return color.a > 0; },
          [](const scene::LinearGradient& gradient) {
            // A gradient shows when any stop has some opacity; a gradient without stops shows
            // nothing.
            return std::ranges::any_of(gradient.stops,
                                       [](const scene::GradientStop& s) { return s.color.a > 0; });
          },
      },
      paint);
}

bool is_visible(const scene::Markers& markers) {
  return (markers.fill && markers.fill->a > 0) || (markers.stroke && is_visible(*markers.stroke));
}

// The outline of an image's area; its transparent pixels count as covered, which errs towards
// keeping a legend off the data.
scene::Path outline(const scene::Rect& area) {
  scene::Path path;
  path.move_to(area.x, area.y);
  path.line_to(double{area.x} + area.width, area.y);
  path.line_to(double{area.x} + area.width, double{area.y} + area.height);
  path.line_to(area.x, double{area.y} + area.height);
  path.close();
  return path;
}

// The box cut to the plot, in the form the clippers take; none when they do not meet. A
// finite box cuts to a finite rectangle whatever the plot holds.
std::optional<geometry::ClipRect> cut_to(const Rect& box, const Rect& plot) {
  const geometry::ClipRect cut{std::max(box.left, plot.left), std::max(box.top, plot.top),
                               std::min(box.right(), plot.right()),
                               std::min(box.bottom(), plot.bottom())};
  // Touching edges still count as meeting, so a cut may be a line or a point. A NaN edge fails
  // both tests and gives none.
  if (!(cut.min_x <= cut.max_x && cut.min_y <= cut.max_y)) return std::nullopt;
  return cut;
}

}  // namespace

std::optional<Geometry> Geometry::of(const Rect& plot, std::span<const scene::Item> items) {
  Geometry geometry(plot);
  for (const scene::Item& item : items) geometry.append(item);
  if (geometry.empty()) return std::nullopt;
  return geometry;
}

void Geometry::append(const scene::Item& item) {
  std::visit(Overloaded{
                 [&](const scene::Markers& m) {
                   if (!is_visible(m)) return;
                   for (scene::Point p : m.points) points.push_back({p.x, p.y});
                 },
                 [&](const scene::Stroke& s) {
                   if (!is_visible(s.stroke)) return;
                   const Contours contours = contours_of(s.path);
                   for (std::size_t i = 0; i < contours.size(); ++i) {
                     const auto line = contours[i];
                     // A contour of n points gives n − 1 segments. A closed contour ends at its
                     // start point, so its closing side is included.
                     for (std::size_t k = 0; k + 1 < line.size(); ++k) {
                       segments.push_back({line[k], line[k + 1]});
                     }
                   }
                 },
                 [&](const scene::Fill& f) {
                   if (!is_visible(f.paint)) return;
                   Filled region(contours_of(f.path), f.even_odd);
                   // A region made only of level edges has no edges and is dropped.
                   if (!region.empty()) regions.push_back(std::move(region));
                 },
                 [&](const scene::Image& image) {
                   if (!image.drawable()) return;
                   // An image counts as its whole rectangle, filled by the non-zero rule.
                   Filled region(contours_of(outline(image.area)), false);
                   if (!region.empty()) regions.push_back(std::move(region));
                 },
                 [](const scene::Text&) {},
                 [&](const scene::ItemGroup& g) {
                   for (const scene::Item& child : g.items) append(child);
                 },
             },
             item.kind);
}

double Geometry::coverage(const Rect& box) const {
  if (!std::isfinite(box.left) || !std::isfinite(box.top) || !std::isfinite(box.width) ||
      !std::isfinite(box.height)) {
    // A non-finite box gets the highest possible score.
    return std::numeric_limits<double>::infinity();
  }
  const auto cut = cut_to(box, plot);
  if (!cut) return 0;
  double score = 0;
  for (const geometry::PlotPoint& p : points) score += cut->contains(p.x, p.y) ? 1 : 0;
  for (const Segment& s : segments) {
    score += geometry::clip_segment(*cut, s.start.x, s.start.y, s.end.x, s.end.y) ? 1 : 0;
  }
  // Units mix as they are: a box holding 3 points and 1 segment over 20 square points of fill
  // scores 24.
  for (const Filled& region : regions) score += region.area_within(*cut);
  return score;
}

}  // namespace lodra::layout
