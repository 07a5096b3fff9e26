/*
 * Checks that resolving a figure's marks gives series colours by label across every panel, wraps
 * palette indexes and applies opacity, keeps sizes within bounds, and derives box, violin, stack,
 * histogram and bubble data. Each case builds a small grid figure through the testing helpers,
 * resolves it with resolve_figure_marks and reads the result back. The result is indexed by panel
 * and then by mark, in the order the marks were added. series_colors flattens that result, so each
 * list of expected colours follows the order in which the build code adds series.
 */
#include "resolve/mark_resolution.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "model/model_data.h"
#include "resolve/figures.h"

namespace lodra::resolve {
namespace {

using testing::at;
using testing::floats;
using testing::grid_figure;
using testing::names;
using testing::numbers_at;

// Stands for a missing value: a NaN is dropped from box stats, from histogram input and from
// bubble points.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The five entries differ only in red, so each expected colour in the cases below names a single
// palette index.
const std::vector<Rgba> kPalette = {
    {10, 0, 0, 255}, {20, 0, 0, 255}, {30, 0, 0, 255}, {40, 0, 0, 255}, {50, 0, 0, 255}};

// Dereferences the result of with_palette, so a rejected palette ends the test instead of leaving
// a default palette in place.
Theme five_colors() { return *Theme::pigment().with_palette(kPalette); }

// The last two style fields are left at their defaults; the fourth is the width setting, as the
// size test shows by passing a SizeSpec there.
LineStyle line_style(const char* label, ColorSpec color = {}) { return {label, color, {}, {}}; }
FilledStyle filled(const char* label, ColorSpec color = {}) { return {label, color}; }

// Every line has the same two points at x 1 and 2, so only the style can change the resolved
// colour; callers may assert on the Status or ignore it.
Status line(Figure& figure, std::int64_t row, std::int64_t col, LineStyle style) {
  return at(figure, row, col).line(numbers_at({1, 2}), floats({1, 2}), std::move(style));
}

// The colour of every series of every resolved mark, panel by panel.
std::vector<Rgba> series_colors(const Figure& figure) {
  std::vector<Rgba> out;
  for (const auto& panel : resolve_figure_marks(figure)) {
    for (const ResolvedMark& mark : panel) {
      std::visit(
          [&](const auto& m) {
            // The requires checks pick a branch by the members a mark kind has: a single colour
            // first, then a series list, then distributions; a kind with none of these adds no
            // colour.
            if constexpr (requires { m.color; }) {
              out.push_back(m.color);
            } else if constexpr (requires { m.series; }) {
              for (const ResolvedSeries& s : m.series) out.push_back(s.color);
            } else if constexpr (requires { m.distributions; }) {
              for (const auto& d : m.distributions) out.push_back(d.color);
            }  // heatmaps colour by value
          },
          mark.kind);
    }
  }
  return out;
}

// The cases trace the label map. In the second case A, B and C take 0 to 2. The two unlabelled
// lines in the middle panel take 3 and 4, and the one in the last panel starts again at 3. In the
// fourth case the exact and explicit colours register no label, so the later automatic A and B
// still get p0 and p1. In the last case T from the stacked bar is reused by the box plot, and U
// takes p2.
TEST(MarkResolution, SeriesColorsFollowLabelsAcrossTheFigure) {
  const Rgba p0 = kPalette[0], p1 = kPalette[1], p2 = kPalette[2], p3 = kPalette[3],
             p4 = kPalette[4];
  // An exact colour outside the palette, so a match can only come from the explicit setting.
  const Rgba orange{0xE8, 0x85, 0x3D, 255};
  // An explicit palette entry: it resolves to p2 without putting B in the label map.
  const ColorSpec entry2 = *ColorSpec::palette(2, {});
  struct Case {
    const char* why;
    // Each build closure receives a fresh, empty 1 × 3 figure.
    std::function<void(Figure&)> build;  // on a 1 × 3 grid
    std::vector<Rgba> colors;
    // Linear by default; the grouped case needs a category scale because its x values are names.
    Scale x_scale = Scale::linear();
  } cases[] = {
      {"A and B in opposite orders in two panels",
       [](Figure& f) {
         line(f, 0, 0, line_style("A"));
         line(f, 0, 0, line_style("B"));
         line(f, 0, 1, line_style("B"));
         line(f, 0, 1, line_style("A"));
       },
       {p0, p1, p1, p0}},
      {"unlabelled series count on from the labels, per panel",
       [](Figure& f) {
         for (const char* label : {"A", "B", "C"}) line(f, 0, 0, line_style(label));
         line(f, 0, 1, line_style(""));
         line(f, 0, 1, line_style(""));
         line(f, 0, 2, line_style(""));
       },
       {p0, p1, p2, p3, p4, p3}},
      {"a bar shares the colour of an earlier line; a band's new label takes the next index",
       [](Figure& f) {
         line(f, 0, 0, line_style("A"));
         ASSERT_TRUE(at(f, 0, 1).band(floats({1}), floats({0}), floats({1}), filled("new")));
         ASSERT_TRUE(at(f, 0, 2).hist(floats({1, 2}), 2, filled("A")));
       },
       {p0, p1, p0}},
      {"exact colours and palette entries stay out of the label map",
       [&](Figure& f) {
         line(f, 0, 0, line_style("A", ColorSpec::exact(orange)));
         line(f, 0, 0, line_style("B", entry2));
         line(f, 0, 0, line_style("A"));
         line(f, 0, 0, line_style("B"));
       },
       {orange, p2, p0, p1}},
      {"grouped series and distributions take part in order",
       [](Figure& f) {
         ASSERT_TRUE(at(f, 0, 0).stacked_bar(
             names({"x"}), {{"S", floats({1}), {}}, {"T", floats({2}), {}}}));
         ASSERT_TRUE(at(f, 0, 1).grouped_box_plot(
             names({"x"}), {{"T", {floats({1})}, {}}, {"U", {floats({1})}, {}}}));
       },
       {p0, p1, p1, p2},
       Scale::category()},
  };
  for (const Case& c : cases) {
    // A new figure for each case, so label-to-colour assignments never carry over from one case to
    // the next.
    Figure figure = grid_figure({.rows = 1, .cols = 3, .x_scale = c.x_scale}, five_colors());
    c.build(figure);
    EXPECT_EQ(series_colors(figure), c.colors) << c.why;
  }
}

// Palette indexes wrap modulo the palette size: 2 mod 2 is 0 and 5 mod 2 is 1. Opacity 0.5 gives
// 0.5 × 255 = 127.5, which rounds to 128. With an empty palette, opacity 0.2 gives 51 on a fixed
// grey.
TEST(MarkResolution, PaletteIndexesWrapAndCarryTheOpacity) {
  Theme two = *Theme::pigment().with_palette({kPalette[0], kPalette[1]});
  Theme none = Theme::pigment();
  // The palette is emptied on the theme itself to build the no-palette case.
  none.palette.clear();
  struct Case {
    const char* why;
    Theme theme;
    ColorSpec color;
    Rgba expected;
  } cases[] = {
      {"index 2 of two colours", two, *ColorSpec::palette(2, {}), kPalette[0]},
      {"index 5 of two colours", two, *ColorSpec::palette(5, {}), kPalette[1]},
      {"half opacity rounds up", two, ColorSpec::automatic(*Alpha::make(0.5)),
       {10, 0, 0, 128}},
      {"no palette", none, ColorSpec::automatic(*Alpha::make(0.2)), {0x1A, 0x1A, 0x1A, 51}},
  };
  for (const Case& c : cases) {
    Figure figure = grid_figure({}, c.theme);
    // An unlabelled line, so only the colour spec and the theme decide the result.
    ASSERT_TRUE(line(figure, 0, 0, line_style("", c.color)));
    EXPECT_EQ(series_colors(figure), std::vector<Rgba>{c.expected}) << c.why;
  }
}

// The second argument to resolved_size is the theme value, 2. Auto gives 2, times 1.5 gives 3 and
// points 7 gives 7. Zero, negative, NaN and infinite settings give 0, and huge settings clamp to
// 10000 whether they are in points or a multiple.
TEST(MarkResolution, SizesComeFromTheSettingOrTheThemeWithinBounds) {
  using Kind = SizeSpec::Kind;
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    SizeSpec spec;
    float expected;
  } cases[] = {
      {{Kind::Auto, 0}, 2.0f},       {{Kind::Times, 1.5}, 3.0f},  {{Kind::Points, 7}, 7.0f},
      {{Kind::Times, 0}, 0.0f},      {{Kind::Points, -1}, 0.0f},  {{Kind::Points, kNaN}, 0.0f},
      {{Kind::Points, kInf}, 0.0f},  {{Kind::Points, 1e6}, 10000.0f},
      {{Kind::Times, 1e300}, 10000.0f},
  };
  for (const Case& c : cases) {
    // Streams the spec value so that a failure names its case.
    EXPECT_EQ(resolved_size(c.spec, 2.0f), c.expected) << c.spec.value;
  }

