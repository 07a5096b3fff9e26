/*
 * Lays out a heatmap's colour bar in two stages. MeasuredColorBar::measure takes the title, tick
 * style, strip thickness and the widest tick label any allowed tick count could produce;
 * right_reserve and row_height turn these into the room to set aside beside or below the plot.
 * column_bar or row_bar then fixes the strip's rectangle and title, and place_ticks adds the tick
 * positions and labels. color_domain supplies the axis used by both color_ticks and the placed
 * bar.
 */
#include "layout/color_bar.h"

#include <algorithm>
#include <variant>

#include "layout/panel_bands.h"
#include "layout/text_styles.h"
#include "text/font_library.h"

namespace lodra::layout {

namespace {

constexpr std::string_view kContext = "Figure.to_scene()";
// The strip is this many text sizes across.
constexpr double kThickness = 1.2;
// Between the title and the strip.
constexpr double kTitleGap = 4;
// The tick counts a column chooses from, as a y axis does.
constexpr int kFewestTicks = 3;
constexpr int kMostTicks = 8;

// The title's line and the gap below it; 0 without a title.
double title_band(const std::optional<Label>& title) {
  // A title contributes its full line height plus the gap; e.g. ascent 8, descent 2 gives a 14 pt
  // band.
  return title ? title->ascent() + title->descent() + kTitleGap : 0;
}

std::optional<Label> title_at(std::optional<Label> title, double left, double top) {
  if (title) {
    title->x = left;
    // The baseline goes one ascent below `top`, so the title's top meets `top`.
    title->y = top + title->ascent();
  }
  return title;
}

PlacedColorBar placed(const MeasuredColorBar& bar, const Rect& strip, bool vertical,
                      std::optional<Label> title) {
  // Ticks and labels start empty; place_ticks fills them.
  return {strip, vertical, bar.scale, color_domain(bar.scale), std::move(title), {}, {}};
}

}  // namespace

// Marks are scanned in order and the first heatmap with a colour bar wins; later ones are ignored.
std::optional<ColorBar> ColorBar::of(std::span<const resolve::ResolvedMark> marks) {
  for (const resolve::ResolvedMark& mark : marks) {
    const auto* heatmap = std::get_if<resolve::Heatmap>(&mark.kind);
    if (heatmap && heatmap->color_bar) return ColorBar{heatmap->scale, *heatmap->color_bar};
  }
  return std::nullopt;
}

ContinuousScale color_domain(const ColorScale& scale) {
  // Every mapping other than Log gets a linear domain.
  const ContinuousKind kind =
      scale.spec().mapping == ColorMapping::Log ? ContinuousKind::Log : ContinuousKind::Linear;
  return ContinuousScale::from_extent(kind, DataRange{scale.low(), scale.high()}, kContext, 10)
      .value_or(ContinuousScale::default_domain(kind, 10));
}

resolve::FittedAxis color_ticks(const ColorScale& scale, int target, const TickJudge& judge) {
  const ContinuousScale domain = color_domain(scale);
  // The domain serves as its own limits, with no explicit ticks and the automatic format.
  const resolve::ContinuousAxisInputs inputs{.kind = domain.kind,
                                             .base = domain.base,
                                             .limits = domain,
                                             .explicit_ticks = std::nullopt,
                                             .format = {},
                                             .target = target,
                                             .time = false};
  return resolve::continuous(inputs, std::nullopt, resolve::Rounding::Exact, Padding::NoPad, judge);
}

MeasuredColorBar MeasuredColorBar::measure(const Figure& figure, const ColorBar& bar,
                                           const text::FontLibrary& fonts) {
  const Theme& theme = figure.theme();
  MeasuredColorBar out;
  out.scale = bar.scale;
  if (!bar.title.empty()) out.title = layout::measure(fonts, bar.title, body_style(theme));
  out.tick_style = layout::tick_style(theme);
  out.thickness = kThickness * out.tick_style.size;
  // Metrics of an empty string give the line's ascent and descent, the same for every tick label
  // whatever its glyphs.
  const text::TextLayout metrics = fonts.layout({}, out.tick_style);
  out.tick_ascent = metrics.ascent;
  out.tick_descent = metrics.descent;
  // Every count from 3 to 8 is measured because the count is chosen only after placement, and the
  // reserved width must hold whichever wins.
  for (int target = kFewestTicks; target <= kMostTicks; ++target) {
    for (const resolve::AxisTick& tick :
         color_ticks(bar.scale, target, lodra::scale::unjudged).ticks) {
      out.widest_label =
          std::max(out.widest_label, layout::measure(fonts, tick.label, out.tick_style).width());
    }
  }
  return out;
}

double MeasuredColorBar::right_reserve() const {
  // Example: thickness 12, tick 3, gap 3 and widest label 20 give a 38 pt strip; a 50 pt title
  // widens the reserve to the margin plus 50.
  const double strip = thickness + kColorBarTick + kColorBarLabelGap + widest_label;
  return kPanelMargin + std::max(strip, title ? title->width() : 0.0);
}

double MeasuredColorBar::row_height() const {
  return title_band(title) + thickness + kColorBarTick + kColorBarLabelGap + tick_ascent +
         tick_descent;
}

PlacedColorBar column_bar(const MeasuredColorBar& bar, const Rect& plot, double top) {
  const double left = plot.right() + kPanelMargin;
  const double strip_top = top + title_band(bar.title);
  // The height is clamped at 0 when the title band pushes the strip's top below the plot's bottom.
  const Rect strip{left, strip_top, bar.thickness, std::max(plot.bottom() - strip_top, 0.0)};
  return placed(bar, strip, true, title_at(bar.title, left, top));
}

PlacedColorBar row_bar(const MeasuredColorBar& bar, const Rect& plot, double top) {
  const Rect strip{plot.left, top + title_band(bar.title), plot.width, bar.thickness};
  return placed(bar, strip, false, title_at(bar.title, plot.left, top));
}

void place_ticks(PlacedColorBar& bar, const MeasuredColorBar& measured,
                 std::span<const resolve::AxisTick> ticks, const text::FontLibrary& fonts) {
  const Rect& strip = bar.strip;
  const double beyond = kColorBarTick + kColorBarLabelGap;
  for (const resolve::AxisTick& tick : ticks) {
    Label label = layout::measure(fonts, tick.label, measured.tick_style);
    if (bar.vertical) {
      // Position 0 is the strip's bottom; e.g. bottom 300, height 200 and position 0.25 give y
      // 250.
      const double y = strip.bottom() - tick.position * strip.height;
      label.x = strip.right() + beyond;
      // Shifting the baseline by half of ascent minus descent puts the text's middle on the tick.
      label.y = y + (measured.tick_ascent - measured.tick_descent) / 2;
      bar.ticks.push_back(y);
    } else {
      const double x = strip.left + tick.position * strip.width;
      label.x = x - label.width() / 2;
      // The baseline drops by the tick, the gap and an ascent, so the labels' tops sit just past
      // the gap.
      label.y = strip.bottom() + beyond + measured.tick_ascent;
      bar.ticks.push_back(x);
    }
    // Ticks and labels are appended in step, so each tick's label shares its index.
    bar.labels.push_back(std::move(label));
  }
}

}  // namespace lodra::layout
