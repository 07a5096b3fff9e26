/*
 * Lays out the figure-wide header. Legend rows are first fitted between the page's side margins,
 * so their height can be reserved under the title and subtitle. The header is then placed from the
 * top margin, and the rows are aligned like the title at the top the placement returns. check
 * reports a legend entry wider than the page's inner width, and a figure without axes whose header
 * leaves no bottom margin.
 */
#include "layout/figure_header.h"

#include <cmath>

#include "base/units.h"
#include "layout/fit_messages.h"
#include "layout/panel_bands.h"
#include "layout/text_styles.h"
#include "text/font_library.h"

namespace lodra::layout {

namespace {

// Lets a width that exceeds the room only by rounding noise still fit.
constexpr double kFitTolerance = 1e-6;

// Figure sizes are in inches; layout works in points.
double page_width(const Figure& figure) { return figure.width() * kPointsPerInch; }
double page_height(const Figure& figure) { return figure.height() * kPointsPerInch; }

Status check_legend(const FigureHeader& header, const Figure& figure, std::string_view context) {
  double room = page_width(figure) - 2 * kPanelMargin;
  for (const RowEntry& entry : header.legend) {
    if (entry.width > room + kFitTolerance) {
      // The message states the label's own width against the room the label has once the entry's
      // non-label part is taken out: room 400 and an entry 430 wide with a 410 pt label report 410
      // against 380.
      return std::unexpected(legend_too_wide(context, entry.label.text, entry.label.width(),
                                             LegendPlace::Figure,
                                             room - (entry.width - entry.label.width())));
    }
  }
  return {};
}

}  // namespace

FigureHeader FigureHeader::measure(const Figure& figure, const MeasuredLegend& legend,
                                   const text::FontLibrary& fonts) {
  const Theme& theme = figure.theme();
  double left = kPanelMargin;
  double right = page_width(figure) - kPanelMargin;
  std::optional<LegendRow> rows;
  if (legend.has_rows()) rows = legend.row_within(left, right);
  std::optional<double> rows_height;
  if (rows) rows_height = rows->height();
  Header header = Header::measure(fonts, figure.title(), figure.subtitle(),
                                  figure_title_style(theme), body_style(theme), rows_height);
  PlacedHeader placed = header.place(left, right, kPanelMargin, theme.title_align,
                                     rows.has_value(), rows_height.value_or(0));
  FigureHeader result{.legend = {},
                      .title = std::move(placed.title),
                      .subtitle = std::move(placed.subtitle),
                      .height = placed.bottom};
  if (rows) {
    result.legend = LegendRow::placed(
        LegendRow::aligned(std::move(*rows), theme.title_align, left, right), placed.legend_top);
  }
  return result;
}

Status FigureHeader::check(const FigureHeader& header, const Figure& figure,
                           std::string_view context) {
  LODRA_TRY(check_legend(header, figure, context));
  double page = page_height(figure);
  // Only a figure without axes can fail here, and only when the header holds more than the top
  // margin yet ends within one margin of the page bottom.
  bool empty_page_too_short = figure.axes().empty() && header.height > kPanelMargin &&
                              header.height + kPanelMargin > page;
  if (!empty_page_too_short) return {};
  Removable items{.title = header.title.has_value(),
                  .subtitle = header.subtitle.has_value(),
                  .legend = !header.legend.empty()};
  // The need is at least one point above the floored page height the message states: height 300.2
  // with a 12 pt margin on a 310.5 pt page gives max(313, 311) = 313.
  double needed = std::max(std::ceil(header.height + kPanelMargin), std::floor(page) + 1);
  return std::unexpected(
      plot_area_missing(context, Extent::Tall, page, needed, taller_hint(items)));
}

}  // namespace lodra::layout
