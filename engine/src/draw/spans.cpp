/*
 * Draws hspan and vspan marks as translucent rectangles. Each span's two data values go to axis
 * coordinates and are clamped to the visible window across the span's axis. The rectangle then
 * runs from plot edge to plot edge along the other axis. span_layer walks the marks in order and
 * passes every other kind over.
 */
#include "draw/spans.h"

#include <array>
#include <cmath>
#include <variant>

#include "draw/axis_numbers.h"
#include "draw/fill_opacity.h"
#include "draw/fill_paint.h"
#include "draw/plot_units.h"
#include "draw/rectangle.h"

namespace lodra::draw {

namespace {

// A span from `low` to `high` across x (vertical) or y, both data values on that axis.
void add_span(const LineClip& clip, const resolve::ResolvedAxis& axis, bool vertical,
              double low, double high, Rgba color, std::vector<scene::Item>& items) {
  // Both ends are mapped in one call, and a NaN end drops the whole span.
  const std::vector<double> ends = axis_numbers(axis, std::array{low, high});
  if (std::isnan(ends[0]) || std::isnan(ends[1])) return;
  const AxisSpan& across = vertical ? clip.x : clip.y;
  const AxisSpan& along = vertical ? clip.y : clip.x;
  // With no margin, clamping keeps the fill exactly inside the plot: a span 5..50 on a window
  // 0..20 becomes 5..20.
  const ExtendedRange window = visible(across);
  const double from = window.clamp(ends[0]);
  const double to = window.clamp(ends[1]);
  // A span wholly outside the window clamps to a single value and is dropped, as is one given with
  // low above high.
  if (!(from < to)) return;
  const double start = across.to_plot(from);
  const double end = across.to_plot(to);
  // corner and opposite pair the span's two plot ends across with the two plot edges along.
  const double edge = along.plot_low + along.plot_extent;
  const geometry::PlotPoint corner = vertical ? geometry::PlotPoint{start, along.plot_low}
                                              : geometry::PlotPoint{along.plot_low, start};
  const geometry::PlotPoint opposite =
      vertical ? geometry::PlotPoint{end, edge} : geometry::PlotPoint{edge, end};
  items.push_back(scene::Item{
      scene::Fill{rectangle(corner, opposite), scaled_alpha(color, kFillOpacity), false}});
}

}  // namespace

void span_layer(const LineClip& clip, const resolve::Resolved& axes,
                std::span<const resolve::ResolvedMark> marks, std::vector<scene::Item>& items) {
  for (const resolve::ResolvedMark& mark : marks) {
    if (const auto* span = std::get_if<resolve::HSpan>(&mark.kind)) {
      // hspans lie across y and vspans across x.
      add_span(clip, axes.y, false, span->low, span->high, span->color, items);
    } else if (const auto* span = std::get_if<resolve::VSpan>(&mark.kind)) {
      add_span(clip, axes.x, true, span->low, span->high, span->color, items);
    }
  }
}

}  // namespace lodra::draw
