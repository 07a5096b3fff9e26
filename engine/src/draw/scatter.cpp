/*
 * Draws scatter markers. The marker outline is built once, and its reach widens the visible window
 * so that points just outside the plot still show their visible part. Surviving points are mapped
 * to plot coordinates in one Markers item with a background halo and a faded fill. mark_items maps
 * the data onto the panel axes first, then lets the mark's own look drop the halo or replace the
 * opacity.
 */
#include "draw/scatter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "draw/axis_numbers.h"
#include "draw/mapping.h"
#include "draw/marker_shape.h"
#include "draw/fill_paint.h"
#include "draw/plot_units.h"

namespace lodra::draw {

namespace {

// Halo stroke width in points; marker_reach adds 1.8 points, more than half of it.
constexpr double kHaloWidth = 0.8;

// The mark's own look over the theme's: markers without their halo, or at its own opacity.
void apply_look(const ScatterLook& look, Rgba color, scene::Item& item) {
  // scatter_item only ever builds a Markers item, so this get holds.
  auto& markers = std::get<scene::Markers>(item.kind);
  if (!look.halo) markers.stroke.reset();
  // The mark's alpha scales the original colour, replacing the theme opacity rather than
  // compounding it.
  if (look.alpha) markers.fill = scaled_alpha(color, static_cast<float>(*look.alpha));
}

}  // namespace

double marker_reach(const scene::Path& shape) {
  double largest = 0;
  // When the shape has no bounds, the reach is the 1.8 allowance alone.
  if (const auto box = shape.bounds()) {
    // Takes the largest absolute coordinate: a shape spanning -3..4 in x and -2..2 in y reaches 4,
    // then 5.8 with the allowance.
    for (float c : {box->min_x, box->min_y, box->max_x, box->max_y}) {
      largest = std::max(largest, double{std::fabs(c)});
    }
  }
  return largest + 1.8;
}

Rgba marker_fill(Rgba color, const Theme& theme) {
  const float opacity =
      std::isfinite(theme.marker_alpha) ? std::clamp(theme.marker_alpha, 0.0f, 1.0f) : 1.0f;
  return scaled_alpha(color, opacity);
}

scene::StrokeStyle halo_stroke(const Theme& theme) {
  return {{}, theme.background, static_cast<float>(kHaloWidth), scene::LineCap::Butt,
          scene::LineJoin::Round};
}

std::optional<scene::Item> scatter_item(const LineClip& clip, std::span<const double> xs,
                                        std::span<const double> ys, Marker shape, double size,
                                        Rgba color, const Theme& theme) {
  scene::Path outline = marker_shape(shape, size);
  const double reach = marker_reach(outline);
  const ExtendedRange x_window = visible(clip.x, reach);
  const ExtendedRange y_window = visible(clip.y, reach);
  // Values beyond the shorter of the two spans are ignored.
  const std::size_t count = std::min(xs.size(), ys.size());
  std::vector<scene::Point> points;
  points.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double x = xs[i];
    const double y = ys[i];
    if (!std::isfinite(x) || !std::isfinite(y)) continue;
    if (!x_window.contains(x) || !y_window.contains(y)) continue;
    // Plot coordinates are narrowed to the scene's float points.
    points.push_back({scene::narrow(clip.x.to_plot(x)), scene::narrow(clip.y.to_plot(y))});
  }
  // Returning no item here keeps callers from pushing an empty marker set.
  if (points.empty()) return std::nullopt;
  return scene::Item{scene::Markers{std::move(outline), std::move(points), halo_stroke(theme),
                                    marker_fill(color, theme)}};
}

void mark_items(const PanelContext& panel, const resolve::Scatter& mark,
                std::vector<scene::Item>& items) {
  const std::vector<double> xs = axis_x(panel.axes.x, mark.data.x);
  // mark.data.y is dereferenced, so a scatter mark must carry y values.
  const std::vector<double> ys = axis_numbers(panel.axes.y, *mark.data.y);
  if (auto item =
          scatter_item(panel.clip, xs, ys, mark.marker, mark.size, mark.color, panel.theme)) {
    apply_look(mark.look, mark.color, *item);
    items.push_back(std::move(*item));
  }
}

}  // namespace lodra::draw