  Figure figure = grid_figure({});
  AxesMut axes = at(figure, 0, 0);
  // Width set to twice the theme's line width; the scatter has an empty style and should get the
  // theme's marker size.
  ASSERT_TRUE(axes.line(numbers_at({1}), floats({1}), {"", {}, {}, *SizeSpec::times(2)}));
  ASSERT_TRUE(axes.scatter(numbers_at({1}), floats({1}), {}));
  auto marks = resolve_figure_marks(figure);
  EXPECT_EQ(std::get<Line>(marks[0][0].kind).width, 2 * figure.theme().line_width);
  EXPECT_EQ(std::get<Scatter>(marks[0][1].kind).size, figure.theme().marker_size);
}

// The left panel gets four marks in a known order and the right panel gets none. The result still
// holds an empty list for the right panel, so its size is 2.
TEST(MarkResolution, DerivedDataAndSharedLists) {
  Figure figure = grid_figure({.rows = 1, .cols = 2, .x_scale = Scale::category()});
  AxesMut left = at(figure, 0, 0);
  SharedFloats samples = floats({1, 2, 3, 4, 100});
  // The second category is all NaN, so its stats are absent while the first category's are
  // present. In the first category 100 lies beyond the whiskers and is the only outlier.
  ASSERT_TRUE(left.box_plot(names({"a", "b"}), {samples, floats({kNaN})}, {}));
  ASSERT_TRUE(left.violin(names({"a"}), {floats({1, 2})}, {}));
  // The −2 stacks down from zero instead of onto the 3, so the stack ends are 3 and −2 rather than
  // 3 and 1.
  ASSERT_TRUE(left.stacked_bar(names({"a"}), {{"", floats({3}), {}}, {"", floats({-2}), {}}}));
  // x is given as names because the panel's x scale is categorical.
  ASSERT_TRUE(left.line(testing::names_at({"a"}), floats({1}), {}));

  auto marks = resolve_figure_marks(figure);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_TRUE(marks[1].empty());

  const auto& box = std::get<BoxPlot>(marks[0][0].kind);
  ASSERT_EQ(box.distributions.size(), 1u);
  ASSERT_EQ(box.distributions[0].stats.size(), 2u);
  ASSERT_TRUE(box.distributions[0].stats[0]);
  EXPECT_EQ(box.distributions[0].stats[0]->outliers, std::vector<double>{100});
  EXPECT_FALSE(box.distributions[0].stats[1]);
  EXPECT_EQ(box.outline_width, figure.theme().line_width);

  const auto& violin = std::get<Violin>(marks[0][1].kind);
  EXPECT_EQ(violin.distributions[0].stats[0]->density.size(), kViolinPoints);

  const auto& stacked = std::get<StackedBar>(marks[0][2].kind);
  EXPECT_EQ(stacked.stacks.ends(), (std::vector<double>{3, -2}));

  // The resolved line holds the list the model stores.
  const auto& model_line = std::get<LineMark>(figure.axes()[0].marks[3]);
  // Compares pointers: the resolved line must hold the same y list the model stores, not a copy of
  // it.
  EXPECT_EQ(std::get<Line>(marks[0][3].kind).data.y.get(), model_line.series.y.get());
}

TEST(MarkResolution, HistogramsAndTheBubbleSizeReference) {
  Figure figure = grid_figure({.rows = 1, .cols = 2});
  AxesMut left = at(figure, 0, 0);
  // Four bins over 0 to 4: the top value 4 falls into the last bin, which gives counts 1, 1, 1, 2.
  ASSERT_TRUE(left.hist(floats({0, 1, 2, 3, 4}), 4, {}));
  // Input with no finite value resolves to no histogram rather than an empty one.
  ASSERT_TRUE(left.hist(floats({kNaN}), 3, {}));
  // Only points with both coordinates count toward the reference: the 500 is left out.
  ASSERT_TRUE(left.bubbles(floats({1, kNaN}), floats({1, 1}), floats({40, 500}), "", {}, {}));
  // The size reference is the largest counted size in the whole panel: 40 and 90 give 90 for both
  // bubble marks. The right panel is separate and has only 7.
  ASSERT_TRUE(left.bubbles(floats({1}), floats({1}), floats({90}), "", {}, {}));
  ASSERT_TRUE(at(figure, 0, 1).bubbles(floats({1}), floats({1}), floats({7}), "", {}, {}));

  auto marks = resolve_figure_marks(figure);
  const auto& hist = std::get<Hist>(marks[0][0].kind);
  ASSERT_TRUE(hist.histogram);
  EXPECT_EQ(hist.histogram->counts, (std::vector<std::uint64_t>{1, 1, 1, 2}));
  EXPECT_FALSE(std::get<Hist>(marks[0][1].kind).histogram);
  // Counts made elsewhere are drawn as given.
  Figure counted = grid_figure({.rows = 1, .cols = 1});
  const std::vector<double> counts = {1, 1, 1, 2};
  // Given counts over 0 to 4 must resolve to the same counts and edges as those computed from the
  // raw values.
  ASSERT_TRUE(at(counted, 0, 0).hist_counts(counts, 0, 4, {}));
  auto counted_marks = resolve_figure_marks(counted);
  const auto& given = std::get<Hist>(counted_marks[0][0].kind);
  ASSERT_TRUE(given.histogram);
  EXPECT_EQ(given.histogram->counts, hist.histogram->counts);
  EXPECT_EQ(given.histogram->low, hist.histogram->low);
  EXPECT_EQ(given.histogram->high, hist.histogram->high);
  EXPECT_EQ(std::get<Bubbles>(marks[0][2].kind).size_reference, 90);
  EXPECT_EQ(std::get<Bubbles>(marks[0][3].kind).size_reference, 90);
  EXPECT_EQ(std::get<Bubbles>(marks[1][0].kind).size_reference, 7);
  // Bubbles with no size setting take the theme's marker size.
  EXPECT_EQ(std::get<Bubbles>(marks[1][0].kind).marker_size, figure.theme().marker_size);
}

}  // namespace
}  // namespace lodra::resolve
