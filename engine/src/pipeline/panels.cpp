/*
 * Builds the panels of one render. Each axes is paired with its resolved marks, its measured
 * annotations and a legend. That legend is either measured on its own or, when legends merge,
 * limited to the panel's share. figure_header gathers every panel's marks into one merged legend
 * when merging applies; otherwise the header is measured with an empty legend.
 */
#include "pipeline/panels.h"

#include <utility>

#include "layout/legend.h"

namespace lodra::pipeline {

bool merges_legends(const Figure& figure) {
  const Grid& grid = figure.grid();
  // Merging needs at least two cells, so a 1×1 grid never merges, even in merged mode.
  return grid.rows * grid.cols >= 2 && grid.legend == LegendMode::Merged;
}

layout::MeasuredLegend measure_legend(const Figure& figure, const Axes& axes,
                                      std::span<const resolve::ResolvedMark> marks,
                                      const text::FontLibrary& fonts) {
  const Theme& theme = figure.theme();
  LegendStyle style = layout::legend_style(axes, theme);
  layout::Legend legend = layout::Legend::panel(style, axes, marks, false);
  layout::MeasuredLegend measured = layout::MeasuredLegend::measure(figure, legend, fonts);
  // A direct-label legend keeps the position that measure gave it; other styles take the axes'
  // position, falling back to the theme's.
  if (style != LegendStyle::Direct) {
    measured.position = axes.legend_position.value_or(theme.legend_position);
  }
  return measured;
}

namespace {

// In merged mode a panel keeps only its direct labels; its position stays top left.
layout::MeasuredLegend merged_panel_legend(const Figure& figure, const Axes& axes,
                                           std::span<const resolve::ResolvedMark> marks,
                                           const text::FontLibrary& fonts) {
  LegendStyle style = layout::legend_style(axes, figure.theme());
  layout::Legend legend = layout::Legend::panel(style, axes, marks, true);
  return layout::MeasuredLegend::measure(figure, legend, fonts);
}

}  // namespace

std::vector<Panel> panels(const Figure& figure,
                          std::vector<std::vector<resolve::ResolvedMark>> marks,
                          const text::FontLibrary& fonts) {
  bool merged = merges_legends(figure);
  std::vector<Panel> result;
  result.reserve(figure.axes().size());
  // The loop stops at the shorter of the axes and the marks, so an axes without a marks entry gets
  // no panel.
  for (std::size_t i = 0; i < figure.axes().size() && i < marks.size(); ++i) {
    const Axes& axes = figure.axes()[i];
    layout::MeasuredLegend legend = merged ? merged_panel_legend(figure, axes, marks[i], fonts)
                                           : measure_legend(figure, axes, marks[i], fonts);
    // marks[i] is moved out, which is why `marks` is taken by value. Panel::axes points into the
    // figure, so the figure must outlive the panels.
    result.push_back({std::move(marks[i]), std::move(legend), &axes,
                      layout::measure_annotations(figure.theme(), axes.annotations, fonts)});
  }
  return result;
}

layout::FigureHeader figure_header(const Figure& figure, std::span<const Panel> panels,
                                   const text::FontLibrary& fonts) {
  // Left default when legends do not merge, so the header is measured with an empty legend.
  layout::Legend legend;
  if (merges_legends(figure)) {
    std::vector<std::span<const resolve::ResolvedMark>> marks;
    marks.reserve(panels.size());
    // The spans view each panel's marks, so the panels must stay alive while the merged legend is
    // built.
    for (const Panel& panel : panels) marks.emplace_back(panel.marks);
    legend = layout::Legend::merged(figure, marks);
  }
  return layout::FigureHeader::measure(
      figure, layout::MeasuredLegend::measure(figure, legend, fonts), fonts);
}

}  // namespace lodra::pipeline
