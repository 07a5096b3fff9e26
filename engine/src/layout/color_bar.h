// A colour bar: the legend of a heatmap's colour scale. A strip of the scale's colours runs
// along the plot, as a column right of it or as a row below it (below when the panel's legend
// sits at the bottom), with its ticks and labels on the far side and an optional title above.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "layout/label.h"
#include "layout/rect.h"
#include "model/figure.h"
#include "resolve/continuous_axis.h"
#include "resolve/resolved_mark.h"
#include "scale/color_scale.h"
#include "scene/style.h"

namespace lodra::text {
class FontLibrary;
}  // namespace lodra::text

namespace lodra::layout {

// Between the strip and its tick marks' far end, and between those and the labels.
inline constexpr double kColorBarTick = 3;
inline constexpr double kColorBarLabelGap = 3;

struct ColorBar {
  ColorScale scale;
  std::string title;  // none when empty

  // The bar of the first heatmap that asks for one; none without.
  static std::optional<ColorBar> of(std::span<const resolve::ResolvedMark> marks);
  friend bool operator==(const ColorBar&, const ColorBar&) = default;
};

// The axis a colour scale's strip is drawn on: linear or log from its low to its high limit
// (a single value widened as an axis widens it).
ContinuousScale color_domain(const ColorScale& scale);

// The tick search of the axes over the strip: `target` ticks, labels in the automatic format.
resolve::FittedAxis color_ticks(const ColorScale& scale, int target, const TickJudge& judge);

struct MeasuredColorBar {
  ColorScale scale;
  std::optional<Label> title;
  scene::TextStyle tick_style;
  double thickness = 0;  // across the strip
  double tick_ascent = 0;
  double tick_descent = 0;
  // The widest label of the tick sets a column can choose (3 to 8 ticks).
  double widest_label = 0;

  static MeasuredColorBar measure(const Figure& figure, const ColorBar& bar,
                                  const text::FontLibrary& fonts);

  // Right of the plot: the margin, then the strip, its ticks and widest label, or the title
  // when that is wider.
  double right_reserve() const;
  // Below the plot: the title's line, the strip, its ticks and a line of labels.
  double row_height() const;
};

struct PlacedColorBar {
  Rect strip;
  bool vertical = true;  // a column: low values at the bottom; a row: low values at the left
  ColorScale scale;
  ContinuousScale domain;
  std::optional<Label> title;
  std::vector<double> ticks;  // where each tick meets the strip: a y for a column, an x for a row
  std::vector<Label> labels;

  // The strip's length, along which ticks are chosen.
  double length() const { return vertical ? strip.height : strip.width; }
};

// A column from `top` down to the plot's bottom, just right of the plot; no ticks yet.
PlacedColorBar column_bar(const MeasuredColorBar& bar, const Rect& plot, double top);
// A row as wide as the plot from `top`; no ticks yet.
PlacedColorBar row_bar(const MeasuredColorBar& bar, const Rect& plot, double top);

// The ticks (at their positions along the strip, 0 at its low end) and their labels, set on the
// far side of the strip: beside a column, centred on their tick, and below a row.
void place_ticks(PlacedColorBar& bar, const MeasuredColorBar& measured,
                 std::span<const resolve::AxisTick> ticks, const text::FontLibrary& fonts);

}  // namespace lodra::layout
