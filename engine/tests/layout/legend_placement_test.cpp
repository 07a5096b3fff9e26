/*
 * Tests the choice of an inside-the-plot position for a legend set to Best. `best_legend` scores
 * candidate boxes of the legend's size against the geometry that each mark draws, and returns the
 * box it chose together with entries stacked one per row. `best_legend_fits` says whether such a
 * box fits in a plot at all. The helpers rebuild the expected box size and the candidate boxes in
 * the order the code tries them, so each case can name the box it expects.
 */
#include "layout/legend_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "layout/geometry.h"
#include "layout/panel_fixture.h"
#include "scene/path_text.h"

namespace lodra::layout {
namespace {

constexpr Rgba kInk{10, 20, 30, 255};
// All placement cases use this 300 × 200 plot area starting at (40, 20).
const Rect kPlot{40, 20, 300, 200};

// The box of a legend laid one entry per row, with its 6 pt padding.
struct BoxSize {
  double width = 0;
  double height = 0;
};

BoxSize box_size(const MeasuredLegend& legend) {
  // A right edge of 0 leaves no room on a row, so every entry gets its own row, as a Best legend
  // is laid out.
  const LegendRow column = legend.row_within(0, 0);
  double widest = 0;
  for (const RowEntry& entry : column.entries) widest = std::max(widest, entry.width);
  // Adds 6 pt of padding on each side of the widest entry and of the stacked rows.
  return {widest + 12, column.height() + 12};
}

// What one mark drawing `items` covers.
std::optional<Geometry> mark_with(std::vector<scene::Item> items) {
  // Geometry is taken within the plot area, so the same rectangle bounds both data and candidates.
  return Geometry::of(kPlot, items);
}

scene::Item dots(std::vector<scene::Point> points) {
  // A small square marker path is drawn at each point, so a point marks only a tiny area around
  // it.
  return {scene::Markers{scene::testing::path_of("M-1 -1 L1 -1 L1 1 Z"), std::move(points),
                         std::nullopt, kInk}};
}

scene::Item fill(const std::string& path) {
  return {scene::Fill{scene::testing::path_of(path), kInk, true}};
}

std::string rectangle(const Rect& r) {
  // Builds a closed path along the rectangle's four corners, with a trailing space so several
  // rectangles can be joined into one path.
  return "M" + std::to_string(r.left) + " " + std::to_string(r.top) + " L" +
         std::to_string(r.right()) + " " + std::to_string(r.top) + " L" +
         std::to_string(r.right()) + " " + std::to_string(r.bottom()) + " L" +
         std::to_string(r.left) + " " + std::to_string(r.bottom()) + " Z ";
}

struct Boxes {
  Rect top_right, top_left, bottom_right, bottom_left, top_centre, right_middle, bottom_centre,
      left_middle;
};

Boxes candidates(const BoxSize& box) {
  // Candidate boxes sit 6 pt inside the plot's edges, or are centred along one axis.
  const double left = kPlot.left + 6, centre = kPlot.left + (kPlot.width - box.width) / 2,
               right = kPlot.right() - 6 - box.width;
  const double top = kPlot.top + 6, middle = kPlot.top + (kPlot.height - box.height) / 2,
               bottom = kPlot.bottom() - 6 - box.height;
  auto at = [&](double x, double y) { return Rect{x, y, box.width, box.height}; };
  // The order here is the order of preference that ties resolve to: four corners, then top centre,
  // right middle, bottom centre and left middle.
  return {at(right, top),    at(left, top),    at(right, bottom),  at(left, bottom),
          at(centre, top),   at(right, middle), at(centre, bottom), at(left, middle)};
}

// Near each corner of the plot, inside the corner's candidate box.
constexpr scene::Point kTopRight{330, 30}, kTopLeft{50, 30}, kBottomRight{330, 210},
    kBottomLeft{50, 210};

TEST(LegendPlacement, TheBoxGoesWhereItHidesTheLeastData) {
  testing::Panel panel;
  panel.keyed_legend(LegendPosition::Best, {"Revenue", "Costs"});
  const BoxSize size = box_size(panel.legend);
  const Boxes box = candidates(size);
  struct Case {
    const char* why;
    std::vector<std::optional<Geometry>> marks;
    Rect expected;
  } cases[] = {
      {"no data: the first candidate", {}, box.top_right},
      {"marks that draw nothing", {mark_with({}), mark_with({})}, box.top_right},
      {"data in the top-right corner", {mark_with({dots({kTopRight})})}, box.top_left},
      {"data in the top-left corner", {mark_with({dots({kTopLeft})})}, box.top_right},
      {"data along the top, over two marks",
       {mark_with({dots({kTopRight})}), mark_with({dots({kTopLeft})})}, box.bottom_right},
      {"three corners taken", {mark_with({dots({kTopRight, kTopLeft, kBottomRight})})},
       box.bottom_left},
      {"every corner taken",
       {mark_with({dots({kTopRight, kTopLeft, kBottomRight, kBottomLeft})})}, box.top_centre},
      {"data everywhere but where the left-middle box goes",
       {mark_with({fill(rectangle(kPlot) + rectangle(box.left_middle))})}, box.left_middle},
      {"fewer points under a corner beat more",
       {mark_with({dots({kTopRight, kTopRight, kTopLeft, kBottomRight, kBottomRight,
                         kBottomLeft, kBottomLeft, {190, 30}, {330, 120}, {190, 210},
                         {50, 120}})})},
       box.top_left},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const BestLegend placed = best_legend(panel.legend, kPlot, c.marks);
    EXPECT_EQ(placed.backdrop, c.expected);
  }
}

TEST(LegendPlacement, EqualScoresKeepTheEarlierCandidate) {
  testing::Panel panel;
  panel.keyed_legend(LegendPosition::Best, {"Revenue"});
  const Boxes box = candidates(box_size(panel.legend));
  // Data under every candidate alike, and a little more under the top-right one only.
  const std::vector<std::optional<Geometry>> even = {mark_with({fill(rectangle(kPlot))})};
  const std::vector<std::optional<Geometry>> heavier_top_right = {
      mark_with({fill(rectangle(kPlot))}), mark_with({dots({kTopRight})})};
  EXPECT_EQ(best_legend(panel.legend, kPlot, even).backdrop, box.top_right);
  // The extra dot breaks the tie against top right, so the next candidate, top left, wins.
  EXPECT_EQ(best_legend(panel.legend, kPlot, heavier_top_right).backdrop, box.top_left);
}

TEST(LegendPlacement, EntriesStandOnePerRowInsideTheBox) {
  testing::Panel panel;
  panel.keyed_legend(LegendPosition::Best, {"Revenue", "Costs", "Margin"});
  const BestLegend placed = best_legend(panel.legend, kPlot, {});
  const double row = panel.legend.row->row_height;
  ASSERT_EQ(placed.rows.size(), 3u);
  for (std::size_t i = 0; i < placed.rows.size(); ++i) {
    // Entries start 6 pt in from the box's left edge.
    EXPECT_DOUBLE_EQ(placed.rows[i].x, placed.backdrop.left + 6);
    // Each earlier row adds its height plus the 4 pt gap between rows.
    const double above = static_cast<double>(i) * (row + 4);
    EXPECT_DOUBLE_EQ(placed.rows[i].y, placed.backdrop.top + 6 + above);
  }
  EXPECT_DOUBLE_EQ(placed.backdrop.height, 3 * row + 2 * 4 + 12);
}

TEST(LegendPlacement, TheBoxFitsWithItsInsetWithinTheTolerance) {
  testing::Panel panel;
  panel.keyed_legend(LegendPosition::Best, {"Revenue", "Costs"});
  const BoxSize box = box_size(panel.legend);
  // The box needs its 6 pt inset on each side of the plot, 12 pt in all on each axis.
  const double width = box.width + 12, height = box.height + 12;  // the inset on both sides
  struct Case {
    const char* why;
    double plot_width, plot_height;
    bool fits;
  } cases[] = {
      {"exactly", width, height, true},
      {"within the tolerance", width - 1e-7, height - 1e-7, true},
      {"too narrow", width - 1e-5, height, false},
      {"too short", width, height - 1e-5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(best_legend_fits(panel.legend, {10, 10, c.plot_width, c.plot_height}), c.fits);
  }
}

}  // namespace
}  // namespace lodra::layout
