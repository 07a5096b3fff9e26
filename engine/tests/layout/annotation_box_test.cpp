#include "layout/annotation_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "test_support.h"

namespace lodra::layout {
namespace {

using testing::expect_error;

const Rect kPlot{100, 50, 200, 100};  // right 300, bottom 150
const geometry::PlotPoint kPoint{200, 100};

// A text 40 points wide, 8 above and 2 below its baseline: a box of 46 × 16 with the padding.
Label text_of(double width = 40) {
  return {"note", text::TextLayout{{}, static_cast<float>(width), 8, 2}, {}};
}

Annotation at(TextAnchor anchor, double dx = 0, double dy = 0, bool arrow = false) {
  Annotation note{"note", 0.0, 0};
  note.anchor = anchor;
  note.dx = dx;
  note.dy = dy;
  note.arrow = arrow;
  return note;
}

TEST(AnnotationBox, AnchorAndOffsetPlaceTheBoxAndItsText) {
  struct Case {
    TextAnchor anchor;
    double dx, dy;
    double left, top;  // of the box
  };
  // The moved position is (200 + dx, 100 - dy); the box is 46 wide and 16 tall.
  const std::vector<Case> cases{
      {TextAnchor::Center, 0, 0, 177, 92},        {TextAnchor::Left, 10, 0, 210, 92},
      {TextAnchor::Right, -10, 0, 144, 92},       {TextAnchor::Top, 0, -20, 177, 120},
      {TextAnchor::Bottom, 0, 20, 177, 64},       {TextAnchor::TopLeft, 5, 5, 205, 95},
      {TextAnchor::TopRight, 5, 5, 159, 95},      {TextAnchor::BottomLeft, -5, -5, 195, 89},
      {TextAnchor::BottomRight, -5, -5, 149, 89},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    PlacedAnnotation placed = place_annotation(text_of(), at(c.anchor, c.dx, c.dy), kPoint, kPlot);
    EXPECT_EQ(placed.box, (Rect{c.left, c.top, 46, 16}));
    EXPECT_EQ(placed.label.x, c.left + kAnnotationPadding);
    EXPECT_EQ(placed.label.y, c.top + kAnnotationPadding + 8);  // the baseline
    EXPECT_FALSE(placed.arrow_start);
  }
}

TEST(AnnotationBox, BoxIsMovedTheLeastThatKeepsItInsideThePlot) {
  struct Case {
    geometry::PlotPoint point;
    double dx, dy;
    double left, top;
  };
  const std::vector<Case> cases{
      {{295, 100}, 0, 0, 254, 92},    // past the right edge: flush with it
      {{100, 100}, -30, 0, 100, 92},  // past the left edge
      {{200, 50}, 0, 30, 177, 50},    // above the top
      {{200, 150}, 0, -3, 177, 134},  // below the bottom
      {{299, 149}, 40, -40, 254, 134},
  };
  for (const Case& c : cases) {
    PlacedAnnotation placed =
        place_annotation(text_of(), at(TextAnchor::Center, c.dx, c.dy), c.point, kPlot);
    EXPECT_EQ(placed.box, (Rect{c.left, c.top, 46, 16})) << c.point.x << " " << c.point.y;
  }
}

TEST(AnnotationBox, ArrowStartsAGapBeyondTheBoxOnTheLineToThePoint) {
  // Straight below: the box's bottom edge is at 100 - 30 + 8 = 78, the start 2 points lower.
  PlacedAnnotation below =
      place_annotation(text_of(), at(TextAnchor::Center, 0, 30, true), kPoint, kPlot);
  ASSERT_TRUE(below.arrow_start);
  EXPECT_DOUBLE_EQ(below.arrow_start->x, 200);
  EXPECT_DOUBLE_EQ(below.arrow_start->y, 78 + kArrowGap);

  // Slanted: the line from the box's centre (260, 60) to the point leaves the box through its
  // bottom edge at (248, 68); the start lies a gap further along it.
  PlacedAnnotation slanted =
      place_annotation(text_of(), at(TextAnchor::Center, 60, 40, true), kPoint, kPlot);
  ASSERT_TRUE(slanted.arrow_start);
  const geometry::PlotPoint start = *slanted.arrow_start;
  EXPECT_NEAR((start.x - 260) * 40 + (start.y - 60) * 60, 0, 1e-9);  // on the line
  EXPECT_NEAR(std::hypot(start.x - 248, start.y - 68), kArrowGap, 1e-9);

  // A point inside the box, or just outside it, leaves no room for an arrow.
  EXPECT_FALSE(
      place_annotation(text_of(), at(TextAnchor::Center, 0, 5, true), kPoint, kPlot).arrow_start);
  EXPECT_FALSE(
      place_annotation(text_of(), at(TextAnchor::Center, 0, 11, true), kPoint, kPlot).arrow_start);
}

TEST(AnnotationBox, TextLargerThanThePlotIsAStyleError) {
  const std::vector<Label> fitting{text_of(194)};  // a box exactly as wide as the plot
  EXPECT_TRUE(check_annotations_fit("Figure.to_svg()", fitting, kPlot));
  const std::vector<Label> wide{text_of(40), text_of(194.5)};
  expect_error(
      check_annotations_fit("Figure.to_svg()", wide, kPlot),
      {ErrorKind::Style, "Figure.to_svg()", "", "shorten the annotation or widen the figure.",
       "the annotation \"note\" is 201 pt wide with its padding; the plot has 200 pt."});
  const Rect flat{100, 50, 200, 15.5};
  expect_error(check_annotations_fit("Figure.to_png()", std::vector<Label>{text_of()}, flat),
               {ErrorKind::Style, "Figure.to_png()", "", "make the figure taller.",
                "the annotation \"note\" is 16 pt tall with its padding; the plot has 15 pt."});
}

}  // namespace
}  // namespace lodra::layout
