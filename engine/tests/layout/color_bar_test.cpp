/*
 * Tests the colour bar in three parts: choosing ticks over a colour scale's limits, measuring the
 * space the bar reserves, and placing it. Each test builds a ColorScale, measures it into a
 * MeasuredColorBar with the global fonts, and places it as a vertical column or a horizontal row.
 * place_ticks then turns tick fractions along the strip into positions and labels. The legend
 * tests show that only the Bottom position moves the bar's reserve from the right side to below
 * the plot.
 */
#include "layout/color_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/legend_measure.h"
#include "layout/panel_bands.h"
#include "text/font_library.h"

namespace lodra::layout {
namespace {

const text::FontLibrary& fonts() { return text::FontLibrary::global(); }

// Dereferences make's result, so every scale built here must be valid. center, when given, makes a
// diverging scale.
ColorScale scale(double low, double high, std::optional<double> center = {},
                 ColorMapping mapping = ColorMapping::Linear) {
  return *ColorScale::make("test", {Palette::Tide, mapping, {low, high, center}}, {});
}

Figure figure() { return *Figure::make(Theme::pigment(), 6, 4); }

MeasuredColorBar measured(const ColorScale& colors, std::string title = "") {
  return MeasuredColorBar::measure(figure(), {colors, std::move(title)}, fonts());
}

// Positions are fractions of the limits. For 0.13 to 0.97 the span is 0.84, so the tick 0.25 sits
// at 0.12/0.84. Log ticks are spaced by exponent, which puts 10 at 1/3 between 1 and 1000. The
// centre of a diverging scale does not move the ticks.
TEST(ColorBarTicks, TheAxisSearchOverTheScaleLimitsWithAutomaticLabels) {
  struct Case {
    const char* why;
    ColorScale colors;
    std::vector<std::string> labels;
    std::vector<double> positions;
  };
  const std::vector<Case> cases = {
      {"linear", scale(-1, 1), {"−1.0", "−0.5", "0.0", "0.5", "1.0"}, {0, 0.25, 0.5, 0.75, 1}},
      {"log: powers of ten, evenly along the strip",
       scale(1, 1000, {}, ColorMapping::Log),
       {"1", "10", "100", "1000"},
       {0, 1.0 / 3, 2.0 / 3, 1}},
      {"diverging with its centre off the middle: ticks by value, not by colour",
       scale(-2, 6, 0.0),
       {"−2", "0", "2", "4", "6"},
       {0, 0.25, 0.5, 0.75, 1}},
      {"limits that are not nice: ticks inside them only",
       scale(0.13, 0.97),
       {"0.25", "0.50", "0.75"},
       {0.12 / 0.84, 0.37 / 0.84, 0.62 / 0.84}},
  };
  for (const Case& c : cases) {
    const resolve::FittedAxis fitted = color_ticks(c.colors, 5, scale::unjudged);
    std::vector<std::string> labels;
    for (const resolve::AxisTick& tick : fitted.ticks) labels.push_back(tick.label);
    EXPECT_EQ(labels, c.labels) << c.why;
    ASSERT_EQ(fitted.ticks.size(), c.positions.size()) << c.why;
    for (std::size_t i = 0; i < c.positions.size(); ++i) {
      EXPECT_NEAR(fitted.ticks[i].position, c.positions[i], 1e-12) << c.why;
    }
  }
}

// A single value, 3, is widened to a range on both sides of it, which gives at least two ticks.
TEST(ColorBarTicks, AScaleOfOneValueIsWidenedAsAnAxisWidensIt) {
  const ColorScale one = *ColorScale::make("test", {Palette::Dusk, ColorMapping::Linear, {}},
                                           std::vector<double>{3.0});
  const ContinuousScale domain = color_domain(one);
  EXPECT_LT(domain.low, 3.0);
  EXPECT_GT(domain.high, 3.0);
  EXPECT_GE(color_ticks(one, 5, scale::unjudged).ticks.size(), 2u);
}

TEST(ColorBarMeasure, AColumnReservesItsStripTicksAndWidestLabelOrItsTitle) {
  const MeasuredColorBar plain = measured(scale(-1, 1));
  const double label = measure(fonts(), "−0.25", plain.tick_style).width();  // of 9 ticks
  const double strip = plain.thickness + kColorBarTick + kColorBarLabelGap;
  // The strip is 1.2 times the tick font size thick.
  EXPECT_DOUBLE_EQ(plain.thickness, 1.2 * plain.tick_style.size);
  EXPECT_DOUBLE_EQ(plain.widest_label, label);
  // A column reserves the margin, the strip, the tick, the gap and the widest tick label.
  EXPECT_DOUBLE_EQ(plain.right_reserve(), kPanelMargin + strip + label);

  const MeasuredColorBar titled = measured(scale(-1, 1), "correlation of the two");
  ASSERT_TRUE(titled.title);
  // With a title wider than the labels, the reserve after the margin is the title's width alone,
  // and the row height grows with it.
  EXPECT_DOUBLE_EQ(titled.right_reserve(), kPanelMargin + titled.title->width());
  EXPECT_GT(titled.row_height(), plain.row_height());
}

TEST(ColorBarMeasure, TheLegendPositionPutsTheBarRightOrBelow) {
  Legend content;
  content.color_bar = ColorBar{scale(-1, 1), ""};
  MeasuredLegend legend = MeasuredLegend::measure(figure(), content, fonts());
  // Every position other than Bottom puts the bar to the right and reserves no space below.
  for (LegendPosition position : {LegendPosition::TopLeft, LegendPosition::TopRight,
                                  LegendPosition::Right, LegendPosition::Best}) {
    legend.position = position;
    EXPECT_DOUBLE_EQ(legend.right_reserve(), legend.color_bar->right_reserve());
    EXPECT_EQ(legend.bottom_reserve(0, 300), 0.0);
  }
  legend.position = LegendPosition::Bottom;
  EXPECT_EQ(legend.right_reserve(), 0.0);
  // With Bottom, nothing is reserved on the right, and the space below is the bar's row height
  // plus 8.
  EXPECT_DOUBLE_EQ(legend.bottom_reserve(0, 300), legend.color_bar->row_height() + 8);

  // Below legend rows, the bar starts 4 pt after them.
  content.keyed.push_back({"north", {}});
  legend = MeasuredLegend::measure(figure(), content, fonts());
  legend.position = LegendPosition::Bottom;
  const double rows = legend.row_within(0, 300).height();
  EXPECT_DOUBLE_EQ(legend.bar_row_top(0, 300, 50), 50 + rows + kRowGap);
  EXPECT_DOUBLE_EQ(legend.bottom_reserve(0, 300),
                   rows + kRowGap + legend.color_bar->row_height() + 8);
}

// The plot's right edge is 340 and its bottom is 220. The title starts at x 352, 12 points past
// the plot's right edge. The strip begins 4 points below the title's descent and runs down to the
// plot bottom.
TEST(ColorBarPlacement, AColumnRunsDownToThePlotBottomBelowItsTitle) {
  const MeasuredColorBar bar = measured(scale(0, 10), "count");
  const Rect plot{40, 20, 300, 200};
  PlacedColorBar column = column_bar(bar, plot, 30);
  const Label& title = *column.title;
  EXPECT_DOUBLE_EQ(title.x, 352);
  EXPECT_DOUBLE_EQ(title.y, 30 + title.ascent());
  const double strip_top = 30 + title.ascent() + title.descent() + 4;
  EXPECT_EQ(column.strip, (Rect{352, strip_top, bar.thickness, 220 - strip_top}));
  EXPECT_TRUE(column.vertical);

  place_ticks(column, bar, std::vector<resolve::AxisTick>{{"0", 0.0}, {"5", 0.5}, {"10", 1.0}},
              fonts());
  // A column maps fractions from the bottom up: fraction 0 is at 220 and fraction 1 at the strip's
  // top.
  EXPECT_EQ(column.ticks, (std::vector<double>{220, 220 - column.strip.height / 2, strip_top}));
  ASSERT_EQ(column.labels.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const Label& label = column.labels[i];
    EXPECT_DOUBLE_EQ(label.x, 352 + bar.thickness + kColorBarTick + kColorBarLabelGap);
    // The baseline is shifted by half of ascent minus descent, so each label is centred vertically
    // on its tick.
    EXPECT_DOUBLE_EQ(label.y, column.ticks[i] + (bar.tick_ascent - bar.tick_descent) / 2);
  }
}

// A row spans the plot from 40 to 340 at top 250, with fraction 0 at the left. Labels are centred
// on their ticks, and their baseline sits one tick ascent below the tick and the gap.
TEST(ColorBarPlacement, ARowSpansThePlotWithLabelsCentredBelowTheirTicks) {
  const MeasuredColorBar bar = measured(scale(0, 10));
  const Rect plot{40, 20, 300, 200};
  PlacedColorBar row = row_bar(bar, plot, 250);
  EXPECT_FALSE(row.title);
  EXPECT_EQ(row.strip, (Rect{40, 250, 300, bar.thickness}));
  EXPECT_FALSE(row.vertical);

  place_ticks(row, bar, std::vector<resolve::AxisTick>{{"0", 0.0}, {"10", 1.0}}, fonts());
  EXPECT_EQ(row.ticks, (std::vector<double>{40, 340}));
  const double baseline = 250 + bar.thickness + kColorBarTick + kColorBarLabelGap + bar.tick_ascent;
  for (std::size_t i = 0; i < 2; ++i) {
    const Label& label = row.labels[i];
    EXPECT_DOUBLE_EQ(label.x + label.width() / 2, row.ticks[i]);
    EXPECT_DOUBLE_EQ(label.y, baseline);
  }
}

}  // namespace
}  // namespace lodra::layout
