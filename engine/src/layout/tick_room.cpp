/*
 * Judges whether a tick set's labels fit along an axis. `slack` walks neighbouring ticks and
 * returns the tightest gap between their labels, taking each label's length from `fixed_width` or
 * from `width`, which measures a text once per room and caches it. `tick_rooms` measures the tick
 * style once and builds the x room, then copies it into a y room with a one-line fixed width and
 * its own target count and length.
 */
#include "layout/tick_room.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "layout/label.h"
#include "layout/text_styles.h"
#include "text/font_library.h"

namespace lodra::layout {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Points of axis length per x tick and per y tick.
constexpr double kXSpacing = 100;
constexpr double kYSpacing = 45;

}  // namespace

double TickRoom::slack(std::span<const resolve::AxisTick> ticks) const {
  // The order matters: an Unjudged room fits anything, then a set over max_count fails even with a
  // single tick, and only after that do fewer than two ticks count as fitting.
  if (mode == RoomMode::Unjudged) return kInfinity;
  if (max_count && ticks.size() > *max_count) return -kInfinity;
  if (ticks.size() < 2) return kInfinity;
  auto width_of = [&](const resolve::AxisTick& tick) {
    return fixed_width ? *fixed_width : width(tick.label);
  };
  double least = kInfinity;
  double previous_width = width_of(ticks[0]);
  for (std::size_t i = 1; i < ticks.size(); ++i) {
    double current_width = width_of(ticks[i]);
    // Positions 0.2 and 0.5 on a 300-point axis, with labels 40 and 60 wide and text size 10, give
    // 90 − 50 − 5 = 35 points free.
    double gap = std::abs(ticks[i].position - ticks[i - 1].position) * length -
                 (previous_width + current_width) / 2 - 0.5 * style.size;
    if (gap < least) least = gap;  // NaN gaps never compare below
    previous_width = current_width;
  }
  return least;
}

double TickRoom::width(std::string_view text) const {
  if (auto found = widths.find(text); found != widths.end()) return found->second;
  double measured = measure(*fonts, text, style).width();
  widths.emplace(std::string(text), measured);
  return measured;
}

bool TickRoom::draws(std::string_view text) const {
  if (!fonts) return false;
  text::TextLayout laid = fonts->layout(text, style);
  return std::ranges::none_of(laid.runs, [](const text::GlyphRun& run) {
    return std::ranges::any_of(run.glyphs, [](const text::PositionedGlyph& g) { return g.glyph == 0; });
  });
}

int max_ticks(double length, double spacing) {
  // A 450-point x axis gives round(4.5) + 1 = 6. NaN is caught first because clamping it would
  // still yield NaN.
  double count = std::round(length / spacing) + 1;
  if (std::isnan(count)) return 3;
  return static_cast<int>(std::clamp(count, 3.0, 8.0));
}

TickRooms tick_rooms(const Figure& figure, const text::FontLibrary& fonts, RoomMode mode,
                     double plot_width, double plot_height) {
  scene::TextStyle style = tick_style(figure.theme());
  double zero_width = measure(fonts, "0", style).width();
  text::TextLayout empty = fonts.layout({}, style);
  double line_height = double{empty.ascent} + empty.descent;
  TickRoom x{.fixed_width = std::nullopt,
             .max_count = std::nullopt,
             .style = style,
             .fonts = &fonts,
             .zero_width = zero_width,
             .max_ticks = max_ticks(plot_width, kXSpacing),
             .length = plot_width,
             .mode = mode,
             .widths = {}};
  TickRoom y = x;
  y.fixed_width = line_height;
  y.max_ticks = max_ticks(plot_height, kYSpacing);
  y.length = plot_height;
  return {std::move(x), std::move(y)};
}

}  // namespace lodra::layout
