/*
 * Tests that the chrome group lays out grid lines, minor ticks and texts as the theme and layout
 * ask, and that baseline draws its stroke at the layout's baseline. Each test builds a Layout by
 * hand with bare_layout and placed, or through the measure, solve and place steps, then passes it
 * to chrome or baseline. children turns the group's items into describe strings, and the tests
 * compare those strings with expected ones. Each expected stroke string is a path, a colour, a
 * width, an optional dash, a cap and a join.
 */
#include "draw/chrome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "draw/item_text.h"
#include "draw/text_items.h"
#include "layout/panel_fixture.h"
#include "layout/solve_single.h"
#include "layout/text_styles.h"
#include "model/shared_axes.h"

namespace lodra::draw {
namespace {

using testing::describe;

// These suffixes are appended to path strings. kGrid holds the grid colour and width, kText the
// text colour and kMuted the colour of tick labels and subtitles.
const std::string kGrid = " #ddd3c7ff 0.75";
const std::string kText = " #2b211bff";
const std::string kMuted = " #8c8076ff";

// Starts from the helper's label for the text and style, then sets its position, so chrome's
// output can be checked at known coordinates.
layout::Label placed(std::string_view text, const scene::TextStyle& style, double x, double y) {
  layout::Label label = lodra::testing::label(text, style);
  label.x = x;
  label.y = y;
  return label;
}

// A plot from (20, 10) to (120, 60) with ticks at its ends and middles and no texts.
layout::Layout bare_layout() {
  // The plot spans x 20 to 120 and y 10 to 60, so the major ticks fall on its edges and its
  // middle.
  layout::Layout layout;
  layout.plot = {20, 10, 100, 50};
  layout.x_ticks = {20, 70, 120};
  layout.y_ticks = {60, 35, 10};
  // baseline draws across the plot at this y, which gives the expected "M20 45 L120 45".
  layout.baseline = 45;
  return layout;
}

// std::get throws std::bad_variant_access if the item is not an ItemGroup, so this also checks
// that chrome returns a group.
std::vector<std::string> children(const scene::Item& group) {
  std::vector<std::string> out;
  for (const scene::Item& item : std::get<scene::ItemGroup>(group.kind).items) {
    out.push_back(describe(item));
  }
  return out;
}

TEST(Chrome, GridLinesFollowTheThemeSettingAndDash) {
  const std::string h = "stroke M20 60 L120 60" + kGrid, h2 = "stroke M20 35 L120 35" + kGrid,
                    h3 = "stroke M20 10 L120 10" + kGrid;
  const std::string v = "stroke M20 10 L20 60" + kGrid, v2 = "stroke M70 10 L70 60" + kGrid,
                    v3 = "stroke M120 10 L120 60" + kGrid;
  const std::string solid = " butt miter", dashed = " dash 2 4 butt miter",
                    dotted = " dash 0 3.2 round miter";
  // Each grid setting is paired with a dash. With Both, all horizontal lines come before the
  // vertical ones, and a dotted dash uses round caps where the others use butt.
  struct Case {
    GridLines lines;
    Dash dash;
    std::vector<std::string> expected;
  } cases[] = {
      {GridLines::Horizontal, Dash::Solid, {h + solid, h2 + solid, h3 + solid}},
      {GridLines::Vertical, Dash::Dashed, {v + dashed, v2 + dashed, v3 + dashed}},
      {GridLines::Both, Dash::Dotted,
       {h + dotted, h2 + dotted, h3 + dotted, v + dotted, v2 + dotted, v3 + dotted}},
      {GridLines::None, Dash::Solid, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.lines));
    const Theme theme = Theme::pigment().with_grid_lines(c.lines).with_grid_dash(c.dash);
    const scene::Item group = chrome(theme, bare_layout());
    // The chrome group carries no clip, so its lines and texts are not cut to the plot.
    EXPECT_FALSE(std::get<scene::ItemGroup>(group.kind).clip);
    EXPECT_EQ(children(group), c.expected);
  }
}

// Minor ticks lie under the grid lines: short ticks out of the plot's left and bottom edges,
// or faint grid lines on the sides where the theme draws grid lines.
TEST(Chrome, MinorTicksAsTheThemeDrawsThem) {
  // The minor ticks sit halfway between the majors: 45 lies between 20 and 70, and 47.5 between 60
  // and 35.
  layout::Layout layout = bare_layout();
  layout.x_minor_ticks = {45, 95};
  layout.y_minor_ticks = {47.5, 22.5};
  // Short ticks are 3 pt long and lie outside the plot: x from 17 to 20 on the left edge, y from
  // 60 to 63 below the bottom edge.
  const std::string x_short = "M45 60 L45 63 M95 60 L95 63",
                    y_short = "M17 47.5 L20 47.5 M17 22.5 L20 22.5";
  const std::string x_lines = "M45 10 L45 60 M95 10 L95 60",
                    y_lines = "M20 47.5 L120 47.5 M20 22.5 L120 22.5";
  const std::string major_y = "stroke M20 60 L120 60";
  struct Case {
    const char* name;
    Theme theme;
    // Only these leading items are compared, so the major grid lines and texts after them can
    // change without affecting this test.
    std::vector<std::string> first;  // the group's first items
  } cases[] = {
      {"pigment: short ticks in a colour between grid and labels", Theme::pigment(),
       {"stroke " + y_short + " " + x_short + " #b5aa9eff 0.75 butt miter",
        major_y + kGrid + " dash 0 3.2 round miter"}},
      {"midnight: short ticks", Theme::midnight(),
       {"stroke " + y_short + " " + x_short + " #575c68ff 0.75 butt miter",
        major_y + " #272b34ff 0.75 dash 2 4 butt miter"}},
      {"graphite: faint lines across y, short ticks on x", Theme::graphite(),
       {"stroke " + y_lines + " #f5f5f5ff 0.75 butt miter",
        "stroke " + x_short + " #afafafff 0.75 butt miter", major_y + " #ebebebff 0.75 butt miter"}},
      {"graphite with grid lines both ways", Theme::graphite().with_grid_lines(GridLines::Both),
       {"stroke " + y_lines + " " + x_lines + " #f5f5f5ff 0.75 butt miter",
        major_y + " #ebebebff 0.75 butt miter"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> drawn = children(chrome(c.theme, layout));
    // resize drops the extra items. If chrome drew fewer items, resize pads with empty strings and
    // the comparison fails.
    drawn.resize(c.first.size());
    EXPECT_EQ(drawn, c.first);
  }
  // Without minor ticks in the layout, nothing more is drawn.
  EXPECT_EQ(children(chrome(Theme::graphite(), bare_layout())).size(), 3u);
}

// Grid and baseline widths come from the theme, clamped to 0..10000.
TEST(Chrome, ThemeStrokeWidthsAreClamped) {
  // NaN, infinity and negative widths all draw as 0, and widths above 10000 draw as 10000. The
  // same rule holds for the grid and the baseline.
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    float width;
    std::string drawn;
  } cases[] = {{1.3f, "1.3"}, {0, "0"}, {-1, "0"}, {kNaN, "0"}, {kInf, "0"}, {2e4f, "10000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    Theme theme = Theme::pigment().with_grid_lines(GridLines::Vertical);
    theme.grid_width = c.width;
    theme.baseline_width = c.width;
    const layout::Layout layout = bare_layout();
    // With vertical lines only, the first child is the line at x 20. pigment's grid dash is dotted
    // here, so the dash and round cap appear in the string.
    EXPECT_EQ(children(chrome(theme, layout)).front(),
              "stroke M20 10 L20 60 #ddd3c7ff " + c.drawn + " dash 0 3.2 round miter");
    EXPECT_EQ(describe(baseline(theme, layout)),
              "group(stroke M20 45 L120 45 #2b211bff " + c.drawn + " butt miter)");
  }
}

// Without grid lines the group holds only texts: tick labels muted, y before x; the title in
// the text colour and the subtitle muted; then the y and x axis labels in the text colour.
TEST(Chrome, TextsInOrderAndColour) {
  // With grid lines off, every child is a text, and each text's colour depends on its role, not on
  // its style.
  const Theme theme = Theme::pigment().with_grid_lines(GridLines::None);
  const scene::TextStyle ticks = layout::tick_style(theme);
  const scene::TextStyle body = layout::body_style(theme);
  layout::Layout layout = bare_layout();
  layout.y_tick_labels = {placed("0", ticks, 10, 63), placed("1", ticks, 10, 13)};
  layout.x_tick_labels = {placed("a", ticks, 18, 70), placed("b", ticks, 118, 70)};
  layout.title = layout::HeaderLine{placed("Sales", layout::title_style(theme), 12, 2)};
  layout.subtitle = layout::HeaderLine{placed("by year", body, 12, 5)};
  layout.y_label = placed("Revenue", body, 8, 6);
  layout.x_label = placed("Year", body, 60, 80);
  EXPECT_EQ(children(chrome(theme, layout)),
            (std::vector<std::string>{
                "text \"0\" 10 63" + kMuted, "text \"1\" 10 13" + kMuted,
                "text \"a\" 18 70" + kMuted, "text \"b\" 118 70" + kMuted,
                "text \"Sales\" 12 2" + kText, "text \"by year\" 12 5" + kMuted,
                "text \"Revenue\" 8 6" + kText, "text \"Year\" 60 80" + kText}));
}

// A text item keeps its label's string, style and width, and carries the glyph outline set at
// its origin, the placed position narrowed to 32 bits.
TEST(TextItems, CarryTheOutlineAtTheNarrowedOrigin) {
  const Theme theme = Theme::pigment();
  // The second pair uses values a float cannot hold exactly, which checks that the origin is the
  // cast value and not the double.
  for (const auto& [x, y] : {std::pair{12.0, 30.0}, std::pair{0.1, 1e10}}) {
    const layout::Label label = placed("Quarterly", layout::title_style(theme), x, y);
    const scene::Item item = text_item(label, theme.text_color);
    const auto& text = std::get<scene::Text>(item.kind);
    const scene::Point origin{static_cast<float>(x), static_cast<float>(y)};
    EXPECT_EQ(text.text, "Quarterly");
    EXPECT_EQ(text.origin, origin);
    EXPECT_EQ(text.style, label.style);
    EXPECT_EQ(text.width, label.layout.width);
    // A non-empty outline rules out two empty outlines comparing equal. The outline must also
    // match the label's layout outline at the narrowed origin.
    EXPECT_FALSE(text.outline.verbs().empty());
    EXPECT_EQ(text.outline, label.layout.outline(origin.x, origin.y));
  }
}

// Panels measured and placed as the pipeline does: shared axes hide tick labels but keep their
// grid lines; an axis without ticks has neither, and the baseline is drawn all the same.
TEST(Chrome, PlacedPanelsOnSharedAxesAndWithoutTicks) {
  struct Case {
    const char* name;
    Share share_x, share_y;
    // The figure.axes() index follows the order of the loop below: index 0 is the axes at row 0,
    // col 0.
    std::size_t axes;  // 0 at row 0, col 0; 1 at row 0, col 1
    bool ticks;
    std::size_t grid_lines, texts;
  } cases[] = {
      {"not shared", Share::None, Share::None, 1, true, 6, 6},
      {"x shared by column: the top row hides x labels", Share::Col, Share::None, 0, true, 6, 3},
      {"both shared: only the outer panels show labels", Share::All, Share::All, 1, true, 6, 0},
      {"no ticks", Share::None, Share::None, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Sharing is set on the grid before the figure is built from it.
    Grid grid = *Grid::make(2, 2);
    grid.share_x = c.share_x;
    grid.share_y = c.share_y;
    const Theme theme = Theme::pigment().with_grid_lines(GridLines::Both);
    Figure figure = *Figure::with_grid(theme, grid, 8, 6);
    // A cell number maps to a row of cell / 2 and a column of cell % 2, so cells 0 to 3 fill the 2
    // by 2 grid row by row.
    for (std::int64_t cell = 0; cell < 4; ++cell) {
      ASSERT_TRUE(figure.add_axes_at({cell / 2, cell % 2}, Scale::linear(), Scale::linear()));
    }
    const Axes& axes = figure.axes()[c.axes];
    const layout::MeasuredLegend legend;
    const layout::LayoutInput input{figure, axes, legend, lodra::testing::fonts(),
                                    "Figure.to_svg()"};
    resolve::Resolved resolved = lodra::testing::plain_axes();
    // The comma operator clears both tick lists in one statement, which leaves no grid lines for
    // the axis.
    if (!c.ticks) resolved.x.ticks.clear(), resolved.y.ticks.clear();
    const layout::Rect cell{0, 0, 288, 216};
    // label_visibility decides from the figure's sharing which tick labels this axes shows. Hidden
    // labels drop their texts but keep their grid lines.
    const layout::PanelBands bands = layout::measure_panel(
        input, resolved, {12, 276, 66}, label_visibility(figure, axes.range));
    const Result<layout::Rect> plot = layout::solve_single(input, bands, cell, 12);
    ASSERT_TRUE(plot);
    const layout::Layout placed = layout::place_panel(
        input, resolved, bands, layout::single_cell_slot(bands, cell, *plot, 12));

    // Each bool adds 0 or 1, so these count the stroke items and the text items in the group.
    std::size_t grid_lines = 0, texts = 0;
    const scene::Item group = chrome(theme, placed);
    for (const scene::Item& item : std::get<scene::ItemGroup>(group.kind).items) {
      grid_lines += std::holds_alternative<scene::Stroke>(item.kind);
      texts += std::holds_alternative<scene::Text>(item.kind);
    }
    EXPECT_EQ(grid_lines, c.grid_lines);
    EXPECT_EQ(texts, c.texts);
    // The expected baseline runs along the plot's bottom edge from its left to its right, with
    // both coordinates narrowed to float as the path stores them.
    const auto left = static_cast<float>(plot->left), right = static_cast<float>(plot->right());
    const auto bottom = static_cast<float>(plot->bottom());
    EXPECT_EQ(describe(baseline(theme, placed)),
              "group(stroke M" + testing::point({left, bottom}) + " L" +
                  testing::point({right, bottom}) + " #2b211bff 1.3 butt miter)");
  }
}

}  // namespace
}  // namespace lodra::draw
