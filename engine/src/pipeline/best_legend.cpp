#include "pipeline/best_legend.h"

#include <optional>
#include <utility>
#include <vector>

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

}  // namespace

void place_best_legend(const Theme& theme, const layout::MeasuredLegend& legend,
                       const resolve::Resolved& axes,
                       std::span<const resolve::ResolvedMark> marks, layout::Layout& layout) {
  if (legend.position != LegendPosition::Best || layout.legend_rows.empty()) return;
  if (!layout::best_legend_fits(legend, layout.plot)) return;
  layout::BestLegend best =
      layout::best_legend(legend, layout.plot, drawn_geometry(theme, axes, marks, layout));
  layout.legend_rows = std::move(best.rows);
  layout.legend_backdrop = best.backdrop;
}

}  // namespace lodra::pipeline
