/*
 * Tests that the tick labels placed on a colour bar grow in number as the strip gets longer, never
 * touch one another, and stay within the width the legend measured for a column. The helper builds
 * a 0..1000 linear colour scale and measures the legend. It then places the bar beside a plot as a
 * column or a row, and only after that calls place_color_bar_ticks on the layout. So measuring
 * comes first, placing the bar second, and choosing ticks last.
 */
#include "pipeline/color_bar_ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace lodra::pipeline {
namespace {

const text::FontLibrary& fonts() { return text::FontLibrary::global(); }

struct Placed {
  layout::PlacedColorBar bar;
  layout::MeasuredLegend legend;
};

// The colour bar of a 0..1000 scale placed along a plot `length` points long, then given ticks.
Placed placed(const Figure& figure, bool vertical, double length) {
  layout::Legend content;
  const ColorScale colors =
      *ColorScale::make("test", {Palette::Dusk, ColorMapping::Linear, {0.0, 1000.0, {}}}, {});
  content.color_bar = layout::ColorBar{colors, ""};
  // The measured legend is kept in the result because the column test checks each label against
  // its widest_label.
  Placed out{{}, layout::MeasuredLegend::measure(figure, content, fonts())};
  const layout::MeasuredColorBar& measured = *out.legend.color_bar;
  // The plot's side along the bar is `length`, and its other side is fixed at 100 points.
  const layout::Rect plot{0, 0, vertical ? 100 : length, vertical ? length : 100};
  layout::Layout layout;
  layout.color_bar =
      vertical ? layout::column_bar(measured, plot, 0) : layout::row_bar(measured, plot, 120);
  place_color_bar_ticks(figure, out.legend, fonts(), layout);
  // The bar is copied out only after place_color_bar_ticks has filled in its labels.
  out.bar = *layout.color_bar;
  return out;
}

TEST(ColorBarTickChoice, ALongerStripCarriesMoreTicksAndNoLabelsTouch) {
  const Figure figure = *Figure::make(Theme::pigment(), 6, 4);
  for (bool vertical : {true, false}) {
    const Placed short_bar = placed(figure, vertical, 60);
    const Placed long_bar = placed(figure, vertical, 400);
    EXPECT_LT(short_bar.bar.labels.size(), long_bar.bar.labels.size()) << vertical;
    EXPECT_GE(short_bar.bar.labels.size(), 2u) << vertical;
    for (const Placed* p : {&short_bar, &long_bar}) {
      const std::vector<layout::Label>& labels = p->bar.labels;
      for (std::size_t i = 1; i < labels.size(); ++i) {
        const layout::Label& a = labels[i - 1];
        const layout::Label& b = labels[i];
        // For a column this is the distance between neighbouring labels less one label's ascent
        // plus descent. For a row it is the space from one label's right end to the next label's
        // left edge. Both assume the labels come in order along the bar.
        const double room =
            vertical ? std::fabs(a.y - b.y) - (a.ascent() + a.descent()) : b.x - (a.x + a.width());
        EXPECT_GT(room, 0) << vertical << " " << a.text << " " << b.text;
      }
    }
  }
}

TEST(ColorBarTickChoice, AColumnsLabelsFitTheWidthItReserved) {
  const Figure figure = *Figure::make(Theme::pigment(), 6, 4);
  // Whatever number of ticks each length ends up with, no label may be wider than the width
  // reserved for the column.
  for (double length : {40.0, 90.0, 200.0, 500.0}) {
    const Placed column = placed(figure, true, length);
    for (const layout::Label& label : column.bar.labels) {
      EXPECT_LE(label.width(), column.legend.color_bar->widest_label) << length;
    }
  }
}

}  // namespace
}  // namespace lodra::pipeline
