/*
 * Tests how text styles clamp their size and how measuring cuts a text that is too wide. Each test
 * measures against kLongestLabel and checks the kept prefix against a fresh layout of the same
 * text. An over-long text keeps its longest prefix that fits. A cut never falls inside a
 * character's marks.
 */
#include "layout/label.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

#include "text/font_library.h"

namespace lodra::layout {
namespace {

// Sizes at or below zero, NaN and infinity are all stored as 0, while 1e6 is held to 10000.
TEST(Label, StyleSizeIsClampedAndNonsenseBecomesZero) {
  const double kNaN = std::numeric_limits<double>::quiet_NaN();
  const double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    double size;
    float kept;
  } cases[] = {{8.5, 8.5f}, {0, 0}, {-1, 0}, {kNaN, 0}, {kInf, 0}, {1e6, 10000}};
  for (const Case& c : cases) {
    EXPECT_EQ(text_style(c.size, Font::Inter, Weight::Regular, false).size, c.kept) << c.size;
  }
}

// At 10000 pt even a few W exceed kLongestLabel, so measure must cut. The checks below show the
// cut is as long as possible: the prefix fits, and one more byte would not.
TEST(Label, ATextWiderThanTheLongestLabelKeepsItsLongestFittingPrefix) {
  const auto& fonts = text::FontLibrary::global();
  const scene::TextStyle style = text_style(10000, Font::Inter, Weight::Regular, false);
  const std::string text(40, 'W');  // several hundred thousand points
  Label label = measure(fonts, text, style);
  ASSERT_LT(label.text.size(), text.size());
  EXPECT_GT(label.text.size(), 0u);
  EXPECT_LE(label.width(), kLongestLabel);
  EXPECT_GT(fonts.layout(text.substr(0, label.text.size() + 1), style).width, kLongestLabel);
  // The stored width is that of the kept text alone, not of the whole input.
  EXPECT_EQ(label.width(), fonts.layout(label.text, style).width);

  Label short_label = measure(fonts, "Revenue", style);
  EXPECT_EQ(short_label.text, "Revenue");
}

TEST(Label, ACutNeverSplitsACharacterFromItsMarks) {
  const auto& fonts = text::FontLibrary::global();
  const scene::TextStyle style = text_style(10000, Font::Inter, Weight::Regular, false);
  std::string text;
  for (int i = 0; i < 40; ++i) text += "e\xCC\x81";  // e and a combining acute accent
  Label label = measure(fonts, text, style);
  ASSERT_LT(label.text.size(), text.size());
  // Each unit is three bytes, so a length that is a multiple of 3 shows the cut fell between
  // units.
  EXPECT_EQ(label.text.size() % 3, 0u);
}

TEST(Label, ALongTextIsCutLikeAShortOne) {
  // Texts far longer than fits, laid out by growing prefixes, keep the same longest fitting
  // prefix; a long text that fits stays whole.
  const auto& fonts = text::FontLibrary::global();
  auto repeated = [](std::string_view unit, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += unit;
    return text;
  };
  struct Case {
    std::string unit;  // one character, with its marks
    std::size_t count;
    double size;
    bool whole;
  } cases[] = {
      {"W", 1000000, 10, false},
      {"e\xCC\x81", 200000, 10, false},  // cut points away from the probes' byte counts
      {"W", 100000, 0.05, true},
  };
  for (const Case& c : cases) {
    const std::string text = repeated(c.unit, c.count);
    const scene::TextStyle style = text_style(c.size, Font::Inter, Weight::Regular, false);
    Label label = measure(fonts, text, style);
    EXPECT_EQ(label.text.size() == text.size(), c.whole) << c.count;
    // A kept length that is a multiple of the unit's size means no unit was split. At 0.05 pt,
    // 100000 W stay under the limit, so that case stays whole.
    EXPECT_EQ(label.text.size() % c.unit.size(), 0u);
    EXPECT_LE(label.width(), kLongestLabel);
    EXPECT_EQ(label.width(), fonts.layout(label.text, style).width);
    // Only cut texts are checked here: adding one more unit must overflow, so the prefix is the
    // longest that fits.
    if (!c.whole) {
      std::string one_more = label.text + c.unit;
      EXPECT_GT(fonts.layout(one_more, style).width, kLongestLabel) << c.count;
    }
  }
}

}  // namespace
}  // namespace lodra::layout
