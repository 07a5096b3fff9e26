/*
 * Places a measured panel on the page. Given the bands from measure_panel and a solved slot, it
 * positions the header with any top legend rows, the axis labels, the legend rows and colour bar
 * wherever the legend position puts them, and the direct labels. It also places the tick labels
 * and the tick and minor tick positions in points. The x axis label is placed before the legend
 * rows and colour bar, because a bottom legend starts below it. Page y grows downward, so y
 * positions are counted up from plot.bottom() with a negative length.
 */
#include "layout/panel_layout.h"

#include <algorithm>

#include "layout/turned_block.h"

namespace lodra::layout {

namespace {

// Between the texts below the plot and a bottom legend.
constexpr double kBottomLegendGap = 8;

// The header rows of a top legend, laid but not yet moved down to the header's legend line.
std::optional<LegendRow> header_rows(const MeasuredLegend& legend, const PanelSlot& slot) {
  // Top-left rows are laid within the header span as they are. Top-right rows are laid within the
  // plot span and aligned to the plot's right edge.
  if (!rows_in_header(legend)) return std::nullopt;
  if (legend.position == LegendPosition::TopLeft) {
    return legend.row_within(slot.header_left, slot.header_right);
  }
  const Rect& plot = slot.plot;
  return LegendRow::aligned(legend.row_within(plot.left, plot.right()), Align::Right, plot.left,
                            plot.right());
}

// Where a bottom legend starts: below the texts under the plot.
double bottom_legend_top(const PanelBands& bands, const PanelSlot& slot,
                         const std::optional<Label>& x_label) {
  // The bottom band is whichever is lower: the tick and axis label bands, or the y tick overhang.
  // Example: plot bottom 300, bands 16 + 14, overhang 6 gives 330. An x label at baseline 326 with
  // descent 3 stays within that, so the result is 330 + 8 = 338.
  double top =
      slot.plot.bottom() + std::max(bands.x_tick_band + bands.x_label_band, bands.overhang_below);
  if (x_label) top = std::max(top, x_label->y + x_label->descent());
  return top + kBottomLegendGap;
}

// Where a legend that is not in the header goes: rows below the plot, a column right of it, or
// a column inside it (moved later when its position is BEST).
std::vector<RowEntry> other_rows(const MeasuredLegend& legend, const PanelBands& bands,
                                 const PanelSlot& slot, const std::optional<Label>& x_label) {
  const Rect& plot = slot.plot;
  switch (legend.position) {
    case LegendPosition::Right: {
      // Rows are laid within a zero-width span 12 pt right of the plot, starting at the plot's
      // top.
      double left = plot.right() + kPanelMargin;
      return LegendRow::placed(legend.row_within(left, left), plot.top);
    }
    case LegendPosition::Bottom:
      return LegendRow::placed(legend.row_within(slot.header_left, slot.header_right),
                               bottom_legend_top(bands, slot, x_label));
    case LegendPosition::Best: {
      // The rows start 12 pt inside the plot's top-left corner, and best_legend then moves them to
      // the least-covering candidate.
      double left = plot.left + kPanelMargin;
      return LegendRow::placed(legend.row_within(left, left), plot.top + kPanelMargin);
    }
    // Top positions never arrive here with rows, because rows_in_header sends them to the header;
    // they give no entries.
    case LegendPosition::TopLeft:
    case LegendPosition::TopRight:
      break;
  }
  return {};
}

// The colour bar's strip: a row below the plot, after a bottom legend's rows, or a column
// right of it, after a right legend's rows.
std::optional<PlacedColorBar> color_bar(const MeasuredLegend& legend, const PanelBands& bands,
                                        const PanelSlot& slot,
                                        const std::optional<Label>& x_label) {
  if (!legend.color_bar) return std::nullopt;
  const Rect& plot = slot.plot;
  // A bar below starts where bar_row_top puts it, after a bottom legend's rows, counted from the
  // same top as those rows.
  if (legend.bar_below()) {
    const double top = bottom_legend_top(bands, slot, x_label);
    return row_bar(*legend.color_bar, plot,
                   legend.bar_row_top(slot.header_left, slot.header_right, top));
  }
  // Beside a right legend, the bar follows its rows, laid within the same zero-width span.
  // Otherwise it starts at the plot's top.
  const bool rows_beside = legend.position == LegendPosition::Right;
  return column_bar(*legend.color_bar, plot,
                    rows_beside ? legend.bar_row_top(0, 0, plot.top) : plot.top);
}

std::vector<Label> y_labels(const PanelBands& bands, const Rect& plot) {
  std::vector<Label> labels;
  labels.reserve(bands.y_tick_labels.size());
  for (const TickLabel& tick : bands.y_tick_labels) {
    Label& label = labels.emplace_back(tick.label);
    // Each label ends 6 pt left of the plot. Example: on a plot from 100 to 300, position 0.5 at
    // text size 10 gives a baseline of 200 + 3.5 = 203.5.
    label.x = plot.left - kLabelGap - label.width();
    label.y = plot.bottom() - tick.position * plot.height + kYTickDrop * bands.tick_size;
  }
  return labels;
}

// The lines of each label turned as one block below its tick.
std::vector<Label> turned_x_labels(const PanelBands& bands, const Rect& plot) {
  std::vector<Label> labels;
  labels.reserve(bands.x_tick_labels.size());
  const double top = plot.bottom() + kTickGap;
  for (const TickLabel& tick : bands.x_tick_labels) {
    const TurnedBlock block = turned_block(tick, bands.x_tick_angle, bands.tick_line);
    // line_top grows by one tick line per line, so each later line sits further down the same
    // turned block.
    const double x = plot.left + tick.position * plot.width;
    double line_top = 0;
    auto place = [&](const Label& line) {
      Label& label = labels.emplace_back(line);
      const geometry::PlotPoint origin =
          block.origin(x, top, line_top, bands.tick_ascent, label.width());
      label.x = origin.x;
      label.y = origin.y;
      label.angle = bands.x_tick_angle;
      line_top += bands.tick_line;
    };
    place(tick.label);
    for (const Label& line : tick.more) place(line);
  }
  return labels;
}

std::vector<Label> x_labels(const PanelBands& bands, const Rect& plot) {
  if (bands.x_tick_angle != 0) return turned_x_labels(bands, plot);
  std::vector<Label> labels;
  labels.reserve(bands.x_tick_labels.size());
  for (const TickLabel& tick : bands.x_tick_labels) {
    // The baseline restarts for each tick and moves one tick line lower for each extra line. Every
    // line is centred on its tick.
    double baseline = plot.bottom() + kTickGap + bands.tick_ascent;
    auto place = [&](const Label& line) {
      Label& label = labels.emplace_back(line);
      label.x = plot.left + tick.position * plot.width - label.width() / 2;
      label.y = baseline;
      baseline += bands.tick_line;
    };
    place(tick.label);
    for (const Label& line : tick.more) place(line);
  }
  return labels;
}

// Tick positions in points: `origin` + position × `length` (negative upwards).
std::vector<double> tick_points(const resolve::ResolvedAxis& axis, double origin, double length) {
  std::vector<double> points;
  points.reserve(axis.ticks.size());
  for (const resolve::AxisTick& tick : axis.ticks)
    points.push_back(origin + tick.position * length);
  return points;
}

std::vector<double> minor_points(const resolve::ResolvedAxis& axis, bool asked, double origin,
                                 double length) {
  std::vector<double> points;
  // When the axis does not ask for minor ticks, this returns no positions.
  if (!asked) return points;
  points.reserve(axis.minor_ticks.size());
  for (resolve::NormalizedPos position : axis.minor_ticks) {
    points.push_back(origin + position * length);
  }
  return points;
}

}  // namespace

Layout place_panel(const LayoutInput& input, const resolve::Resolved& resolved,
                   const PanelBands& bands, const PanelSlot& slot) {
  const Rect& plot = slot.plot;
  Layout layout;
  layout.plot = plot;
  layout.cell = slot.cell;

  // Top rows are laid first, because the header's height and its legend line depend on them.
  std::optional<LegendRow> rows = header_rows(input.legend, slot);
  double rows_height = rows ? rows->height() : 0;
  PlacedHeader header =
      bands.header.place(slot.header_left, slot.header_right, slot.header_top,
                         input.figure.theme().title_align, rows.has_value(), rows_height);
  layout.title = std::move(header.title);
  layout.subtitle = std::move(header.subtitle);

  if (bands.x_label) {
    Label& label = layout.x_label.emplace(*bands.x_label);
    label.x = plot.left + plot.width / 2 - label.width() / 2;
    label.y = slot.x_label_baseline;
  }
  if (bands.y_label) {
    Label& label = layout.y_label.emplace(*bands.y_label);
    // The label lines up with the left edge of the right-aligned y tick labels, or with the plot's
    // left when there are none. It sits above the highest reach of those labels.
    label.x = plot.left - (bands.y_tick_labels.empty() ? 0 : kLabelGap + bands.widest_y_tick);
    label.y = plot.top - bands.overhang_above - kTickGap;
  }

  if (rows) {
    layout.legend_rows = LegendRow::placed(std::move(*rows), header.legend_top);
  } else if (input.legend.has_rows()) {
    layout.legend_rows = other_rows(input.legend, bands, slot, layout.x_label);
  }
  // The placed x label is passed so that a bar below clears its descent.
  layout.color_bar = color_bar(input.legend, bands, slot, layout.x_label);
  layout.direct_labels = DirectLabels::placed(input.legend, plot, resolved);

  layout.y_tick_labels = y_labels(bands, plot);
  layout.x_tick_labels = x_labels(bands, plot);
  layout.x_ticks = tick_points(resolved.x, plot.left, plot.width);
  // The length is negative because page y grows downward: position 1 lands on plot.top.
  layout.y_ticks = tick_points(resolved.y, plot.bottom(), -plot.height);
  layout.x_minor_ticks =
      minor_points(resolved.x, input.axes.minor_ticks(Side::X), plot.left, plot.width);
  layout.y_minor_ticks =
      minor_points(resolved.y, input.axes.minor_ticks(Side::Y), plot.bottom(), -plot.height);
  // The value baseline is mapped onto the plot the same way a tick position is.
  layout.baseline = plot.bottom() - resolved.y.on_plot(resolved.y.baseline) * plot.height;
  return layout;
}

}  // namespace lodra::layout
