/*
 * Tests fitted_labels, which fits a row of x tick labels into a judged tick room. Depending on the
 * TickLabelFit, the requested angle and the deepest allowed depth, it keeps the labels, breaks
 * them onto lines at spaces, thins them evenly, or turns them. The helpers put the ticks in the
 * middle of equal slots and take the x room from the panel fixture. The last test runs thirty
 * category bars through panels() and plan(). It then checks, with a separating-axis test, that no
 * two placed label boxes overlap.
 */
#include "pipeline/label_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "geometry/points.h"
#include "layout/panel_fixture.h"
#include "model/axes_mut.h"
#include "model/model_data.h"
#include "pipeline/panels.h"
#include "pipeline/plan.h"
#include "resolve/mark_resolution.h"
#include "text/font_library.h"

namespace lodra::pipeline {
namespace {

using Labels = std::vector<std::string>;

// Ticks in the middle of as many equal slots as there are labels.
std::vector<resolve::AxisTick> slotted(const Labels& labels) {
  std::vector<resolve::AxisTick> ticks;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // Positions are fractions of the axis. For example, four labels sit at 0.125, 0.375, 0.625 and
    // 0.875.
    ticks.push_back({labels[i], (static_cast<double>(i) + 0.5) / static_cast<double>(labels.size())});
  }
  return ticks;
}

Labels labels_of(const std::vector<resolve::AxisTick>& ticks) {
  Labels labels;
  for (const resolve::AxisTick& tick : ticks) labels.push_back(tick.label);
  return labels;
}

layout::TickRoom x_room(double length) {
  testing::Panel panel;
  // The y length of 200 does not matter here, since only the x room is used.
  return layout::tick_rooms(panel.figure, testing::fonts(), layout::RoomMode::Judged, length, 200)
      .x;
}

FittedLabels fitted(const Labels& labels, double length, TickLabelFit fit, double angle = 0,
                    double deepest = 1000) {
  // The defaults give no turn and a depth limit of 1000, large enough not to constrain any case
  // here.
  return fitted_labels(slotted(labels), x_room(length), fit, angle, deepest);
}

TEST(LabelFit, BreakLinesOnlyWhereLabelsWouldCollide) {
  layout::TickRoom probe = x_room(100);
  // Half the tick font size is used here as the spacing allowed between neighbouring labels.
  double gap = 0.5 * probe.style.size;
  // Slots just wide enough for the widest single word.
  double word = std::max({probe.width("America"), probe.width("Western"), probe.width("Europe")});
  // Each of the three slots is one point wider than the widest word plus the gap. That is too
  // narrow for "North America" on one line, but wide enough once each word has its own line.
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
  for (const auto& c : cases) {
    EXPECT_EQ(labels_of(fitted(c.labels, c.length, TickLabelFit::Wrap).ticks), c.expected)
        << c.why;
  }
}

TEST(LabelFit, ThinEvenlyWhenThreeLinesAreNotEnough) {
  Labels labels;
  for (int i = 0; i < 30; ++i) labels.push_back("Region" + std::to_string(i) + "-of-the-list");
  // Thirty such labels along 300 points do not fit even when broken onto lines, so some of them
  // are blanked.
  std::vector<resolve::AxisTick> thinned = fitted(labels, 300, TickLabelFit::Wrap).ticks;
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < thinned.size(); ++i) {
    if (!thinned[i].label.empty()) shown.push_back(i);
    // Thinning blanks labels but keeps every tick at its slot position.
    EXPECT_EQ(thinned[i].position, slotted(labels)[i].position);
  }
  ASSERT_GE(shown.size(), 2u);
  ASSERT_LT(shown.size(), labels.size());
  // Thinning is even when every shown index is a multiple of the second one, starting from 0. For
  // example, if shown[1] is 3, the shown labels must be 0, 3, 6 and so on.
  for (std::size_t k = 0; k < shown.size(); ++k) EXPECT_EQ(shown[k], k * shown[1]) << "evenly";
}

// Labels that fit flat stay so; turns come only when breaking lines is not enough (auto) or
// the flat labels collide (rotate), at 45° when that keeps them apart; a turn that would hang
// too deep gives way to lines thinned flat; an angle asked for is kept.
TEST(LabelFit, TurnOnlyWhenFlatLabelsCollide) {
  layout::TickRoom probe = x_room(100);
  const text::TextLayout line = testing::fonts().layout({}, probe.style);
  // One line's ascent plus descent plus the half-size gap gives the space a flat line needs across
  // its direction.
  const double across = double{line.ascent} + line.descent + 0.5 * probe.style.size;
  const Labels words{"Administration", "Procurement", "Engineering", "Maintenance"};
  // Slots 1.5 lines apart: too narrow for the words flat, wide enough at 45° (1.06 lines).
  const double tight = 4 * 1.5 * across;
  struct Case {
    const char* why;
    Labels labels;
    TickLabelFit fit;
    double angle;
    double deepest;
    double expected_angle;
    bool thinned;
  } cases[] = {
      {"auto keeps labels that fit", {"North", "South"}, TickLabelFit::Auto, 0, 1000, 0, false},
      {"rotate keeps labels that fit", {"North", "South"}, TickLabelFit::Rotate, 0, 1000, 0,
       false},
      {"auto turns words it cannot break", words, TickLabelFit::Auto, 0, 1000, 45, false},
      {"rotate turns them too", words, TickLabelFit::Rotate, 0, 1000, 45, false},
      {"too deep a turn thins them flat", words, TickLabelFit::Rotate, 0, 1, 0, true},
      {"an angle asked for is kept", words, TickLabelFit::Angle, -30, 1, -30, true},
      {"one line changes nothing", words, TickLabelFit::OneLine, 0, 1000, 0, false},
  };
  for (const auto& c : cases) {
    // The two-label cases get a roomy 400 points, and the four words get the tight length.
    const double length = c.labels.size() == 2 ? 400 : tight;
    FittedLabels result = fitted(c.labels, length, c.fit, c.angle, c.deepest);
    EXPECT_EQ(result.angle, c.expected_angle) << c.why;
    // Thinning shows up as at least one blank label.
    const bool thinned = std::ranges::any_of(
        result.ticks, [](const resolve::AxisTick& t) { return t.label.empty(); });
    EXPECT_EQ(thinned, c.thinned) << c.why;
  }
}

