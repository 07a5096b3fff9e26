/*
 * Tests DrawnTicks, which judges candidate axis ticks against a layout::TickRoom by formatting
 * their labels in the axis's TickFormat. The room helper builds the panel fixture's tick rooms for
 * one mode, gives both axes the same length, and returns one side's room. The tests check four
 * things. The room mode sets deferred() and least_share(). Labels are judged in the axis format at
 * their drawn positions. resolve::continuous thins ticks when it is handed a judged room. The
 * powers format picks its minus sign from what the faces can draw.
 */
#include "pipeline/drawn_ticks.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "layout/panel_fixture.h"
#include "text/font_library.h"
#include "resolve/continuous_axis.h"

namespace lodra::pipeline {
namespace {

using layout::RoomMode;
using layout::TickRoom;

TickRoom room(Side side, RoomMode mode, double length) {
  testing::Panel panel;
  layout::TickRooms rooms = layout::tick_rooms(panel.figure, testing::fonts(), mode, length,
                                               length);
  // Only the asked-for side's room is returned, although both were built at `length`.
  return side == Side::X ? rooms.x : rooms.y;
}

TEST(DrawnTicks, DeferredAndLeastShareFollowTheRoom) {
  TickFormat format;
  for (RoomMode mode : {RoomMode::Unjudged, RoomMode::Deferred, RoomMode::Judged}) {
    TickRoom x = room(Side::X, mode, 200);
    TickRoom y = room(Side::Y, mode, 100);
    DrawnTicks x_judge(format, x);
    DrawnTicks y_judge(format, y);
    // Only a deferred room reports deferred.
    EXPECT_EQ(x_judge.deferred(), mode == RoomMode::Deferred);
    // The least share is half the tick font size plus one label's width (zero_width on x,
    // fixed_width on y), taken as a fraction of the axis length. An unjudged room reports 0
    // instead.
    double x_share = (0.5 * x.style.size + x.zero_width) / 200;
    double y_share = (0.5 * y.style.size + *y.fixed_width) / 100;
    EXPECT_DOUBLE_EQ(x_judge.least_share(), mode == RoomMode::Unjudged ? 0 : x_share);
    EXPECT_DOUBLE_EQ(y_judge.least_share(), mode == RoomMode::Unjudged ? 0 : y_share);
  }
}

TEST(DrawnTicks, JudgesLabelsInTheAxisFormatAtTheirDrawnPositions) {
  TickRoom x = room(Side::X, RoomMode::Judged, 120);
  // percent(0) writes the ticks as whole percents, so 0, 0.5 and 1 become "0%", "50%" and "100%".
  TickFormat percent = *TickFormat::percent(0);
  DrawnTicks judge(percent, x);
  AutoTicks ticks = AutoTicks::stepped(0.5, {{"0", 0}, {"0.5", 0.5}, {"1", 1}});
  // On [-0.5, 1.5] the ticks sit at a quarter, a half and three quarters of the axis.
  ContinuousScale scale{ContinuousKind::Linear, 10, -0.5, 1.5};
  std::vector<resolve::AxisTick> drawn = {{"0%", 0.25}, {"50%", 0.5}, {"100%", 0.75}};
  EXPECT_DOUBLE_EQ(judge.slack(scale, ticks), x.slack(drawn));
  // The percent labels are wider than those of the default format, so they leave less slack in the
  // same room.
  EXPECT_LT(judge.slack(scale, ticks), DrawnTicks(TickFormat{}, x).slack(scale, ticks));
}

TEST(DrawnTicks, ThinsTicksUntilTheLabelsFit) {
  struct Case {
    const char* why;
    Side side;
    ContinuousKind kind;
    DataRange range;
    double length;
  } cases[] = {
      {"wide x labels on a short axis", Side::X, ContinuousKind::Linear, {0, 2.5e5}, 160},
      {"y labels on a short axis", Side::Y, ContinuousKind::Linear, {0, 100}, 60},
      {"powers on a short log axis", Side::Y, ContinuousKind::Log, {1, 1e12}, 50},
  };
  for (const Case& c : cases) {
    resolve::ContinuousAxisInputs inputs;
    inputs.kind = c.kind;
    // The unjudged room gives an unthinned baseline to compare with. The judged room, at the same
    // length, must end with fewer ticks.
    TickRoom unjudged = room(c.side, RoomMode::Unjudged, c.length);
    TickRoom judged = room(c.side, RoomMode::Judged, c.length);
    // A target of 8 asks for more ticks than each short axis can hold, so the judged room has to
    // thin them.
    inputs.target = 8;
    resolve::FittedAxis loose =
        resolve::continuous(inputs, c.range, resolve::Rounding::Nice, Padding::PadBoth,
                            DrawnTicks(inputs.format, unjudged));
    resolve::FittedAxis fitted =
        resolve::continuous(inputs, c.range, resolve::Rounding::Nice, Padding::PadBoth,
                            DrawnTicks(inputs.format, judged));
    EXPECT_LT(fitted.ticks.size(), loose.ticks.size()) << c.why;
    // The unthinned ticks overflow the judged room, giving negative slack, while the fitted ones
    // leave slack of zero or more.
    EXPECT_LT(judged.slack(loose.ticks), 0) << c.why;
    EXPECT_GE(judged.slack(fitted.ticks), 0) << c.why;
  }
}

TEST(DrawnTicks, PowersUseASuperscriptMinusOnlyWhereTheFacesDrawIt) {
  // Only the built-in faces, so that the answer does not depend on the installed fonts.
  static const text::FontLibrary builtin = text::FontLibrary::make({});
  const TickFormat powers = TickFormat::powers();
  for (Font font : {Font::SourceSerif4, Font::IbmPlexSans, Font::Geist, Font::Inter,
                    Font::JetBrainsMono}) {
    Figure figure = *Figure::make(Theme::pigment().with_body_font(font), 4, 3);
    TickRoom x = layout::tick_rooms(figure, builtin, RoomMode::Judged, 200, 200).x;
    // Every face draws the superscript digits, some through another built-in family.
    EXPECT_TRUE(x.draws("10\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079"))
        << static_cast<int>(font);
    bool minus = x.draws("\u207B");
    // The powers format reports the superscript minus as Drawn exactly when the room can draw
    // U+207B, and as Missing otherwise.
    EXPECT_EQ(DrawnTicks(powers, x).superscript_minus(),
              minus ? scale::SuperscriptMinus::Drawn : scale::SuperscriptMinus::Missing);
    // The default body face has none.
    if (font == Font::IbmPlexSans) {
      EXPECT_FALSE(minus);
    }
  }
}

}  // namespace
}  // namespace lodra::pipeline
