/*
 * Draws small figures to scenes and checks where annotations land and when they are refused. For
 * each kind of axis, a scatter point is annotated, and the arrow tip and text centre are compared
 * with the drawn marker. The helpers index the scene's top-level items, taking item 1 as the group
 * holding the markers and item 2 as the annotation group when one is drawn. Other tests cover
 * clipping to the plot, notes hidden with their point, the Best legend avoiding notes, and errors
 * raised only when the figure is turned into SVG.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "layout/annotation_box.h"
#include "layout/text_styles.h"
#include "model/axes_mut.h"
#include "model/figure.h"
#include "model/model_data.h"
#include "pipeline/figure_output.h"
#include "pipeline/figure_scene.h"
#include "scene/scene.h"
#include "text/font_library.h"

namespace lodra::pipeline {
namespace {

using testing::floats;
using testing::names_at;
using testing::numbers_at;

constexpr double kDay = 86400e6;  // microseconds
// Whole days after the time axis zero, used as the first point on the time axis.
constexpr double kJan1 = 19723 * kDay;

// A figure whose one axes has the given scales and three points drawn as a scatter.
Figure scatter_figure(Scale x_scale, Scale y_scale, AxisData x, SharedFloats y) {
  // EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a function that returns a
  // value.
  Figure figure = *Figure::make(Theme::pigment(), 4, 3);
  EXPECT_TRUE(figure.add_axes_at({0, 0}, x_scale, y_scale));
  EXPECT_TRUE(figure.axes_at_mut(0, 0)->scatter(std::move(x), std::move(y), {}));
  return figure;
}

scene::Scene scene_of(const Figure& figure) {
  // The context string labels any error the scene build returns.
  Result<scene::Scene> page = figure_scene(figure, text::FontLibrary::global(), "Figure.to_svg()");
  EXPECT_TRUE(page) << page.error().display();
  // On failure an empty 1×1 scene is returned; the item lookups then throw and the test fails.
  return page ? *page : scene::Scene(1, 1, {});
}

const scene::ItemGroup& group_at(const scene::Scene& page, std::size_t index) {
  // std::get throws if the item is not a group, which fails the test rather than reading the wrong
  // kind.
  return std::get<scene::ItemGroup>(page.items.at(index).kind);
}

// The panel's items are its chrome, its marks, then (when drawn) its annotations.
const scene::Markers& markers_of(const scene::Scene& page) {
  return std::get<scene::Markers>(group_at(page, 1).items.at(0).kind);
}

const scene::Text& text_in(const scene::ItemGroup& notes) {
  // Returns the first text item in the group; a group without one throws.
  for (const scene::Item& item : notes.items) {
    if (const auto* text = std::get_if<scene::Text>(&item.kind)) return *text;
  }
  throw std::logic_error("no text");
}

// The tip of the arrow head: the first point of the last fill.
scene::Point arrow_tip(const scene::ItemGroup& notes) {
  // Relies on the arrow head being the group's last item, a Fill whose path starts with a MoveTo.
  const auto& head = std::get<scene::Fill>(notes.items.back().kind);
  return std::get<scene::MoveTo>(head.path.verbs().front()).to;
}

TEST(AnnotationRender, TextAndArrowMeetTheDataPointOnEveryKindOfAxis) {
  struct Case {
    const char* name;
    Scale x_scale, y_scale;
    AxisData x;
    SharedFloats y;
    AxisValue at_x;
    double at_y;
  };
  // Each case annotates the middle point, with at_x of the kind its axis takes: a number, a
  // category name or an instant.
  const std::vector<Case> cases{
      {"linear", Scale::linear(), Scale::linear(), numbers_at({0, 4, 10}), floats({1, 7, 3}), 4.0,
       7},
      {"log", Scale::log({10}), Scale::log({10}), numbers_at({1, 30, 1000}), floats({2, 500, 9}),
       30.0, 500},
      {"category", Scale::category(), Scale::linear(), names_at({"ant", "bee", "cat"}),
       floats({1, 7, 3}), "bee", 7},
      {"time", Scale::time(), Scale::linear(),
       numbers_at({kJan1, kJan1 + 10 * kDay, kJan1 + 30 * kDay}), floats({1, 7, 3}),
       kJan1 + 10 * kDay, 7},
  };
  const Theme theme = Theme::pigment();
  // The layout of the same text in the body style gives the ascent and descent used to find its
  // vertical centre.
  const text::TextLayout metrics =
      text::FontLibrary::global().layout("launch", layout::body_style(theme));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Figure figure = scatter_figure(c.x_scale, c.y_scale, c.x, c.y);
    // The offsets are -30 and -25; the expected scene y is the point's y plus 25, so a negative y
    // offset moves the text down the page.
    Annotation note{"launch", c.at_x, c.at_y, -30, -25};
    note.arrow = true;
    ASSERT_TRUE(figure.axes_at_mut(0, 0)->annotate(note));
    const scene::Scene page = scene_of(figure);
    // Index 1 is the annotated middle point of the three markers.
    const scene::Point point = markers_of(page).points.at(1);
    const scene::ItemGroup& notes = group_at(page, 2);

    const scene::Point tip = arrow_tip(notes);
    EXPECT_NEAR(tip.x, point.x, 1e-3);
    EXPECT_NEAR(tip.y, point.y, 1e-3);
    // Centred 30 points left of and 25 below the point.
    const scene::Text& text = text_in(notes);
    EXPECT_EQ(text.text, "launch");
    // The text origin is its left end, so adding half its width gives the horizontal centre.
    EXPECT_NEAR(text.origin.x + text.width / 2, point.x - 30, 1e-3);
    // The origin lies on the baseline, so adding half of descent minus ascent moves it to the
    // vertical middle of the text.
    EXPECT_NEAR(text.origin.y + (metrics.descent - metrics.ascent) / 2, point.y + 25, 1e-3);
  }
}

TEST(AnnotationRender, NotesAreClippedToThePlotAndHiddenWithTheirPoint) {
  Figure figure =
      scatter_figure(Scale::linear(), Scale::linear(), numbers_at({0, 5, 10}), floats({0, 5, 10}));
  // Item count with no notes, so the test can see the annotation group appear and disappear.
  const std::size_t bare_items = scene_of(figure).items.size();
  AxesMut axes = *figure.axes_at_mut(0, 0);
  // The note sits at the rightmost point with a 200 pt x offset, far past the plot's right edge.
  ASSERT_TRUE(axes.annotate({"a note far to the right of its point", 10.0, 5, 200}));
  scene::Scene page = scene_of(figure);
  // One annotation adds exactly one top-level item.
  ASSERT_EQ(page.items.size(), bare_items + 1);
  const scene::ItemGroup& notes = group_at(page, 2);
  ASSERT_TRUE(notes.clip);
  const scene::Rect plot = *group_at(page, 1).clip;  // a scatter's clip is the plot itself
  EXPECT_EQ(*notes.clip, plot);
  ASSERT_EQ(notes.items.size(), 2u);  // the backdrop, then the text
  const scene::Text& text = text_in(notes);
  // The text is moved back inside: its right edge plus the padding meets the plot's right edge.
  EXPECT_NEAR(text.origin.x + text.width + layout::kAnnotationPadding, plot.x + plot.width, 1e-3);

  // Limits of 0 to 9 leave out the point at x = 10, so its note's group is dropped and the item
  // count returns to the bare figure's.
  ASSERT_TRUE(axes.xlim(0, 9));  // the point leaves the plot: so does its note
  EXPECT_EQ(scene_of(figure).items.size(), bare_items);
}

TEST(AnnotationRender, LegendAtBestLeavesNotesUncovered) {
  const auto box_of = [](const scene::Item& backdrop) {
    // A backdrop is a Fill, and its path bounds give the box of the legend or note.
    return *std::get<scene::Fill>(backdrop.kind).path.bounds();
  };
  const auto overlap = [](scene::Bounds a, scene::Bounds b) {
    // Strict comparisons, so boxes that only touch along an edge do not count as overlapping.
    return a.min_x < b.max_x && b.min_x < a.max_x && a.min_y < b.max_y && b.min_y < a.max_y;
  };
  Figure figure = *Figure::make(Theme::pigment(), 4, 3);
  ASSERT_TRUE(figure.add_axes_at({0, 0}, Scale::linear(), Scale::linear()));
  AxesMut axes = *figure.axes_at_mut(0, 0);
  // The label "low" gives the legend an entry; the line stays at y 1 or below.
  ASSERT_TRUE(axes.line(numbers_at({0, 5, 10}), floats({0, 1, 0}), {"low", {}, {}, {}}));
  // With y up to 10 the top of the plot is empty, so Best has a free corner.
  ASSERT_TRUE(axes.ylim(0, 10));
  ASSERT_TRUE(axes.legend_at(LegendStyle::Header, LegendPosition::Best));
  // With no notes, group 2 is the legend, and its backdrop marks Best's first choice.
  const scene::Bounds free_corner = box_of(group_at(scene_of(figure), 2).items.front());

  // A note near the top-right corner of the data range, where the free corner was.
  ASSERT_TRUE(axes.annotate({"a note where the legend would go", 9.5, 9.5}));
  const scene::Scene page = scene_of(figure);
  // Once a note exists, group 2 is the annotations and the legend moves to group 3.
  const scene::Bounds note = box_of(group_at(page, 2).items.front());
  EXPECT_TRUE(overlap(note, free_corner));  // the note takes the legend's first choice
  // The legend must move off the note rather than cover it.
  EXPECT_FALSE(overlap(note, box_of(group_at(page, 3).items.front())));
}

TEST(AnnotationRender, TextLargerThanThePlotIsRefusedNamingTheAnnotation) {
  // A 1 × 2 grid on a narrow figure leaves each plot too small for the long note.
  Figure figure = *Figure::with_grid(Theme::pigment(), *Grid::make(1, 2), 2.5, 3);
  ASSERT_TRUE(figure.add_axes_at({0, 0}, Scale::linear(), Scale::linear()));
  ASSERT_TRUE(figure.add_axes_at({0, 1}, Scale::linear(), Scale::linear()));
  // annotate accepts the text; the size is only checked when the figure is drawn.
  ASSERT_TRUE(figure.axes_at_mut(0, 1)->annotate(
      {"a note far too long for a plot a little over half an inch wide", 0.5, 0.5}));
  // The failure surfaces from to_svg as a Style error.
  Result<std::string> svg = to_svg(figure, SvgText::Outlines);
  ASSERT_FALSE(svg);
  EXPECT_EQ(svg.error().kind, ErrorKind::Style);
  EXPECT_EQ(svg.error().hint, "shorten the annotation or widen the figure.");
  const std::string& problem = svg.error().problem;
  // The problem names the panel by row and column and cuts the text with an ellipsis; only the
  // start and a middle part are matched, since the widths depend on the font.
  EXPECT_TRUE(problem.starts_with(
      "row 0, col 1: the annotation \"a note far too long for a plot a littl… is "))
      << problem;
  EXPECT_NE(problem.find(" pt wide with its padding; the plot has "), std::string::npos);
}

TEST(AnnotationRender, CategoryNoMarkDrawsIsRefusedWhenDrawing) {
  Figure figure =
      scatter_figure(Scale::category(), Scale::linear(), names_at({"ant", "bee"}), floats({1, 2}));
  // annotate accepts "cat" although no mark has that category; the refusal comes only when
  // drawing.
  ASSERT_TRUE(figure.axes_at_mut(0, 0)->annotate({"gone", "cat", 1}));
  Result<std::string> svg = to_svg(figure, SvgText::Editable);
  ASSERT_FALSE(svg);
  EXPECT_EQ(svg.error().kind, ErrorKind::Data);
  // The refusal is a Data error that quotes the unknown name.
  EXPECT_EQ(svg.error().problem, "x is \"cat\"; no mark on this axes has that category.");
}

}  // namespace
}  // namespace lodra::pipeline
