/*
 * Draws a bubble mark point by point. Each point's position comes from the axes and its diameter
 * from its size, and it is drawn as a fill and a halo stroke of the marker shape at that spot.
 */
#include "draw/bubbles.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "draw/axis_numbers.h"
#include "draw/mapping.h"
#include "draw/marker_shape.h"
#include "draw/plot_units.h"
#include "draw/scatter.h"

namespace lodra::draw {

void mark_items(const PanelContext& panel, const resolve::Bubbles& mark,
                std::vector<scene::Item>& items) {
  const std::vector<double> xs = axis_x(panel.axes.x, AxisData{mark.x});
  const std::vector<double> ys = axis_numbers(panel.axes.y, *mark.y);
  const std::vector<double>& sizes = *mark.sizes;
  // Points beyond the shortest of the three lists are ignored.
  const std::size_t count = std::min({xs.size(), ys.size(), sizes.size()});
  const double root_reference = std::sqrt(mark.size_reference);
  const Rgba fill = marker_fill(mark.color, panel.theme);
  const scene::StrokeStyle halo = halo_stroke(panel.theme);
  for (std::size_t i = 0; i < count; ++i) {
    if (!(sizes[i] > 0)) continue;
    // Area grows with size: size 4, reference 1 and largest radius 5 give diameter 2 × (2 / 1 × 5)
    // = 20.
    const double diameter = 2 * (std::sqrt(sizes[i]) / root_reference * mark.largest_radius);
    // A reference of 0 makes the diameter infinite, and a NaN input makes it NaN; both are skipped
    // here.
    if (!(diameter > 0) || !std::isfinite(diameter)) continue;
    const scene::Path shape = marker_shape(mark.marker, diameter);
    const double reach = marker_reach(shape);
    // The centre must lie in the visible range computed for the shape's reach on both axes, or the
    // bubble is skipped.
    if (!visible(panel.clip.x, reach).contains(xs[i]) ||
        !visible(panel.clip.y, reach).contains(ys[i])) {
      continue;
    }
    scene::Path path = shape.translated(panel.clip.x.to_plot(xs[i]), panel.clip.y.to_plot(ys[i]));
    // The path is copied into the fill and then moved into the halo stroke, so both use the same
    // outline and the fill precedes the ring.
    items.push_back(scene::Item{scene::Fill{path, fill, false}});
    items.push_back(scene::Item{scene::Stroke{std::move(path), halo}});
  }
}

}  // namespace lodra::draw
