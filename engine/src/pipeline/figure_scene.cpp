/*
 * Turns a figure into a page whose size is the figure's inch dimensions in points. References are
 * checked first, then panels are built from the resolved marks. When there are panels, the plan
 * lays them out before their items are appended. The figure header is appended last, so it paints
 * over every panel. With no panels, only the header is measured, checked and drawn.
 */
#include "pipeline/figure_scene.h"

#include <utility>
#include <vector>

#include "base/units.h"
#include "draw/annotations.h"
#include "draw/chrome.h"
#include "draw/header_items.h"
#include "draw/legend_items.h"
#include "draw/marks.h"
#include "pipeline/panel_frame.h"
#include "pipeline/panels.h"
#include "pipeline/plan.h"
#include "resolve/category_references.h"
#include "resolve/mark_resolution.h"

namespace lodra::pipeline {

namespace {

// Each panel in order paints over the ones before it: its chrome, its marks, its annotations,
// its legend, then its baseline.
void append_panels(scene::Scene& scene, const Theme& theme, std::span<const Panel> panels,
                   const FigurePlan& plan) {
  // Only panels that have a plan are drawn; extra entries on either side are skipped.
  std::size_t count = std::min(panels.size(), plan.panels.size());
  for (std::size_t i = 0; i < count; ++i) {
    const PlannedPanel& planned = plan.panels[i];
    // Chrome and baseline are pushed for every drawn panel; marks, annotations and legend are
    // pushed only when their draw call returns something.
    scene.items.push_back(draw::chrome(theme, planned.layout));
    if (auto marks =
            draw::marks(theme, planned.resolved, frame_of(planned.layout), panels[i].marks)) {
      scene.items.push_back(std::move(*marks));
    }
    if (auto notes = draw::annotations(theme, planned.resolved, frame_of(planned.layout),
                                       panels[i].axes->annotations, panels[i].annotations)) {
      scene.items.push_back(std::move(*notes));
    }
    if (auto legend = draw::legend(theme, planned.layout)) {
      scene.items.push_back(std::move(*legend));
    }
    scene.items.push_back(draw::baseline(theme, planned.layout));
  }
}

void append_header(scene::Scene& scene, const Theme& theme, const layout::FigureHeader& header) {
  if (auto drawn = draw::figure_header(theme, header)) scene.items.push_back(std::move(*drawn));
}

}  // namespace

Result<scene::Scene> figure_scene(const Figure& figure, const text::FontLibrary& fonts,
                                  std::string_view context) {
  LODRA_TRY(resolve::check_references(figure, context));
  const Theme& theme = figure.theme();
  scene::Scene page(figure.width() * kPointsPerInch, figure.height() * kPointsPerInch,
                    theme.background);
  std::vector<Panel> built = panels(figure, resolve::resolve_figure_marks(figure), fonts);
  // With no panels there is no plan to carry the header, so it is measured from the empty panel
  // list and checked on its own.
  if (built.empty()) {
    layout::FigureHeader header = figure_header(figure, built, fonts);
    LODRA_TRY(layout::FigureHeader::check(header, figure, context));
    append_header(page, theme, header);
    return page;
  }
  // Planning can fail, for instance when a text does not fit; in that case no items are appended
  // and the error carries `context`.
  LODRA_TRY_ASSIGN(FigurePlan planned, plan(figure, built, fonts, context));
  append_panels(page, theme, built, planned);
  append_header(page, theme, planned.header);
  return page;
}

}  // namespace lodra::pipeline
