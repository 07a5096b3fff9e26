/*
 * Turns a resolved mark into legend keys. A visit over the mark's kind picks a swatch (line, dot,
 * patch, box, violin or error bar) with the mark's colour and its stroke or size. Lines, areas and
 * step lines also get an anchor at the end of their line, and each stacked layer gets one at the
 * end of its top. Most kinds give one key under the mark's label. Grouped and stacked bars,
 * stacked areas, box plots and violins give one key per series or distribution under its own
 * label, and heatmaps give none.
 */
#include "layout/series_key.h"

#include <cstddef>

#include "base/overloaded.h"

namespace lodra::layout {

namespace {

using namespace resolve;

Swatch line_swatch(Rgba color, float width, Dash dash) {
  // The last field, which error bars fill with their orientation, stays empty here.
  return {SwatchKind::Line, color, width, dash, {}};
}
Swatch plain(SwatchKind kind, Rgba color, double size = 0.0) {
  // These swatches are always solid. The size holds a dot size or an outline width, and 0 for
  // patches.
  return {kind, color, size, Dash::Solid, {}};
}

template <class Distribution>
std::vector<SeriesKey> distribution_keys(std::span<const Distribution> list, SwatchKind kind,
                                         float outline) {
  std::vector<SeriesKey> keys;
  // Distributions use the outline width as their swatch size and get no anchor.
  for (const auto& d : list) keys.push_back({d.label, plain(kind, d.color, outline), {}});
  return keys;
}

std::vector<SeriesKey> patch_keys(std::span<const ResolvedSeries> list) {
  std::vector<SeriesKey> keys;
  for (const ResolvedSeries& s : list) {
    keys.push_back({s.label, plain(SwatchKind::Patch, s.color), {}});
  }
  return keys;
}

std::vector<SeriesKey> layer_keys(const StackedArea& m, const AnchorAxes& axes) {
  std::vector<SeriesKey> keys;
  for (std::size_t i = 0; i < m.series.size(); ++i) {
    const ResolvedSeries& s = m.series[i];
    std::optional<Anchor> end;
    // Layers past the end of the stack tops get no anchor. Every layer is drawn at the mark's
    // single width with a solid dash.
    if (i < m.stacks.tops.size()) end = line_end(*m.x, m.stacks.tops[i], axes);
    keys.push_back({s.label, line_swatch(s.color, m.width, Dash::Solid), std::move(end)});
  }
  return keys;
}

}  // namespace

bool line_like(const ResolvedMark& mark) {
  // These four kinds are exactly the ones given line swatches with anchors in series_keys.
  return std::holds_alternative<Line>(mark.kind) || std::holds_alternative<Area>(mark.kind) ||
         std::holds_alternative<StepLine>(mark.kind) ||
         std::holds_alternative<StackedArea>(mark.kind);
}

std::vector<SeriesKey> series_keys(const ResolvedMark& mark, const AnchorAxes& axes) {
  const std::string& label = mark.label;
  // A single key always carries the mark's label. The anchor defaults to none for marks that have
  // no line end.
  auto one = [&](Swatch swatch, std::optional<Anchor> anchor = std::nullopt) {
    return std::vector<SeriesKey>{{label, swatch, std::move(anchor)}};
  };
  return std::visit(
      Overloaded{
          [&](const Bubbles& m) { return one(plain(SwatchKind::Dot, m.color, m.marker_size)); },
          [&](const Line& m) {
            return one(line_swatch(m.color, m.width, m.dash), line_end(m.data.x, *m.data.y, axes));
          },
          [&](const Area& m) {
            return one(line_swatch(m.color, m.width, m.dash), line_end(m.data.x, *m.data.y, axes));
          },
          [&](const StepLine& m) {
            // Step lines take their anchor from step_end, which is given the step position.
            return one(line_swatch(m.color, m.width, m.dash),
                       step_end(m.data.x, *m.data.y, m.position, axes));
          },
          [&](const StackedArea& m) { return layer_keys(m, axes); },
          [&](const Scatter& m) { return one(plain(SwatchKind::Dot, m.color, m.size)); },
          [&](const Stem& m) { return one(plain(SwatchKind::Dot, m.color, m.size)); },
          [&](const Bar& m) { return one(plain(SwatchKind::Patch, m.color)); },
          [&](const Hist& m) { return one(plain(SwatchKind::Patch, m.color)); },
          [&](const PeriodBars& m) { return one(plain(SwatchKind::Patch, m.color)); },
          [&](const HSpan& m) { return one(plain(SwatchKind::Patch, m.color)); },
          [&](const VSpan& m) { return one(plain(SwatchKind::Patch, m.color)); },
          [&](const Band& m) { return one(plain(SwatchKind::Patch, m.color)); },
          [&](const GroupedBar& m) { return patch_keys(m.series); },
          [&](const StackedBar& m) { return patch_keys(m.series); },
          [&](const HLine& m) { return one(line_swatch(m.color, m.width, m.dash)); },
          [&](const VLine& m) { return one(line_swatch(m.color, m.width, m.dash)); },
          [&](const BoxPlot& m) {
            return distribution_keys(std::span(m.distributions), SwatchKind::Box, m.outline_width);
          },
          [&](const Violin& m) {
            return distribution_keys(std::span(m.distributions), SwatchKind::Violin,
                                     m.outline_width);
          },
          [&](const ErrorBars& m) {
            // Error bars keep their stroke width and orientation in the swatch.
            return one({SwatchKind::ErrorBar, m.color, m.width, Dash::Solid, m.orientation});
          },
          // Coloured by value, not as a series.
          [](const Heatmap&) { return std::vector<SeriesKey>{}; },
      },
      mark.kind);
}

}  // namespace lodra::layout
