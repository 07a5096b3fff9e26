/*
 * Turns a line mark into a stroke in four steps, which mark_items runs in order. line_points maps
 * the series to axis coordinates and thins it, and line_style chooses caps and dashes. line_items
 * then cuts the polyline to a widened plot and converts the pieces to plot coordinates, and stroke
 * builds the path from those pieces.
 */
#include "draw/line.h"

#include <algorithm>

#include "draw/thinning.h"
#include "geometry/clip.h"

namespace lodra::draw {

AxisLine line_points(const PanelContext& panel, const XySeries& data, double width) {
  // Views: a long line on linear axes is thinned straight from its stored data.
  const AxisView x = panel.x_view(data.x), y = panel.y_view(*data.y);
  const std::span<const double> xs = x.values(), ys = y.values();
  const auto kept = kept_indices(panel, xs, ys, width);
  // When thinning keeps every paired point, the gather is skipped and the values are copied as
  // they stand. Otherwise only the kept indices are gathered from both sides.
  if (kept.size() < std::min(xs.size(), ys.size())) {
    return {gathered(xs, kept), gathered(ys, kept)};
  }
  return {{xs.begin(), xs.end()}, {ys.begin(), ys.end()}};
}

scene::StrokeStyle line_style(Dash dash, Rgba color, double width) {
  const float w = scene::narrow(width);
  scene::StrokeStyle style{{}, color, w, scene::LineCap::Round, scene::LineJoin::Round};
  switch (dash) {
    case Dash::Solid:
      break;
    case Dash::Dashed:
      style.dash = {4 * w, 3 * w};
      style.cap = scene::LineCap::Butt;
      break;
    case Dash::Dotted:
      style.dash = {0, 2.5f * w};
      break;
  }
  return style;
}

void line_items(const PanelContext& panel, std::span<const double> xs, std::span<const double> ys,
                const scene::StrokeStyle& style, std::vector<scene::Item>& items) {
  // The axis-space bounds and the point-space clamp grow by the same stroke margin, so a stroke
  // along the plot edge is not cut through its width.
  const WidenedClip wide = panel.widened(panel.stroke_margin(style.width));
  const auto pieces = geometry::clip_polyline(wide.bounds, xs, ys);
  if (!pieces.empty()) items.push_back(stroke(wide.clip.to_plot(pieces), style));
}

scene::Item stroke(const geometry::Polylines<geometry::PlotPoint>& pieces,
                   const scene::StrokeStyle& style) {
  scene::Path path;
  // One move per piece plus one verb per point.
  path.reserve(pieces.point_count() + pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const auto piece = pieces[i];
    path.move_to(piece[0].x, piece[0].y);
    // A lone point gets a zero-length segment, which a round cap turns into a visible dot.
    if (piece.size() == 1) path.line_to(piece[0].x, piece[0].y);
    for (const geometry::PlotPoint& p : piece.subspan(1)) path.line_to(p.x, p.y);
  }
  return {scene::Stroke{std::move(path), style}};
}

void mark_items(const PanelContext& panel, const resolve::Line& mark,
                std::vector<scene::Item>& items) {
  const AxisLine points = line_points(panel, mark.data, mark.width);
  line_items(panel, points.xs, points.ys, line_style(mark.dash, mark.color, mark.width), items);
}

}  // namespace lodra::draw
