/*
 * Checks the wording of the Style errors that the layout raises when something does not fit. These
 * cover a legend label that is too wide, tick labels that are too wide flat or turned, no room for
 * the plot area, and the hint that lists removable items. Each error goes through expect_style,
 * which compares kind, source, hint and problem. Sizes are stated in whole points, and a stated
 * width is kept above the stated room.
 */
#include "layout/fit_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/panel_fixture.h"
#include "test_support.h"

namespace lodra::layout {
namespace {

using testing::ExpectedError;

// Wraps the error in a Result so that the shared expect_error helper can check it, with an empty
// third field.
void expect_style(const Error& error, std::string_view hint, std::string_view problem) {
  Result<int> result = std::unexpected(error);
  testing::expect_error(result, ExpectedError{ErrorKind::Style, "Figure.to_svg()", "",
                                              std::string(hint), std::string(problem)});
}

// The room is floored (30.7 → 30, −3.5 → −4) and the width is rounded (40.5 → 41, 39.4 → 39). When
// the rounded width would not exceed the stated room, it is raised by one: 30.2 becomes 31 against
// 30, and −1 becomes 0 against −1.
TEST(FitMessages, StatedWidthAlwaysExceedsTheFlooredRoom) {
  struct Case {
    double width, room;
    const char* problem;
  } cases[] = {
      {40.5, 30.7, "the legend label \"Sales\" is 41 pt wide; the panel has 30 pt."},
      {39.4, 30.7, "the legend label \"Sales\" is 39 pt wide; the panel has 30 pt."},
      // Wider only by a fraction: the stated width is still above the stated room.
      {30.2, 30.1, "the legend label \"Sales\" is 31 pt wide; the panel has 30 pt."},
      {2.0, -3.5, "the legend label \"Sales\" is 2 pt wide; the panel has -4 pt."},
      {-1.0, -0.5, "the legend label \"Sales\" is 0 pt wide; the panel has -1 pt."},
  };
  for (const Case& c : cases) {
    expect_style(legend_too_wide("Figure.to_svg()", "Sales", c.width, LegendPlace::Panel, c.room),
                 "shorten the label or widen the figure.", c.problem);
  }
  // Quotes in the label come out escaped with backslashes. LegendPlace::Figure names the figure
  // where Panel names the panel.
  expect_style(legend_too_wide("Figure.to_svg()", "Q\"1\"", 50, LegendPlace::Figure, 20),
               "shorten the label or widen the figure.",
               "the legend label \"Q\\\"1\\\"\" is 50 pt wide; the figure has 20 pt.");
}

TEST(FitMessages, TickLabelMessagesNameTheFirstWidest) {
  scene::TextStyle style = tick_style(Theme::pigment());
  std::vector<TickLabel> labels = {{0, testing::label("8", style), {}},
                                   {0.5, testing::label("1000", style), {}},
                                   {1, testing::label("2000", style), {}}};
  // Tabular figures: "1000" and "2000" are equally wide, and the first is named.
  ASSERT_EQ(labels[1].label.width(), labels[2].label.width());
  // The expected width goes through the same stated_width and points helpers, so the check does
  // not rest on the font's metrics. The 3.9 pt room is stated as 3.
  std::string width = points(stated_width(labels[1].label.width(), 3.9));
  // With no extents and a 0° angle, the labels are compared flat, by their width.
  expect_style(x_labels_wider_than("Figure.to_svg()", labels, {}, 0, 3.9),
               "shorten the labels or widen the figure.",
               "x tick label \"1000\" is " + width + " pt wide; at most 3 pt fits this figure.");
  expect_style(y_labels_leave_no_room("Figure.to_svg()", labels, 3.9),
               "shorten the y tick labels or widen the figure.",
               "y tick label \"1000\" is " + width +
                   " pt wide; at most 3 pt leaves room for the plot area.");
}

// Turned labels are named by how far they reach to one side of their tick, against half the
// room: what the layout compares.
TEST(FitMessages, TurnedTickLabelsStateTheirReach) {
  scene::TextStyle style = tick_style(Theme::pigment());
  std::vector<TickLabel> labels = {{0, testing::label("short", style), {}},
                                   {1, testing::label("a longer name", style), {}}};
  const TickLabelExtent extents[] = {{0, 30.2, 2}, {1, 80.4, 3}};
  // At 45°, half of 101 pt is floored to 50. The 80.4 pt reach rounds to 80, which is already
  // above that.
  expect_style(x_labels_wider_than("Figure.to_svg()", labels, extents, 45, 101),
               "shorten the labels or widen the figure.",
               "x tick label \"a longer name\" turned 45° reaches 80 pt to one side of its tick; "
               "at most 50 pt fits this figure.");
  // Against 161 pt, half is floored to 80. The 80.4 pt reach rounds to 80, so it is raised to 81.
  expect_style(x_labels_wider_than("Figure.to_svg()", labels, extents, -30, 161),
               "shorten the labels or widen the figure.",
               "x tick label \"a longer name\" turned -30° reaches 81 pt to one side of its "
               "tick; at most 80 pt fits this figure.");
}

// The figure's size is floored (30.9 → 30, 43.2 → 43), and Extent picks "wide" or "tall". The
// given hint is passed through unchanged.
TEST(FitMessages, PlotAreaMissing) {
  expect_style(plot_area_missing("Figure.to_svg()", Extent::Wide, 30.9, 57, "widen the figure."),
               "widen the figure.",
               "the figure is 30 pt wide; at least 57 pt is needed for the plot area.");
  expect_style(plot_area_missing("Figure.to_svg()", Extent::Tall, 43.2, 61,
                                 "make the figure taller."),
               "make the figure taller.",
               "the figure is 43 pt tall; at least 61 pt is needed for the plot area.");
}

TEST(FitMessages, TallerHintNamesThePresentItemsInOrder) {
  const char* hints[] = {
      "make the figure taller.",
      "make the figure taller, or remove the legend.",
      "make the figure taller, or remove the subtitle.",
      "make the figure taller, or remove the subtitle or legend.",
      "make the figure taller, or remove the title.",
      "make the figure taller, or remove the title or legend.",
      "make the figure taller, or remove the title or subtitle.",
      "make the figure taller, or remove the title, subtitle or legend.",
      "make the figure taller, or remove the figure header.",
      "make the figure taller, or remove the figure header or legend.",
      "make the figure taller, or remove the figure header or subtitle.",
      "make the figure taller, or remove the figure header, subtitle or legend.",
      "make the figure taller, or remove the figure header or title.",
      "make the figure taller, or remove the figure header, title or legend.",
      "make the figure taller, or remove the figure header, title or subtitle.",
      "make the figure taller, or remove the figure header, title, subtitle or legend.",
  };
  // Bits 8, 4, 2 and 1 set the header, title, subtitle and legend flags in that order, so hints is
  // indexed by the same number. The names are joined by commas, with "or" before the last.
  for (int bits = 0; bits < 16; ++bits) {
    Removable items{(bits & 8) != 0, (bits & 4) != 0, (bits & 2) != 0, (bits & 1) != 0};
    EXPECT_EQ(taller_hint(items), hints[bits]) << bits;
  }
}

}  // namespace
}  // namespace lodra::layout
