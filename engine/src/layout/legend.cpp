/*
 * Builds the content of a legend from resolved marks, either for one panel or merged across every
 * panel of a figure. Both builders walk the marks in order, turn each mark into series keys, and
 * append one keyed entry per labelled key. A SizeLegend made fresh for each build inserts a
 * bubbles mark's reference sizes right after that mark's keyed entry. The panel builder sends
 * anchored line-like keys to direct entries under the direct style; the merged builder skips those
 * lines and keeps only the first key of each label and swatch kind.
 */
#include "layout/legend.h"

#include <set>
#include <utility>

#include "layout/series_key.h"
#include "resolve/bubble_scale.h"

namespace lodra::layout {

namespace {

using resolve::ResolvedMark;

// The size legend of a bubbles mark: one marker per reference size, drawn at the radius a
// bubble of that size has in the panel.
void add_size_entries(std::vector<LegendEntry>& entries, const ResolvedMark& mark,
                      const Axes& axes) {
  const auto& bubbles = std::get<resolve::Bubbles>(mark.kind);
  // The size labels use the Y axis's tick format, and ticks with an empty label are skipped so
  // that every entry keeps a label.
  for (const Tick& tick : mark.size_legend(axes.settings(Side::Y).ticks.format)) {
    if (tick.label.empty()) continue;
    double radius = resolve::bubble_scale::radius(tick.value, bubbles.size_reference);
    entries.push_back({tick.label, {SwatchKind::Marker, bubbles.color, radius, Dash::Solid, {}}});
  }
}

// Adds the size legend after the entry of the first bubbles mark that has one.
class SizeLegend {
 public:
  void after(std::vector<LegendEntry>& entries, const ResolvedMark& mark, const Axes& axes) {
    // This runs after every keyed entry is pushed, so a bubbles mark with several keys gets its
    // sizes once, after its first key, and later calls return at once.
    if (added_ || !std::holds_alternative<resolve::Bubbles>(mark.kind)) return;
    added_ = true;
    add_size_entries(entries, mark, axes);
  }

 private:
  bool added_ = false;
};

}  // namespace

LegendStyle legend_style(const Axes& axes, const Theme& theme) {
  return axes.legend_style.value_or(theme.legend_style);
}

Legend Legend::panel(LegendStyle style, const Axes& axes,
                     std::span<const ResolvedMark> marks, bool merged) {
  Legend legend;
  legend.chips = style == LegendStyle::Chips;
  if (style == LegendStyle::None) return legend;
  legend.color_bar = ColorBar::of(marks);
  const bool direct = style == LegendStyle::Direct;
  const AnchorAxes anchor_axes = AnchorAxes::of(axes);
  SizeLegend sizes;
  for (const ResolvedMark& mark : marks) {
    const bool lines = line_like(mark);
    // In merged mode a panel keeps only the line-like series of a direct-style panel; the figure's
    // merged legend takes every other mark.
    if (merged && !(lines && direct)) continue;
    for (SeriesKey& key : series_keys(mark, anchor_axes)) {
      if (key.label.empty()) continue;
      // A line key without an anchor falls through and becomes an ordinary keyed entry.
      if (direct && lines && key.anchor) {
        legend.direct.push_back({std::move(key.label), key.swatch.color, std::move(*key.anchor)});
        continue;
      }
      legend.keyed.push_back({std::move(key.label), key.swatch});
      sizes.after(legend.keyed, mark, axes);
    }
  }
  return legend;
}

Legend Legend::merged(const Figure& figure,
                      std::span<const std::span<const ResolvedMark>> panels) {
  const Theme& theme = figure.theme();
  Legend legend;
  legend.chips = theme.legend_style == LegendStyle::Chips;
  std::set<std::pair<std::string, SwatchKind>, std::less<>> seen;
  SizeLegend sizes;
  const auto& all_axes = figure.axes();
  // The walk stops at the shorter of the figure's axes and `panels`.
  for (std::size_t i = 0; i < all_axes.size() && i < panels.size(); ++i) {
    const Axes& axes = all_axes[i];
    const LegendStyle style = legend_style(axes, theme);
    if (style == LegendStyle::None) continue;
    const AnchorAxes anchor_axes = AnchorAxes::of(axes);
    for (const ResolvedMark& mark : panels[i]) {
      // Lines of a directly labelled panel are labelled in the panel.
      if (style == LegendStyle::Direct && line_like(mark)) continue;
      for (SeriesKey& key : series_keys(mark, anchor_axes)) {
        // The set compares label and swatch kind together: a line "a" and a marker "a" both stay,
        // but a second line "a" from a later panel is dropped.
        if (key.label.empty() || !seen.emplace(key.label, key.swatch.kind).second) continue;
        legend.keyed.push_back({std::move(key.label), key.swatch});
        sizes.after(legend.keyed, mark, axes);
      }
    }
  }
  return legend;
}

}  // namespace lodra::layout
