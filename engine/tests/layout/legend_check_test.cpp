/*
 * Tests check_legend on layouts built by hand. A panel from testing::Panel gets a keyed legend.
 * with_column turns that legend into placed rows inside a chosen plot and cell. Each case shrinks
 * the room just below what the legend needs and compares the Status with the expected style error.
 * The cases cover the width each position allows, the height that Right and Best legends need, and
 * legends with no rows.
 */
#include "layout/legend_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "layout/legend_placement.h"
#include "layout/panel_fixture.h"
#include "test_support.h"

namespace lodra::layout {
namespace {

constexpr const char* kContext = "Figure.to_svg()";

// A layout whose legend rows are the panel's entries, one per row.
Layout with_column(const MeasuredLegend& legend, const Rect& plot, const Rect& cell) {
  Layout layout;
  layout.plot = plot;
  layout.cell = cell;
  // The legend's rows are placed from the plot's left edge, starting at the plot's top.
  layout.legend_rows = LegendRow::placed(legend.row_within(plot.left, plot.left), plot.top);
  return layout;
}

// Every position leaves its entries a width of its own; an entry one hundredth of a point
// wider than that fails, naming the entry, and one exactly as wide passes.
TEST(LegendCheck, EachPositionLeavesItsOwnWidth) {
  // `single` is passed as check_legend's last argument. For Bottom and TopLeft it selects between
  // a single cell and a grid panel. In the Right frame the plot ends at 60 and the cell at 72 +
  // room, so the entry gets room after a 12 pt margin. In the Best frame the plot loses 24 pt to
  // padding and inset.
  struct Case {
    const char* why;
    LegendPosition position;
    bool single;
    // The plot and the cell that leave `room` for an entry.
    std::function<std::pair<Rect, Rect>(double room)> frame;
    bool checked;
  } cases[] = {
      {"top right: the plot's width", LegendPosition::TopRight, true,
       [](double room) { return std::pair{Rect{0, 0, room, 100}, Rect{0, 0, 999, 999}}; },
       true},
      {"right: from the plot's right edge and margin to the cell's", LegendPosition::Right, true,
       [](double room) { return std::pair{Rect{10, 0, 50, 100}, Rect{0, 0, 72 + room, 999}}; },
       true},
      {"bottom of a single cell: the cell within its margins", LegendPosition::Bottom, true,
       [](double room) { return std::pair{Rect{0, 0, 1, 100}, Rect{0, 0, room + 24, 999}}; },
       true},
      {"bottom of a grid panel: the plot's width", LegendPosition::Bottom, false,
       [](double room) { return std::pair{Rect{0, 0, room, 100}, Rect{0, 0, 999, 999}}; },
       true},
      {"best: the plot within the box padding and inset", LegendPosition::Best, false,
       [](double room) { return std::pair{Rect{0, 0, room + 24, 100}, Rect{0, 0, 999, 999}}; },
       true},
      {"top left of a grid panel: the plot's width", LegendPosition::TopLeft, false,
       [](double room) { return std::pair{Rect{0, 0, room, 100}, Rect{0, 0, 999, 999}}; },
       true},
      {"top left of a single cell: checked with the figure header", LegendPosition::TopLeft,
       true, [](double) { return std::pair{Rect{0, 0, 1, 100}, Rect{0, 0, 1, 999}}; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    testing::Panel panel;
    panel.keyed_legend(c.position, {"Revenue", "Operating costs"});
    const RowEntry& wide = panel.legend.row->entries[1];
    // This is the swatch and spacing part of the entry. The message states only the room left for
    // the label text.
    const double beyond_label = wide.width - wide.label.width();

    auto [plot, cell] = c.frame(wide.width);
    EXPECT_TRUE(check_legend(panel.input(), with_column(panel.legend, plot, cell), c.single));

    // One hundredth of a point less than the entry needs must fail.
    const double room = wide.width - 0.01;
    std::tie(plot, cell) = c.frame(room);
    const Status status =
        check_legend(panel.input(), with_column(panel.legend, plot, cell), c.single);
    if (!c.checked) {
      EXPECT_TRUE(status);
      continue;
    }
    // The room is floored. The stated width is raised to at least one point more than it, so the
    // two rounded numbers never read as equal.
    const double stated_room = std::floor(room - beyond_label);
    testing::expect_error(
        status, {ErrorKind::Style, kContext, "", "shorten the label or widen the figure.",
                 "the legend label \"Operating costs\" is " +
                     display_number(std::max(std::round(wide.label.width()), stated_room + 1)) +
                     " pt wide; the panel has " + display_number(stated_room) + " pt."});
  }
}

TEST(LegendCheck, RightAndBestLegendsMustFitThePlotsHeight) {
  struct Case {
    const char* why;
    LegendPosition position;
    double margins;  // taken from the plot's height
    std::string problem;
  } cases[] = {
      {"right", LegendPosition::Right, 0, "the legend is 42 pt tall; the plot has 41 pt."},
      {"best", LegendPosition::Best, 24,
       "the legend is 42 pt tall; the plot leaves 41 pt for the legend."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    testing::Panel panel;
    panel.keyed_legend(c.position, {"Revenue", "Costs", "Margin"});
    const double rows = panel.legend.row_within(0, 0).height();
    ASSERT_DOUBLE_EQ(rows, 3 * 11.475 + 2 * 4);  // 42.425
    const Rect cell{0, 0, 999, 999};

    // A plot exactly as tall as the rows plus the margins passes. Half a point less fails, and the
    // message states the 42.425 pt legend as 42 pt and the room as 41 pt.
    const Rect fits{0, 0, 400, rows + c.margins};
    EXPECT_TRUE(check_legend(panel.input(), with_column(panel.legend, fits, cell), true));

    const Rect too_short{0, 0, 400, rows + c.margins - 0.5};
    testing::expect_error(
        check_legend(panel.input(), with_column(panel.legend, too_short, cell), true),
        {ErrorKind::Style, kContext, "", "make the figure taller, or use fewer legend entries.",
         c.problem});
  }
}

// The pipeline keeps the column of the panel layout when the box does not fit the plot; the
// check then names what is too large.
TEST(LegendCheck, ABestLegendThatDoesNotFitIsReportedByTheCheck) {
  testing::Panel panel;
  panel.keyed_legend(LegendPosition::Best, {"Revenue", "Costs", "Margin"});
  // The plot is 60 pt tall. After the 24 pt that Best takes, 36 pt remain, which is less than the
  // legend's 42 pt.
  const Rect plot{40, 20, 400, 60};
  EXPECT_FALSE(best_legend_fits(panel.legend, plot));
  testing::expect_error(
      check_legend(panel.input(), with_column(panel.legend, plot, {0, 0, 480, 100}), true),
      {ErrorKind::Style, kContext, "", "make the figure taller, or use fewer legend entries.",
       "the legend is 42 pt tall; the plot leaves 36 pt for the legend."});
}

// A keyed legend with no labels gives a layout without rows, which passes even in a 1 by 1 plot.
TEST(LegendCheck, ALegendWithoutRowsIsNotChecked) {
  testing::Panel panel;
  panel.keyed_legend(LegendPosition::Right, {});
  Layout layout;
  layout.plot = {0, 0, 1, 1};
  layout.cell = {0, 0, 1, 1};
  EXPECT_TRUE(check_legend(panel.input(), layout, true));
}

}  // namespace
}  // namespace lodra::layout
