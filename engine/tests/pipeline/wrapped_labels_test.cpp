/*
 * Checks wrapped_labels, which returns the given ticks at their own positions with labels broken
 * onto lines where neighbours would collide, or blanked at an even stride when three lines are not
 * enough. slotted places n labels at slot centres (i + 0.5) / n, and x_room measures the fixture
 * panel's x tick room for a chosen axis length. The last test instead plans a whole figure with
 * Wrap fitting and checks the placed label boxes row by row.
 */
#include "pipeline/wrapped_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "layout/panel_fixture.h"
#include "model/axes_mut.h"
#include "model/model_data.h"
#include "pipeline/panels.h"
#include "pipeline/plan.h"
#include "resolve/mark_resolution.h"

namespace lodra::pipeline {
namespace {

using Labels = std::vector<std::string>;

// Ticks in the middle of as many equal slots as there are labels.
std::vector<AxisTick> slotted(const Labels& labels) {
  std::vector<AxisTick> ticks;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // For three labels the positions are 1/6, 0.5 and 5/6.
    ticks.push_back({labels[i], (static_cast<double>(i) + 0.5) / static_cast<double>(labels.size())});
  }
  return ticks;
}

Labels labels_of(const std::vector<AxisTick>& ticks) {
  Labels labels;
  for (const AxisTick& tick : ticks) labels.push_back(tick.label);
  return labels;
}

// Only the x room is kept; the height of 200 does not affect it.
layout::TickRoom x_room(double length) {
  testing::Panel panel;
  return layout::tick_rooms(panel.figure, testing::fonts(), layout::RoomMode::Judged, length, 200)
      .x;
}

TEST(WrappedLabels, BreakLinesOnlyWhereLabelsWouldCollide) {
  // The probe supplies the label style and a width measure; its length of 100 plays no part in the
  // cases.
  layout::TickRoom probe = x_room(100);
  // A margin of half the font size between neighbouring labels.
  double gap = 0.5 * probe.style.size;
  // Slots just wide enough for the widest single word.
  double word = std::max({probe.width("America"), probe.width("Western"), probe.width("Europe")});
  // Each of the three slots fits the widest single word plus the margin, but not two words side by
  // side.
  double narrow = 3 * (word + gap + 1);
  struct Case {
    const char* why;
    Labels labels;
    double length;
    Labels expected;
  } cases[] = {
      {"labels that fit stay", {"North", "South", "East"}, 400, {"North", "South", "East"}},
      {"given breaks stay", {"North\nAmerica", "South"}, 400, {"North\nAmerica", "South"}},
      {"long labels wrap at spaces", {"North America", "South America", "Western Europe"}, narrow,
       {"North\nAmerica", "South\nAmerica", "Western\nEurope"}},
  };
  // Each case fits slotted labels into a room of its own length and compares the labels alone.
  for (const auto& c : cases) {
    EXPECT_EQ(labels_of(wrapped_labels(slotted(c.labels), x_room(c.length))), c.expected) << c.why;
  }
}

TEST(WrappedLabels, ThinEvenlyWhenThreeLinesAreNotEnough) {
  Labels labels;
  // Thirty labels such as "Region0-of-the-list" contain no spaces, so wrapping cannot shorten them
  // and a 300-long axis forces thinning.
  for (int i = 0; i < 30; ++i) labels.push_back("Region" + std::to_string(i) + "-of-the-list");
  std::vector<AxisTick> fitted = wrapped_labels(slotted(labels), x_room(300));
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < fitted.size(); ++i) {
    // A blank label marks a tick that was thinned out.
    if (!fitted[i].label.empty()) shown.push_back(i);
    // Thinning blanks labels but moves no tick.
    EXPECT_EQ(fitted[i].position, slotted(labels)[i].position);
  }
  ASSERT_GE(shown.size(), 2u);
  ASSERT_LT(shown.size(), labels.size());
  // The shown indices must be 0, s, 2s and so on, where s = shown[1]; with s = 3 that is 0, 3, 6.
  for (std::size_t k = 0; k < shown.size(); ++k) EXPECT_EQ(shown[k], k * shown[1]) << "evenly";
}

// The boxes of the placed x tick label lines, line by line, never overlap.
TEST(WrappedLabels, ThirtyLongCategoryNamesReadCleanly) {
  std::vector<std::string> names;
  // Names containing spaces, so Wrap can break them.
  for (int i = 0; i < 30; ++i) names.push_back("Department of item " + std::to_string(i));
  for (double inches : {4.0, 8.0, 14.0}) {
    Figure figure = *Figure::make(Theme::pigment(), inches, 3);
    ASSERT_TRUE(figure.add_axes_at({0, 0}, Scale::category(), Scale::linear()));
    AxesMut axes = *figure.axes_at_mut(0, 0);
    axes.xtick_label_fit(TickLabelFit::Wrap);
    std::vector<double> values(names.size(), 1.0);
    ASSERT_TRUE(axes.bar(share_names(names), share_floats(values), {}));
    std::vector<Panel> built =
        panels(figure, resolve::resolve_figure_marks(figure), testing::fonts());
    Result<FigurePlan> planned = plan(figure, built, testing::fonts(), "Figure.to_svg()");
    ASSERT_TRUE(planned) << planned.error().display();
    // Labels sharing a baseline y form one line of text.
    std::map<double, std::vector<const layout::Label*>> lines;
    for (const layout::Label& label : planned->panels[0].layout.x_tick_labels) {
      lines[label.y].push_back(&label);
    }
    // No more than three lines, whatever the figure width.
    EXPECT_LE(lines.size(), 3u) << inches;
    for (auto& [baseline, row] : lines) {
      // Sorted by x, each label's right edge must not pass the next label's left edge.
      std::ranges::sort(row, {}, &layout::Label::x);
      for (std::size_t i = 1; i < row.size(); ++i) {
        EXPECT_LE(row[i - 1]->x + row[i - 1]->width(), row[i]->x) << inches << " " << baseline;
      }
    }
  }
}

}  // namespace
}  // namespace lodra::pipeline
