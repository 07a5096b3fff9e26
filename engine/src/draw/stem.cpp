/*
 * Draws stems. The data go to axis coordinates, and each finite point becomes a segment from the
 * baseline to its value, cut to the visible window. All segments are joined into one stroked path,
 * and scatter_item then adds markers at the same points. The stroke is appended before the
 * markers, so markers draw over the stems.
 */
#include "draw/stem.h"

#include <algorithm>
#include <cmath>

#include "draw/scatter.h"
#include "geometry/clip.h"

namespace lodra::draw {

namespace {

// The rules from the baseline to each finite value, cut to the visible y range and to the x
// range widened by half the rule's width.
scene::Path stem_path(const PanelContext& panel, std::span<const double> xs,
                      std::span<const double> ys, double width) {
  // Only x is widened, by half the stem width, so a stem on the plot edge keeps its visible half,
  // while y is cut at the plot's own window.
  const WidenedClip wide = panel.widened(width / 2);
  const geometry::ClipRect rect{wide.bounds.min_x, panel.clip.y.low, wide.bounds.max_x,
                                panel.clip.y.high};
  const double base = panel.baseline_value();
  scene::Path path;
  const std::size_t count = std::min(xs.size(), ys.size());
  for (std::size_t k = 0; k < count; ++k) {
    if (!std::isfinite(xs[k]) || !std::isfinite(ys[k])) continue;
    const auto visible = geometry::clip_segment(rect, xs[k], base, xs[k], ys[k]);
    // A stem whose value equals the baseline, or whose visible part shrinks to a point, adds
    // nothing.
    if (!visible || visible->start == visible->end) continue;
    // Points map through the widened clip, whose clamp rectangle is the widened plot rather than
    // the plot itself.
    const geometry::PlotPoint from = wide.clip.plot_point(visible->start.x, visible->start.y);
    const geometry::PlotPoint to = wide.clip.plot_point(visible->end.x, visible->end.y);
    path.move_to(from.x, from.y);
    path.line_to(to.x, to.y);
  }
  return path;
}

}  // namespace

void mark_items(const PanelContext& panel, const resolve::Stem& mark,
                std::vector<scene::Item>& items) {
  const std::vector<double> xs = panel.x_values(mark.data.x);
  const std::vector<double> ys = panel.y_values(*mark.data.y);
  const double width = panel.theme.stem_width;
  scene::Path path = stem_path(panel, xs, ys, width);
  // No stroke item when every stem was dropped.
  if (!path.verbs().empty()) {
    items.push_back({scene::Stroke{
        std::move(path),
        {{}, mark.color, scene::narrow(width), scene::LineCap::Butt, scene::LineJoin::Miter}}});
  }
  // Markers are culled separately by their reach, so a marker can still show where its stem was
  // dropped.
  if (auto markers = scatter_item(panel.clip, xs, ys, mark.marker, mark.size, mark.color,
                                  panel.theme)) {
    items.push_back(std::move(*markers));
  }
}

}  // namespace lodra::draw
