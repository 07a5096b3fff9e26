/*
 * Measures a panel's texts before it is placed and turns them into band sizes. These cover tick
 * labels (one line each, or split at newlines on the x axis), axis labels with any tick context
 * appended, the header with any legend rows it holds, and the legend reserves. measure_panel fills
 * PanelBands in a set order. The x tick band and extents read the already-stored x labels, angle
 * and tick line height, and the y bands depend on the widest y tick label.
 */
#include "layout/panel_bands.h"

#include <algorithm>
#include <span>
#include <string>

#include "layout/text_styles.h"
#include "layout/turned_block.h"
#include "text/font_library.h"

namespace lodra::layout {

namespace {

// Empty labels are measured too, unlike in measured_lines, so each tick keeps exactly one label
// here.
std::vector<TickLabel> measured_ticks(const text::FontLibrary& fonts,
                                      std::span<const resolve::AxisTick> ticks,
                                      const scene::TextStyle& style) {
  std::vector<TickLabel> labels;
  labels.reserve(ticks.size());
  for (const resolve::AxisTick& tick : ticks) {
    labels.push_back({tick.position, measure(fonts, tick.label, style), {}});
  }
  return labels;
}

// Labels broken at "\n" into lines; empty labels (thinned out) are left out.
std::vector<TickLabel> measured_lines(const text::FontLibrary& fonts,
                                      std::span<const resolve::AxisTick> ticks,
                                      const scene::TextStyle& style) {
  std::vector<TickLabel> labels;
  for (const resolve::AxisTick& tick : ticks) {
    if (tick.label.empty()) continue;
    // For "Q1\n2024", the first line measured is "Q1" and the loop adds "2024" to more. A label
    // with k newlines therefore gets k extra lines.
    std::string_view rest = tick.label;
    std::size_t end = rest.find('\n');
    TickLabel& label = labels.emplace_back(
        TickLabel{tick.position, measure(fonts, rest.substr(0, end), style), {}});
    while (end != std::string_view::npos) {
      rest.remove_prefix(end + 1);
      end = rest.find('\n');
      label.more.push_back(measure(fonts, rest.substr(0, end), style));
    }
  }
  return labels;
}

std::optional<Label> axis_label(const text::FontLibrary& fonts, const std::string& text,
                                const scene::TextStyle& style) {
  if (text.empty()) return std::nullopt;
  return measure(fonts, text, style);
}

// The axis label with what every time tick label leaves out after it, "Date (Mar 2024)", or
// either alone.
std::string label_line(const std::string& label, const std::string& context) {
  // When both strings are empty the result is empty, and axis_label then gives no label.
  if (context.empty()) return label;
  if (label.empty()) return context;
  return label + " (" + context + ")";
}

// One text line and the gap above it; 0 without the text.
double line_band(const std::optional<Label>& label) {
  return label ? label->ascent() + label->descent() + kTickGap : 0;
}

// The height of the legend rows within the estimated span when they go in the header.
std::optional<double> header_rows_height(const MeasuredLegend& legend,
                                         const WidthEstimate& estimate) {
  // Only top-left and top-right legends with rows add height to the header. They are measured
  // within the estimated span, since the solved plot span is not known yet.
  if (!rows_in_header(legend)) return std::nullopt;
  return legend.row_within(estimate.left, estimate.right).height();
}

const TickLabel* most_lines(std::span<const TickLabel> labels) {
  // Ties go to the first label with the most lines. An empty span gives null.
  auto found = std::ranges::max_element(labels, {}, &TickLabel::lines);
  return found == labels.end() ? nullptr : &*found;
}

// The lines of the tallest label, or the deepest turned block, and the gap above; 0 without
// labels.
double x_tick_band(const PanelBands& bands) {
  const TickLabel* tallest = most_lines(bands.x_tick_labels);
  if (!tallest) return 0;
  // Unturned lines stack one tick line each. For example, 2 lines with an 11 pt tick line give 22
  // + 4 = 26.
  if (bands.x_tick_angle == 0) {
    return bands.tick_line * static_cast<double>(tallest->lines()) + kTickGap;
  }
  // A turned label with fewer lines can still reach deeper, so every label's turned block is
  // checked, not only the one with the most lines.
  double deepest = 0;
  for (const TickLabel& label : bands.x_tick_labels) {
    deepest = std::max(deepest, turned_block(label, bands.x_tick_angle, bands.tick_line).depth());
  }
  return deepest + kTickGap;
}

}  // namespace

bool rows_in_header(const MeasuredLegend& legend) {
  bool top = legend.position == LegendPosition::TopLeft ||
             legend.position == LegendPosition::TopRight;
  return top && legend.has_rows();
}

PanelBands measure_panel(const LayoutInput& input, const resolve::Resolved& resolved,
                         const WidthEstimate& estimate, LabelVisibility visibility) {
  const Theme& theme = input.figure.theme();
  const text::FontLibrary& fonts = input.fonts;
  scene::TextStyle ticks = tick_style(theme);
  scene::TextStyle body = body_style(theme);
  // This is laid out with no text, only to read the tick style's ascent and descent.
  text::TextLayout tick_line = fonts.layout({}, ticks);

  PanelBands bands;
  bands.header = Header::measure(fonts, input.axes.title, input.axes.subtitle, title_style(theme),
                                 body, header_rows_height(input.legend, estimate));
  if (visibility.y) bands.y_tick_labels = measured_ticks(fonts, resolved.y.ticks, ticks);
  if (visibility.x) {
    bands.x_tick_labels = input.axes.x_label_fit == TickLabelFit::OneLine
                              ? measured_ticks(fonts, resolved.x.ticks, ticks)
                              : measured_lines(fonts, resolved.x.ticks, ticks);
  }
  bands.x_tick_angle = resolved.x.label_angle;
  bands.tick_line = double{tick_line.ascent} + tick_line.descent;
  // This comes after the angle and tick line are set, because the extents are computed from both.
  bands.x_extents = extents(bands.x_tick_labels, bands.x_tick_angle, bands.tick_line);
  bands.x_label = axis_label(fonts, label_line(input.axes.xlabel, resolved.x.context), body);
  bands.y_label = axis_label(fonts, label_line(input.axes.ylabel, resolved.y.context), body);

  bands.tick_ascent = tick_line.ascent;
  bands.tick_size = ticks.size;
  if (bands.y_label) bands.y_label_band = kTickGap + bands.y_label->ascent();
  if (const TickLabel* widest_y = widest(bands.y_tick_labels)) {
    bands.widest_y_tick = widest_y->width();
    bands.y_tick_band = kLabelGap + bands.widest_y_tick;
    // Baselines sit 0.35 text sizes below their ticks. With size 10, ascent 9 and descent 3, a
    // label reaches 9 − 3.5 = 5.5 above its tick and 3.5 + 3 = 6.5 below it. The max with 0 keeps
    // both values non-negative.
    bands.overhang_above = std::max(tick_line.ascent - kYTickDrop * ticks.size, 0.0);
    bands.overhang_below = std::max(kYTickDrop * ticks.size + tick_line.descent, 0.0);
  }
  // This reads the x tick labels, angle and tick line from bands, so it must follow their
  // assignment above.
  bands.x_tick_band = x_tick_band(bands);
  bands.x_label_band = line_band(bands.x_label);

  if (!input.legend.direct.empty()) {
    // solve_single uses the uncapped value to work out how wide the panel must be; the capped
    // value is what gets reserved.
    bands.uncapped_direct_reserve = input.legend.direct_reserve();
    bands.direct_reserve = std::min(bands.uncapped_direct_reserve, estimate.quarter);
  }
  bands.right_reserve = input.legend.right_reserve();
  // Bottom rows are measured within the estimated span, as the header rows are.
  bands.bottom_reserve = input.legend.bottom_reserve(estimate.left, estimate.right);
  return bands;
}

}  // namespace lodra::layout
