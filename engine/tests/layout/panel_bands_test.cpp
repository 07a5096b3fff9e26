/*
 * Tests measure_panel, which turns a panel, its resolved axes, a width estimate and label
 * visibility into PanelBands: the room that tick labels, axis labels, header and legends take
 * around the plot. Most expected sizes are rebuilt from the same fonts and theme styles the
 * fixture uses, so they follow the font metrics rather than hard-coded widths.
 */
#include "layout/panel_bands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "layout/panel_fixture.h"

namespace lodra::layout {
namespace {

using testing::fonts;
using testing::tick_width;

// The estimate a 288 pt wide cell gets in the other layout tests: content from 12 to 276 pt, and a
// cap of a quarter of its 264 pt width, 66 pt.
constexpr WidthEstimate kEstimate{12, 276, 66};

TEST(PanelBands, MeasuresTheBandsAroundThePlot) {
  testing::Panel panel;
  panel.axes().xlabel("Year");
  panel.axes().ylabel("Revenue");
  PanelBands bands = measure_panel(panel.input(), testing::plain_axes(), kEstimate, {});

  const Theme& theme = Theme::pigment();
  text::TextLayout tick = fonts().layout({}, tick_style(theme));
  text::TextLayout body = fonts().layout({}, body_style(theme));
  // The y tick band is a 6 pt gap plus the widest y tick label, here "0.5" of the plain axes.
  EXPECT_EQ(bands.widest_y_tick, tick_width("0.5"));
  EXPECT_EQ(bands.y_tick_band, 6 + tick_width("0.5"));
  // A y tick label's baseline sits 0.35 × 8.5 = 2.975 pt below its tick. The top label therefore
  // rises ascent − 2.975 above the plot, never less than zero, and the bottom one hangs 2.975 +
  // descent below it.
  EXPECT_DOUBLE_EQ(bands.overhang_above, std::max(tick.ascent - 0.35 * 8.5, 0.0));
  EXPECT_DOUBLE_EQ(bands.overhang_below, 0.35 * 8.5 + tick.descent);
  // x tick labels take one tick line and a 4 pt gap; the y axis label takes only its ascent plus
  // the gap, as it sits above the plot.
  EXPECT_DOUBLE_EQ(bands.x_tick_band, double{tick.ascent} + tick.descent + 4);
  EXPECT_DOUBLE_EQ(bands.x_label_band, double{body.ascent} + body.descent + 4);
  EXPECT_DOUBLE_EQ(bands.y_label_band, 4 + body.ascent);
  EXPECT_EQ(bands.tick_ascent, tick.ascent);
  EXPECT_EQ(bands.tick_size, 8.5);
  // Flat x tick labels are centred on their positions 0, 0.5 and 1, reaching half their width to
  // each side.
  auto centred = [&](double position, const char* text) {
    return TickLabelExtent{position, tick_width(text) / 2, tick_width(text) / 2};
  };
  std::vector<TickLabelExtent> extents = {centred(0, "0"), centred(0.5, "50"),
                                          centred(1, "100")};
  EXPECT_EQ(bands.x_extents, extents);
  EXPECT_EQ(bands.x_label->text, "Year");
  EXPECT_EQ(bands.y_label->text, "Revenue");
  // Without a title or legend there is no header, and nothing is reserved for direct labels, to
  // the right or below.
  EXPECT_EQ(bands.header.height(), 0);
  EXPECT_EQ(bands.direct_reserve + bands.right_reserve + bands.bottom_reserve, 0);
}

TEST(PanelBands, HiddenOrEmptySidesTakeNoBand) {
  struct Case {
    const char* why;
    LabelVisibility visibility;
    resolve::Resolved axes;
  } cases[] = {
      {"hidden y labels", {true, false}, testing::plain_axes()},
      {"hidden x labels", {false, true}, testing::plain_axes()},
      {"axes without ticks", {true, true}, {testing::axis({}), testing::axis({})}},
  };
  // Visibility lists x first, then y, so {true, false} hides only the y tick labels.
  for (const Case& c : cases) {
    testing::Panel panel;
    PanelBands bands = measure_panel(panel.input(), c.axes, kEstimate, c.visibility);
    // A side gets bands only when its labels are shown and its axis has ticks. No axis labels are
    // set, so their bands stay zero in every case.
    bool y = c.visibility.y && !c.axes.y.ticks.empty();
    bool x = c.visibility.x && !c.axes.x.ticks.empty();
    EXPECT_EQ(bands.y_tick_labels.empty(), !y) << c.why;
    EXPECT_EQ(bands.y_tick_band > 0, y) << c.why;
    EXPECT_EQ(bands.overhang_above > 0, y) << c.why;
    EXPECT_EQ(bands.overhang_below > 0, y) << c.why;
    EXPECT_EQ(bands.x_tick_band > 0, x) << c.why;
    EXPECT_EQ(bands.x_extents.empty(), !x) << c.why;
    EXPECT_EQ(bands.y_label_band + bands.x_label_band, 0) << c.why;
  }
}

TEST(PanelBands, DirectLabelReserveIsCappedAtAQuarterOfTheWidth) {
  testing::Panel panel;
  panel.legend.marker_size = 6;
  panel.legend.direct.push_back(
      {testing::label("Northern territories", tick_style(Theme::pigment())), {}, {}});
  // The unclamped reserve is half the 6 pt marker, a 6 pt gap and the label's width.
  double uncapped = 0.5 * 6 + 6 + panel.legend.direct[0].label.width();
  // One cap 10 pt above the reserve and one 10 pt below it: the uncapped value is kept either way,
  // while direct_reserve takes the smaller of the two.
  for (double quarter : {uncapped + 10, uncapped - 10}) {
    PanelBands bands = measure_panel(panel.input(), testing::plain_axes(), {12, 276, quarter}, {});
    EXPECT_DOUBLE_EQ(bands.uncapped_direct_reserve, uncapped);
    EXPECT_DOUBLE_EQ(bands.direct_reserve, std::min(uncapped, quarter));
  }
}

}  // namespace
}  // namespace lodra::layout
