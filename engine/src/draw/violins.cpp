/*
 * Turns each category's violin statistics into scene items. mark_items walks the category slots
 * and passes each distribution to draw_violin. draw_violin builds the mirrored outline with
 * profile, cuts it with clip_y against the range that visible extends beyond the y clip, and
 * converts what remains into one closed path in plot units. That path is emitted as a translucent
 * fill followed by a stroke, so the outline draws over its fill.
 */
#include "draw/violins.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "draw/axis_numbers.h"
#include "draw/fill_opacity.h"
#include "draw/fill_paint.h"
#include "draw/plot_units.h"
#include "draw/slots.h"
#include "geometry/crossing.h"

namespace lodra::draw {

namespace {

// The right side from the smallest value up, then the left side from the largest value down,
// in axis coordinates. Points without a position (a value not positive on a log axis) are left
// out.
std::vector<geometry::AxisPoint> profile(const Slot& slot, const resolve::ResolvedAxis& y,
                                         const std::vector<resolve::stats::DensityPoint>& density) {
  std::vector<double> values;
  values.reserve(density.size());
  for (const resolve::stats::DensityPoint& point : density) values.push_back(point.x);
  const std::vector<double> ys = axis_numbers(y, values);
  const double centre = slot.centre();
  const double half = slot.width() / 2;
  std::vector<geometry::AxisPoint> polygon;
  polygon.reserve(2 * density.size());
  // Points are filtered one by one after mapping, so density[i] and ys[i] stay paired by index.
  const auto add = [&](double x, double y) {
    if (std::isfinite(x) && std::isfinite(y)) polygon.push_back({x, y});
  };
  for (std::size_t i = 0; i < density.size(); ++i) add(centre + density[i].density * half, ys[i]);
  // Walking back down makes one loop: three density points give right-side vertices 0, 1, 2 and
  // then left-side vertices 2, 1, 0.
  for (std::size_t i = density.size(); i-- > 0;) add(centre - density[i].density * half, ys[i]);
  return polygon;
}

// Reads polygon[0], so the polygon must not be empty; draw_violin returns before calling it with
// an empty one.
scene::Path closed_path(const LineClip& clip, std::span<const geometry::AxisPoint> polygon) {
  scene::Path path;
  path.reserve(polygon.size() + 1);
  path.move_to(clip.x.to_plot(polygon[0].x), clip.y.to_plot(polygon[0].y));
  for (const geometry::AxisPoint& p : polygon.subspan(1)) {
    path.line_to(clip.x.to_plot(p.x), clip.y.to_plot(p.y));
  }
  path.close();
  return path;
}

void draw_violin(const LineClip& clip, const resolve::ResolvedAxis& y, const Slot& slot,
                 const resolve::ViolinStats& stats, Rgba color, float outline_width,
                 std::vector<scene::Item>& items) {
  const std::vector<geometry::AxisPoint> polygon = profile(slot, y, stats.density);
  const ExtendedRange bounds = visible(clip.y, std::max(double{outline_width}, 2.0));
  const std::vector<geometry::AxisPoint> clipped =
      clip_y(clip_y(polygon, bounds.low, YBound::Lower), bounds.high, YBound::Upper);
  // Nothing remains when the profile had no finite point or lies wholly beyond the extended range.
  if (clipped.empty()) return;
  scene::Path path = closed_path(clip, clipped);
  // The fill copies path before the stroke takes it by move, so this order must hold.
  items.push_back(scene::Item{scene::Fill{path, scaled_alpha(color, kFillOpacity), false}});
  items.push_back(scene::Item{scene::Stroke{
      std::move(path),
      {{}, color, outline_width / 2, scene::LineCap::Butt, scene::LineJoin::Round}}});
}

}  // namespace

std::vector<geometry::AxisPoint> clip_y(std::span<const geometry::AxisPoint> polygon, double bound,
                                        YBound side) {
  const auto inside = [&](const geometry::AxisPoint& p) {
    return side == YBound::Lower ? p.y >= bound : p.y <= bound;
  };
  std::vector<geometry::AxisPoint> out;
  out.reserve(polygon.size() + 2);
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const geometry::AxisPoint& from = polygon[i];
    const geometry::AxisPoint& to = polygon[(i + 1) % polygon.size()];
    // Strict tests skip horizontal edges, which crossing rejects, and edges that only touch the
    // bound; a vertex on the bound is kept by inside. Cutting (0,0), (2,0), (1,2) to y ≤ 1 gives
    // (2,0), (1.5,1), (0.5,1), (0,0).
    if ((from.y < bound && to.y > bound) || (from.y > bound && to.y < bound)) {
      // The coordinates swap roles: the x at which the edge meets y = bound.
      if (const auto x =
              geometry::crossing(from.y, from.x, to.y, to.x, bound, (from.x + to.x) / 2)) {
        out.push_back({*x, bound});
      }
    }
    if (inside(to)) out.push_back(to);
  }
  return out;
}

void mark_items(const PanelContext& panel, const resolve::Violin& mark,
                std::vector<scene::Item>& items) {
  if (!mark.categories) return;
  for_each_slot<resolve::ViolinStats>(
      panel.axes.x, *mark.categories, std::span(mark.distributions), panel.theme.violin_fraction,
      std::fabs(panel.clip.x.plot_extent),
      [&](const Slot& slot, const resolve::ViolinStats& stats, const auto& distribution) {
        draw_violin(panel.clip, panel.axes.y, slot, stats, distribution.color, mark.outline_width,
                    items);
      });
}

}  // namespace lodra::draw