// A placed label line as the quadrilateral its turned box covers on the page.
std::array<geometry::PlotPoint, 4> box_of(const layout::Label& label) {
  // Page y grows downwards, so `along` has a negated sine and a positive angle makes the text
  // rise. `down` is `along` turned a quarter turn clockwise.
  const double radians = label.angle * std::numbers::pi / 180;
  const geometry::PlotPoint along{std::cos(radians), -std::sin(radians)};
  const geometry::PlotPoint down{std::sin(radians), std::cos(radians)};
  auto at = [&](double a, double d) {
    return geometry::PlotPoint{label.x + a * along.x + d * down.x,
                               label.y + a * along.y + d * down.y};
  };
  // The corners run from the top-left at the ascent above the label's origin, along to the right,
  // and down to the descent, in order around the box.
  return {at(0, -label.ascent()), at(label.width(), -label.ascent()),
          at(label.width(), label.descent()), at(0, label.descent())};
}

// Whether two convex boxes overlap by more than a hair: no edge of either separates them.
bool overlap(const std::array<geometry::PlotPoint, 4>& a,
             const std::array<geometry::PlotPoint, 4>& b) {
  for (const auto* box : {&a, &b}) {
    for (std::size_t i = 0; i < 4; ++i) {
      const geometry::PlotPoint p = (*box)[i], q = (*box)[(i + 1) % 4];
      // (nx, ny) is the normal to edge p→q, found by turning the edge a quarter turn. Both boxes
      // are projected onto it.
      const double nx = q.y - p.y, ny = p.x - q.x;
      auto range = [&](const std::array<geometry::PlotPoint, 4>& points) {
        double low = std::numeric_limits<double>::infinity(), high = -low;
        for (const auto& r : points) {
          low = std::min(low, r.x * nx + r.y * ny);
          high = std::max(high, r.x * nx + r.y * ny);
        }
        return std::pair{low, high};
      };
      const auto [a_low, a_high] = range(a);
      const auto [b_low, b_high] = range(b);
      // The normal is not normalised, so the tolerance is scaled by its length. That keeps it at
      // 1e-6 in page units, and boxes that merely touch count as apart.
      const double hair = 1e-6 * std::hypot(nx, ny);
      // If a gap shows along any edge normal, that edge separates the convex boxes, so they do not
      // overlap.
      if (a_high <= b_low + hair || b_high <= a_low + hair) return false;
    }
  }
  return true;
}

// Thirty long names on three widths, with every way of fitting them: no two drawn label boxes
// overlap.
TEST(LabelFit, ThirtyLongCategoryNamesReadCleanly) {
  std::vector<std::string> names;
  for (int i = 0; i < 30; ++i) names.push_back("Department of item " + std::to_string(i));
  for (TickLabelFit fit : {TickLabelFit::Wrap, TickLabelFit::Rotate, TickLabelFit::Auto}) {
    // The three widths run from crowded to roomy, so each fit mode is tested with and without
    // pressure.
    for (double inches : {4.0, 8.0, 14.0}) {
      Figure figure = *Figure::make(Theme::pigment(), inches, 4);
      ASSERT_TRUE(figure.add_axes_at({0, 0}, Scale::category(), Scale::linear()));
      AxesMut axes = *figure.axes_at_mut(0, 0);
      axes.xtick_label_fit(fit);
      std::vector<double> values(names.size(), 1.0);
      ASSERT_TRUE(axes.bar(share_names(names), share_floats(values), {}));
      std::vector<Panel> built =
          panels(figure, resolve::resolve_figure_marks(figure), testing::fonts());
      Result<FigurePlan> planned = plan(figure, built, testing::fonts(), "Figure.to_svg()");
      ASSERT_TRUE(planned) << planned.error().display();
      const std::vector<layout::Label>& labels = planned->panels[0].layout.x_tick_labels;
      ASSERT_FALSE(labels.empty());
      for (std::size_t i = 0; i < labels.size(); ++i) {
        // Every pair is checked, not just neighbours, because turned labels can reach past the
        // next one.
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
          EXPECT_FALSE(overlap(box_of(labels[i]), box_of(labels[j])))
              << static_cast<int>(fit) << " " << inches << ": " << labels[i].text << " / "
              << labels[j].text;
        }
      }
    }
  }
}

}  // namespace
}  // namespace lodra::pipeline
