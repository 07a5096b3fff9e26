/*
 * Measures each direct entry's label, then places labels and end dots at their anchors. Each
 * anchor becomes a 0-to-1 position on its axis and is mapped onto the plot through the axis. Its y
 * then becomes a page y, which nudged_apart spreads out. An entry whose axis cannot place it is
 * left out, so `ends`, `ys` and the nudged ys stay index-aligned.
 */
#include "layout/direct_labels.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "layout/legend_measure.h"
#include "layout/nudge.h"
#include "scale/log_math.h"
#include "text/font_library.h"

namespace lodra::layout {

namespace {

using resolve::AxisScale;
using resolve::CategoryScale;

std::optional<double> on_continuous(double v, const ContinuousScale& scale) {
  if (!scale.is_log()) return (v - scale.low) / (scale.high - scale.low);
  // On a log scale only positive values have a position; NaN fails this test too.
  if (!(v > 0.0)) return std::nullopt;
  return log_offset(v, scale.low) / log_offset(scale.high, scale.low);
}

// Category i of n sits mid-slot at (i + 0.5)/n: index 1 of 4 gives 0.375. An unknown name gives
// none.
std::optional<double> category_middle(const std::string& name, const CategoryScale& scale) {
  std::optional<std::size_t> index = scale.index_of(name);
  if (!index) return std::nullopt;
  return (static_cast<double>(*index) + 0.5) / static_cast<double>(scale.categories().size());
}

// Where `x` lies along the axis, 0 at its lower end and 1 at its upper end; none when the axis
// cannot place it.
std::optional<double> normalized(const AnchorPosition& x, const AxisScale& axis) {
  // A number is placed only on a continuous axis, and a name or pair only on a category axis; any
  // other mix stays none.
  std::optional<double> position;
  if (const double* v = std::get_if<double>(&x)) {
    if (const auto* scale = std::get_if<ContinuousScale>(&axis)) {
      position = on_continuous(*v, *scale);
    }
  } else if (const auto* scale = std::get_if<CategoryScale>(&axis)) {
    if (const std::string* name = std::get_if<std::string>(&x)) {
      position = category_middle(*name, *scale);
    } else {
      const CategoryPair& pair = std::get<CategoryPair>(x);
      std::optional<double> first = category_middle(pair.first, *scale);
      std::optional<double> second = category_middle(pair.second, *scale);
      // A pair sits between its two middles: categories 0 and 1 of 4 give (0.125 + 0.375)/2 =
      // 0.25.
      if (first && second) position = (*first + *second) / 2.0;
    }
  }
  // A NaN, such as 0/0 when both ends of the scale equal v, counts as unplaceable.
  if (position && std::isnan(*position)) return std::nullopt;
  return position;
}

struct Ends {
  const MeasuredDirect* entry;
  double x;  // normalized, clamped
  double y;  // normalized
};

}  // namespace

std::vector<MeasuredDirect> DirectLabels::measure(std::span<const DirectEntry> entries,
                                                  const scene::TextStyle& style,
                                                  const text::FontLibrary& fonts) {
  std::vector<MeasuredDirect> out;
  out.reserve(entries.size());
  for (const DirectEntry& entry : entries) {
    out.push_back({layout::measure(fonts, entry.label, style), entry.color, entry.anchor});
  }
  return out;
}

std::vector<DirectLabel> DirectLabels::placed(const MeasuredLegend& legend, const Rect& plot,
                                              const resolve::Resolved& axes) {
  std::vector<Ends> ends;
  std::vector<double> ys;
  for (const MeasuredDirect& entry : legend.direct) {
    std::optional<double> x = normalized(entry.anchor.x, axes.x.scale);
    std::optional<double> y = normalized(entry.anchor.y, axes.y.scale);
    if (!x || !y) continue;
    x = axes.x.on_plot(*x);
    y = axes.y.on_plot(*y);
    ends.push_back({&entry, std::clamp(*x, 0.0, 1.0), *y});
    // Page y grows downward, so 0 maps to plot.bottom() and 1 to plot.top. The clamp keeps this y
    // in the plot, while end.y stays unclamped for the dot test.
    ys.push_back(plot.bottom() - std::clamp(*y, 0.0, 1.0) * plot.height);
  }
  const double size = legend.direct_size;
  const std::vector<double> separated = nudged_apart(ys, 1.2 * size, plot.top, plot.bottom());
  // A label is kept while any part of its band still overlaps the plot's height; the band is 1.35
  // times the text size tall around its nudged y.
  const double half_band = 1.35 * size / 2.0;

  std::vector<DirectLabel> out;
  for (std::size_t i = 0; i < ends.size(); ++i) {
    const Ends& end = ends[i];
    DirectLabel placed{plot.left + end.x * plot.width, std::nullopt, std::nullopt,
                       end.entry->color};
    const double y = separated[i];
    if (y + half_band >= plot.top && y - half_band <= plot.bottom()) {
      Label label = end.entry->label;
      label.x = placed.anchor_x + kEndDotGap + legend.marker_size / 2.0;
      // Shifting by half of ascent minus descent centres the text on y: ascent 9 and descent 3 put
      // the baseline 3 below y.
      label.y = y + (legend.direct_ascent - legend.direct_descent) / 2.0;
      placed.label = std::move(label);
    }
    // The dot marks the data end at the un-nudged y, so it is drawn only for a real, not
    // interpolated, anchor inside the plot's y range.
    if (!end.entry->anchor.interpolated && end.y >= 0.0 && end.y <= 1.0) {
      placed.dot = EndDot{ys[i], legend.marker_size};
    }
    if (placed.dot || placed.label) out.push_back(std::move(placed));
  }
  return out;
}

}  // namespace lodra::layout
