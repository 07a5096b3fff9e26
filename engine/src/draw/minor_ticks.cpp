/*
 * Draws minor ticks at the positions the layout gives. Each side's ticks go into one of two paths:
 * a grid path spanning the plot, or a short-tick path reaching outside it. At most two strokes
 * result.
 */
#include "draw/minor_ticks.h"

#include <utility>

#include "draw/chrome.h"
#include "draw/theme_width.h"
#include "layout/panel_bands.h"

namespace lodra::draw {

namespace {

void push_stroke(scene::Path path, scene::StrokeStyle stroke, std::vector<scene::Item>& items) {
  // A path with no verbs, for example when a side has no positions or all ticks went to the other
  // path, pushes no stroke.
  if (path.verbs().empty()) return;
  items.push_back(scene::Item{scene::Stroke{std::move(path), std::move(stroke)}});
}

}  // namespace

void push_minor_ticks(const Theme& theme, const layout::Layout& layout,
                      std::vector<scene::Item>& items) {
  const layout::Rect& plot = layout.plot;
  const bool as_grid = theme.minor_ticks == MinorTicks::Grid;
  const bool y_grid = as_grid && draws_horizontal(theme.grid_lines);
  const bool x_grid = as_grid && draws_vertical(theme.grid_lines);
  scene::Path grid;
  scene::Path ticks;
  const double tick = layout::kMinorTickLength;
  for (double y : layout.y_minor_ticks) {
    scene::Path& path = y_grid ? grid : ticks;
    // A y grid line spans the plot from its left edge to its right; a short y tick reaches
    // kMinorTickLength out to the left of the plot.
    path.move_to(y_grid ? plot.left : plot.left - tick, y);
    path.line_to(y_grid ? plot.right() : plot.left, y);
  }
  for (double x : layout.x_minor_ticks) {
    scene::Path& path = x_grid ? grid : ticks;
    path.move_to(x, x_grid ? plot.top : plot.bottom());
    // An x grid line runs from the plot's top to its bottom. A short x tick runs from the bottom
    // edge down by the tick length, because page y grows downward.
    path.line_to(x, plot.bottom() + (x_grid ? 0 : tick));
  }
  scene::StrokeStyle faint = grid_stroke(theme);
  // Grid lines keep the grid stroke's width and dash, and only the colour is swapped for the minor
  // grid colour.
  faint.color = theme.minor_grid_color;
  push_stroke(std::move(grid), std::move(faint), items);
  push_stroke(std::move(ticks),
              {{}, theme.minor_tick_color, theme_width(theme.grid_width), scene::LineCap::Butt,
               scene::LineJoin::Miter},
              items);
}

}  // namespace lodra::draw
