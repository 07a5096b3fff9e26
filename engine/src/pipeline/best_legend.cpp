/*
 * Moves a BEST legend to where it hides the least of the panel. Each mark is drawn on its own and
 * its geometry is taken within the plot. The annotations add one more entry, and
 * layout::best_legend picks the legend rows and backdrop from that list. place_best_legend changes
 * only the layout's legend rows and backdrop, and it draws nothing until its early checks pass.
 */
#include "pipeline/best_legend.h"

#include <optional>
#include <utility>
#include <vector>

#include "draw/annotations.h"
#include "draw/marks.h"
#include "layout/geometry.h"
#include "layout/legend_placement.h"
#include "pipeline/panel_frame.h"

namespace lodra::pipeline {

namespace {

// The geometry each mark draws on its own.
std::vector<std::optional<layout::Geometry>> drawn_geometry(
    const Theme& theme, const resolve::Resolved& axes, std::span<const resolve::ResolvedMark> marks,
    const layout::Layout& layout) {
  // Each mark gets exactly one entry, in mark order. A mark that draws nothing gets whatever
  // Geometry::of makes of an empty item list.
  draw::PanelFrame frame = frame_of(layout);
  std::vector<std::optional<layout::Geometry>> drawn;
  drawn.reserve(marks.size());
  for (const resolve::ResolvedMark& mark : marks) {
    std::vector<scene::Item> items;
    if (auto drawn = draw::marks(theme, axes, frame, {&mark, 1})) {
      items.push_back(std::move(*drawn));
    }
    drawn.push_back(layout::Geometry::of(layout.plot, items));
  }
  return drawn;
}

// The geometry of the panel's annotations, as one more entry; nothing when they draw nothing.
void append_annotations(const Theme& theme, const Panel& panel, const resolve::Resolved& axes,
                        const layout::Layout& layout,
                        std::vector<std::optional<layout::Geometry>>& drawn) {
  if (auto notes = draw::annotations(theme, axes, frame_of(layout), panel.axes->annotations,
                                     panel.annotations)) {
    drawn.push_back(layout::Geometry::of(layout.plot, {&*notes, 1}));
  }
}

}  // namespace

void place_best_legend(const Theme& theme, const Panel& panel, const resolve::Resolved& axes,
                       layout::Layout& layout) {
  const layout::MeasuredLegend& legend = panel.legend;
  // The cheap tests come before any drawing, so a legend that is not at BEST, has no rows or
  // cannot fit in the plot costs no mark drawing at all.
  if (legend.position != LegendPosition::Best || layout.legend_rows.empty()) return;
  if (!layout::best_legend_fits(legend, layout.plot)) return;
  std::vector<std::optional<layout::Geometry>> drawn =
      drawn_geometry(theme, axes, panel.marks, layout);
  append_annotations(theme, panel, axes, layout, drawn);
  // The geometry list holds the marks' entries in mark order, then at most one annotation entry.
  layout::BestLegend best = layout::best_legend(legend, layout.plot, drawn);
  layout.legend_rows = std::move(best.rows);
  layout.legend_backdrop = best.backdrop;
}

}  // namespace lodra::pipeline
