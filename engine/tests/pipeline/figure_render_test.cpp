/*
 * Tests the render pipeline from a Figure to a scene and on to SVG and PNG. Most tests start from
 * line_figure, a single axes holding one labelled line. The checks cover SVG output that is
 * byte-for-byte repeatable in both text modes, and the order and clipping of the scene's top-level
 * groups. They also cover minor-tick geometry on log and inverted axes, read back from the
 * chrome's first stroke, and empty pages and a header with no room. The rest check that dpi is
 * range-checked before layout, that PNG output is valid at the dpi bounds, and the context and
 * kind of errors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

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
using testing::names;
using testing::numbers_at;

// A figure of width × height inches with one axes and a line.
Figure line_figure(double width = 4, double height = 3) {
  Figure figure = *Figure::make(Theme::pigment(), width, height);
  EXPECT_TRUE(figure.add_axes_at({0, 0}, Scale::linear(), Scale::linear()));
  // The label "trend" gives the line a legend entry, so its scene has a legend group.
  EXPECT_TRUE(figure.axes_at_mut(0, 0)->line(numbers_at({0, 1, 2, 3}), floats({1, 4, 2, 8}),
                                             {"trend", {}, {}, {}}));
  return figure;
}

TEST(FigureRender, SvgIsTheSameBytesEveryTime) {
  Figure figure = line_figure();
  for (SvgText mode : {SvgText::Outlines, SvgText::Editable}) {
    Result<std::string> first = to_svg(figure, mode);
    ASSERT_TRUE(first) << first.error().display();
    EXPECT_EQ(*first, *to_svg(figure, mode));
    // Either a bare <svg> root or one led by an XML declaration is accepted.
    EXPECT_TRUE(first->starts_with("<svg") || first->starts_with("<?xml"));
  }
}

TEST(FigureRender, ScenePaintsChromeMarksLegendThenBaseline) {
  Figure figure = line_figure(4, 3);
  // The last argument is the context string that errors from this call carry.
  Result<scene::Scene> page = figure_scene(figure, text::FontLibrary::global(), "Figure.to_svg()");
  ASSERT_TRUE(page) << page.error().display();
  // Scene sizes are in points at 72 per inch: 4 × 72 = 288 and 3 × 72 = 216.
  EXPECT_EQ(page->width, 288.0f);
  EXPECT_EQ(page->height, 216.0f);
  EXPECT_EQ(page->background, figure.theme().background);
  ASSERT_EQ(page->items.size(), 4u);
  // Top-level items come in the order chrome, marks, legend, baseline, so the marks are item 1.
  const auto& marks = std::get<scene::ItemGroup>(page->items[1].kind);
  EXPECT_TRUE(marks.clip.has_value());  // only the marks are clipped to the plot
  EXPECT_FALSE(std::get<scene::ItemGroup>(page->items[0].kind).clip.has_value());

  Figure empty_axes = *Figure::make(Theme::pigment(), 4, 3);
  ASSERT_TRUE(empty_axes.add_axes_at({0, 0}, Scale::linear(), Scale::linear()));
  Result<scene::Scene> bare =
      figure_scene(empty_axes, text::FontLibrary::global(), "Figure.to_svg()");
  ASSERT_TRUE(bare) << bare.error().display();
  // An axes with no marks has no legend entries either, so only two groups remain.
  EXPECT_EQ(bare->items.size(), 2u);  // chrome and baseline: no marks, no legend
}

// The chrome's first stroke, as segments from its move to its line.
std::vector<std::pair<scene::Point, scene::Point>> first_segments(const scene::Scene& page) {
  // This assumes the chrome's first item is a Stroke whose path alternates MoveTo and LineTo.
  // std::get throws on any other shape, which fails the test.
  const auto& chrome = std::get<scene::ItemGroup>(page.items[0].kind);
  const auto& stroke = std::get<scene::Stroke>(chrome.items.front().kind);
  std::vector<std::pair<scene::Point, scene::Point>> out;
  const auto& verbs = stroke.path.verbs();
  // Verbs are paired two at a time, and an odd verb left at the end is ignored.
  for (std::size_t i = 0; i + 1 < verbs.size(); i += 2) {
    out.emplace_back(std::get<scene::MoveTo>(verbs[i]).to, std::get<scene::LineTo>(verbs[i + 1]).to);
  }
  // The colour check confirms the first chrome stroke is the minor-tick stroke and not another
  // piece of chrome.
  EXPECT_EQ(stroke.stroke.color, Theme::pigment().minor_tick_color);
  return out;
}

// Short minor ticks hang 3 points out of the plot's bottom edge at 2..9 times each power of a
// log x axis, and out of its left edge between the y ticks 0, 2, 4 and 6 of an axis running from
// 10 at the bottom to 0 at the top.
TEST(FigureRender, MinorTicksOnALogAxisAndAnInvertedOne) {
  Figure figure = *Figure::make(Theme::pigment(), 4, 3);
  ASSERT_TRUE(figure.add_axes_at({0, 0}, Scale::log(*LogBase::make(10)), Scale::linear()));
  AxesMut axes = *figure.axes_at_mut(0, 0);
  ASSERT_TRUE(axes.line(numbers_at({1, 1000}), floats({1, 9}), {}));
  ASSERT_TRUE(axes.xlim(1, 1000));
  // limits_either_way accepts limits given high-to-low, so y runs from 10 at the bottom to 0 at
  // the top.
  ASSERT_TRUE(axes.limits_either_way(Side::Y, 10, 0));
  ASSERT_TRUE(axes.yticks({0, 2, 4, 6}));
  // The page is rendered once before minor ticks are on, so the two chrome item counts can be
  // compared.
  const Result<scene::Scene> plain = figure_scene(figure, text::FontLibrary::global(), "");
  ASSERT_TRUE(axes.minor_ticks(true, true));
  const Result<scene::Scene> page = figure_scene(figure, text::FontLibrary::global(), "");
  ASSERT_TRUE(page && plain);
  const auto& plain_chrome = std::get<scene::ItemGroup>(plain->items[0].kind).items;
  const auto& chrome = std::get<scene::ItemGroup>(page->items[0].kind).items;
  ASSERT_EQ(chrome.size(), plain_chrome.size() + 1);  // one stroke holds every minor tick

  // The plot: its sides from the baseline (at 0, the top), its height from the grid line at 6.
  const auto& baseline = std::get<scene::ItemGroup>(page->items.back().kind).items.front();
  const auto& across = std::get<scene::Stroke>(baseline.kind).path.verbs();
  const float left = std::get<scene::MoveTo>(across[0]).to.x;
  const float right = std::get<scene::LineTo>(across[1]).to.x;
  const float top = std::get<scene::MoveTo>(across[0]).to.y;
  const auto& at_six = std::get<scene::Stroke>(chrome[1].kind).path.verbs();
  // With 10 at the bottom and 0 at the top, the grid line at 6 sits 0.6 of the height below the
  // top, so dividing its offset by 0.6 gives the whole height. For example, an offset of 90 points
  // gives a height of 150.
  const float height = (std::get<scene::MoveTo>(at_six[0]).to.y - top) / 0.6f;
  const float bottom = top + height;

  std::vector<std::pair<scene::Point, scene::Point>> expected;
  // The minor y ticks fall halfway between the major ticks 0, 2, 4 and 6. The value 7 comes first
  // because the stroke lists them from the bottom up.
  for (double v : {7, 5, 3, 1}) {  // from the bottom up
    const auto y = static_cast<float>(top + v / 10 * height);
    expected.push_back({{left - 3, y}, {left, y}});
  }
  for (double decade : {1, 10, 100}) {
    for (int j = 2; j <= 9; ++j) {
      // A log x axis over 1..1000 spans three decades, so a value lies log10(value)/3 of the way
      // across. For example, 20 lies about 0.434 of the width from the left.
      const auto x = static_cast<float>(left + std::log10(j * decade) / 3 * (right - left));
      expected.push_back({{x, bottom}, {x, bottom + 3}});
    }
  }
  // The expected order is the y ticks first, then the x ticks decade by decade, and it must match
  // the stroke's order exactly.
  const auto drawn = first_segments(*page);
  ASSERT_EQ(drawn.size(), expected.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    // A tolerance of 0.01 points absorbs float rounding between the float scene and the double
    // arithmetic.
    EXPECT_NEAR(drawn[i].first.x, expected[i].first.x, 0.01) << i;
    EXPECT_NEAR(drawn[i].first.y, expected[i].first.y, 0.01) << i;
    EXPECT_NEAR(drawn[i].second.x, expected[i].second.x, 0.01) << i;
    EXPECT_NEAR(drawn[i].second.y, expected[i].second.y, 0.01) << i;
  }
}

TEST(FigureRender, FigureWithoutAxesIsAnEmptyPageUnlessItsHeaderLeavesNoRoom) {
  Figure figure = *Figure::make(Theme::pigment(), 2, 1);
  figure.title("Quarterly results");
  Result<scene::Scene> page = figure_scene(figure, text::FontLibrary::global(), "Figure.to_svg()");
  ASSERT_TRUE(page) << page.error().display();
  // A titled figure without axes gives one top-level item, and an untitled one gives none.
  EXPECT_EQ(page->items.size(), 1u);
  EXPECT_TRUE(figure_scene(*Figure::make(Theme::pigment(), 2, 1), text::FontLibrary::global(),
                           "Figure.to_svg()")
                  ->items.empty());

  // A figure 0.2 inches tall (14.4 points) leaves no room for the title, so rendering fails with a
  // Style error.
  Figure crowded = *Figure::make(Theme::pigment(), 2, 0.2);
  crowded.title("Quarterly results");
  Result<std::string> svg = to_svg(crowded, SvgText::Outlines);
  ASSERT_FALSE(svg);
  EXPECT_EQ(svg.error().kind, ErrorKind::Style);
  EXPECT_EQ(svg.error().context, "Figure.to_svg()");
}

TEST(FigureRender, DpiIsCheckedBeforeAnythingIsDrawn) {
  // Too small to lay out: only the dpi can fail first.
  Figure figure = line_figure(0.1, 0.1);
  // 9 and 2401 sit just outside the accepted range of 10 to 2400, and -1 checks a negative value.
  for (std::int64_t dpi : {9, 2401, -1}) {
    Result<std::vector<std::uint8_t>> png = to_png(figure, dpi);
    ASSERT_FALSE(png) << dpi;
    EXPECT_EQ(png.error().kind, ErrorKind::Style);
    EXPECT_EQ(png.error().parameter, "dpi");
    EXPECT_EQ(png.error().display(), "Figure.to_png(): dpi " + std::to_string(dpi) +
                                         " is out of range; use a value from 10 to 2400.");
  }
}

TEST(FigureRender, PngAtTheDpiBounds) {
  Figure figure = line_figure(1, 1);
  for (std::int64_t dpi : {10, 2400}) {
    Result<std::vector<std::uint8_t>> png = to_png(figure, dpi);
    ASSERT_TRUE(png) << png.error().display();
    // The eight-byte signature that opens every PNG file.
    const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png->begin()));
  }
}

TEST(FigureRender, ErrorsCarryTheRenderContextWithoutACellPrefix) {
  // A figure 0.3 inches wide is too narrow to lay out, so both outputs fail on the same problem.
  Figure tiny = line_figure(0.3, 3);
  Result<std::string> svg = to_svg(tiny, SvgText::Outlines);
  ASSERT_FALSE(svg);
  EXPECT_EQ(svg.error().kind, ErrorKind::Style);
  EXPECT_EQ(svg.error().context, "Figure.to_svg()");
  // Errors from a single axes name no panel, unlike grid errors, which begin with "row r, col c:".
  EXPECT_FALSE(svg.error().problem.starts_with("row "));
  Result<std::vector<std::uint8_t>> png = to_png(tiny, 72);
  ASSERT_FALSE(png);
  EXPECT_EQ(png.error().context, "Figure.to_png()");
  EXPECT_EQ(png.error().problem, svg.error().problem);

  // A reference line at a category no mark puts on the axis.
  Figure figure = *Figure::make(Theme::pigment(), 4, 3);
  ASSERT_TRUE(figure.add_axes_at({0, 0}, Scale::category(), Scale::linear()));
  AxesMut axes = *figure.axes_at_mut(0, 0);
  ASSERT_TRUE(axes.bar(names({"a", "b"}), floats({1, 2}), {}));
  // The vertical line is placed at category "z", but the bars put only "a" and "b" on the axis, so
  // rendering fails with a Data error.
  ASSERT_TRUE(axes.vline(std::string("z"), {}));
  Result<std::string> unknown = to_svg(figure, SvgText::Outlines);
  ASSERT_FALSE(unknown);
  EXPECT_EQ(unknown.error().kind, ErrorKind::Data);
  EXPECT_EQ(unknown.error().context, "Figure.to_svg()");
}

}  // namespace
}  // namespace lodra::pipeline
