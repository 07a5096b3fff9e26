/*
 * Measures a header's title and subtitle once, then stacks them, with optional legend rows, from a
 * top edge down within a span. height and place add the same parts in the same order: title line,
 * subtitle gap and line, legend gap and rows, bottom gap. So a placed header's bottom lies
 * height(legend) below its top when legend_follows matches the legend given to height.
 */
#include "layout/header.h"

#include "text/font_library.h"

namespace lodra::layout {

namespace {

// Line heights as multiples of the text size.
constexpr double kTitleLeading = 1.25;
// The subtitle, legend and bottom gaps below are added as lengths, not as multiples of the text
// size.
constexpr double kSubtitleLeading = 1.35;
constexpr double kSubtitleGap = 2;
constexpr double kLegendGap = 6;
constexpr double kBottomGap = 8;

std::optional<HeaderText> measured(const text::FontLibrary& fonts, std::string_view text,
                                   const scene::TextStyle& style, double leading) {
  // An empty text gives no line and no gap to it.
  if (text.empty()) return std::nullopt;
  // Line height is the leading times the text size: 1.25 × 12 = 15 for a 12-size title.
  return HeaderText{measure(fonts, text, style), leading * style.size};
}

double aligned_x(Align alignment, double left, double right, double width) {
  switch (alignment) {
    case Align::Left: return left;
    // Centred text takes the midpoint of [left, right] less half its width.
    case Align::Center: return (left + right) / 2 - width / 2;
    case Align::Right: return right - width;
  }
  // Reached only by a value outside the three alignments.
  return left;
}

// The text centred on a line starting at `top`.
HeaderLine placed_line(const HeaderText& text, double top, double left, double right,
                       Align alignment) {
  Label label = text.label;
  // The baseline puts the ascent-plus-descent box in the middle of the line: a line of 15 with
  // ascent 9 and descent 3 gives top + 9 + 1.5.
  label.y = top + label.ascent() + (text.line_height - label.ascent() - label.descent()) / 2;
  label.x = aligned_x(alignment, left, right, label.width());
  return {std::move(label)};
}

}  // namespace

Header Header::measure(const text::FontLibrary& fonts, std::string_view title,
                       std::string_view subtitle, const scene::TextStyle& title_style,
                       const scene::TextStyle& subtitle_style,
                       std::optional<double> legend_height) {
  return {measured(fonts, title, title_style, kTitleLeading),
          measured(fonts, subtitle, subtitle_style, kSubtitleLeading), legend_height.has_value(),
          legend_height.value_or(0)};
}

double Header::height(std::optional<double> legend_height) const {
  double height = 0;
  if (title) height += title->line_height;
  if (subtitle) height += (title ? kSubtitleGap : 0) + subtitle->line_height;
  bool has_text = title || subtitle;
  // The legend gap follows text only, and the bottom gap is added only when something is present,
  // so an empty header is 0. Title 15, subtitle 13.5 and legend 20 give 15 + 2 + 13.5 + 6 + 20 + 8
  // = 64.5.
  if (legend_height) height += (has_text ? kLegendGap : 0) + *legend_height;
  if (has_text || legend_height) height += kBottomGap;
  return height;
}

double Header::height() const {
  return height(has_legend_rows ? std::optional(legend_height) : std::nullopt);
}

PlacedHeader Header::place(double left, double right, double top, Align alignment,
                           bool legend_follows, double legend_height) const {
  PlacedHeader placed;
  double y = top;
  if (title) {
    placed.title = placed_line(*title, y, left, right, alignment);
    y += title->line_height;
  }
  if (subtitle) {
    if (title) y += kSubtitleGap;
    placed.subtitle = placed_line(*subtitle, y, left, right, alignment);
    y += subtitle->line_height;
  }
  bool has_text = title || subtitle;
  if (legend_follows) {
    if (has_text) y += kLegendGap;
    placed.legend_top = y;
    placed.bottom = y + legend_height + kBottomGap;
  } else {
    // With neither legend nor text the bottom stays at `top`, matching a height of 0.
    placed.bottom = has_text ? y + kBottomGap : y;
  }
  return placed;
}

}  // namespace lodra::layout
