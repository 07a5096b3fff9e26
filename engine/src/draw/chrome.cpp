/*
 * Builds a panel's non-data parts in points from the layout. Minor ticks, grid lines, tick labels,
 * titles and axis labels go into one item group, and the baseline forms a separate group.
 * grid_stroke turns the theme's dash choice into the stroke that every grid line shares.
 */
#include "draw/chrome.h"

#include <utility>
#include <vector>

#include "draw/minor_ticks.h"
#include "draw/segment.h"
#include "draw/text_items.h"
#include "draw/theme_width.h"

namespace lodra::draw {

namespace {

void push_grid_lines(const Theme& theme, const layout::Layout& layout,
                     std::vector<scene::Item>& items) {
  const scene::StrokeStyle stroke = grid_stroke(theme);
  const layout::Rect& plot = layout.plot;
  // Horizontal grid lines cross the plot at each y tick, and vertical ones run from top to bottom
  // at each x tick.
  if (draws_horizontal(theme.grid_lines)) {
    // Grid lines are plain segments at the layout's tick positions, which are already in points.
    for (double y : layout.y_ticks) items.push_back(segment(plot.left, y, plot.right(), y, stroke));
  }
  if (draws_vertical(theme.grid_lines)) {
    for (double x : layout.x_ticks) items.push_back(segment(x, plot.top, x, plot.bottom(), stroke));
  }
}

}  // namespace

bool draws_horizontal(GridLines lines) {
  return lines == GridLines::Horizontal || lines == GridLines::Both;
}
bool draws_vertical(GridLines lines) {
  return lines == GridLines::Vertical || lines == GridLines::Both;
}

scene::StrokeStyle grid_stroke(const Theme& theme) {
  scene::StrokeStyle stroke{{}, theme.grid_color, theme_width(theme.grid_width),
                            scene::LineCap::Butt, scene::LineJoin::Miter};
  switch (theme.grid_dash) {
    case Dash::Solid:
      break;
    case Dash::Dashed:
      // Dashed lines alternate 2-point dashes with 4-point gaps.
      stroke.dash = {2.0f, 4.0f};
      break;
    case Dash::Dotted:
      // A zero-length dash with a round cap draws a dot as wide as the line, so dotted lines are
      // dots spaced 3.2 apart.
      stroke.dash = {0.0f, 3.2f};
      stroke.cap = scene::LineCap::Round;
      break;
  }
  return stroke;
}

scene::Item chrome(const Theme& theme, const layout::Layout& layout) {
  // Items go in this order: minor ticks, grid lines, tick labels, then title, subtitle and axis
  // labels.
  std::vector<scene::Item> items;
  push_minor_ticks(theme, layout, items);
  push_grid_lines(theme, layout, items);
  // Tick labels and the subtitle use the muted colour; the title and axis labels use the text
  // colour.
  push_texts(layout.y_tick_labels, theme.muted_color, items);
  push_texts(layout.x_tick_labels, theme.muted_color, items);
  push_text(layout.title, theme.text_color, items);
  push_text(layout.subtitle, theme.muted_color, items);
  push_text(layout.y_label, theme.text_color, items);
  push_text(layout.x_label, theme.text_color, items);
  return scene::Item{scene::ItemGroup{std::move(items)}};
}

// The baseline is one segment across the plot at layout.baseline, returned in its own group apart
// from the chrome.
scene::Item baseline(const Theme& theme, const layout::Layout& layout) {
  const scene::StrokeStyle stroke{{}, theme.baseline_color, theme_width(theme.baseline_width),
                                  scene::LineCap::Butt, scene::LineJoin::Miter};
  const layout::Rect& plot = layout.plot;
  std::vector<scene::Item> items;
  // The segment spans the full plot width, whatever the data range.
  items.push_back(segment(plot.left, layout.baseline, plot.right(), layout.baseline, stroke));
  return scene::Item{scene::ItemGroup{std::move(items)}};
}

}  // namespace lodra::draw
