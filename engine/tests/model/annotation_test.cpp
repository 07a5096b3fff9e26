/*
 * Tests Annotation::make, which checks a note against the x and y scales before it is accepted,
 * and AxesMut::annotate, which adds accepted notes to an axes. Each refusal names the failing
 * parameter under the Axes.annotate() context, with its kind, hint and problem text. A refused
 * note leaves the figure equal to what it was, and accepted notes keep the order they were added
 * in.
 */
#include "model/annotation.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "model/axes_mut.h"
#include "model/figure.h"
#include "model/validation.h"
#include "test_support.h"

namespace lodra {
namespace {

using testing::expect_error;
using testing::ExpectedError;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr const char* kContext = "Axes.annotate()";

// Builds a note at (x, y) with the other fields left at their defaults.
Annotation note(std::string text, AxisValue x, double y) {
  return {std::move(text), std::move(x), y};
}

TEST(Annotation, RefusesWhatCannotBeDrawnNamingTheParameter) {
  const Scale linear = Scale::linear(), log = Scale::log({10}), category = Scale::category();
  struct Case {
    const char* name;
    Scale x_scale, y_scale;
    Annotation note;
    ExpectedError expected;
  };
  Annotation arrow_in_place = note("peak", 1.0, 2);
  arrow_in_place.arrow = true;
  Annotation wild_dx = note("peak", 1.0, 2);
  wild_dx.dx = kInf;
  Annotation far_dy = note("peak", 1.0, 2);
  // One past the 10000 points an offset may take either way.
  far_dy.dy = -10001;
  const std::vector<Case> cases{
      {"empty text", linear, linear, note("", 1.0, 2),
       {ErrorKind::Data, kContext, "text", "write the note to show.",
        "text is empty; an annotation shows one line of text."}},
      {"two lines", linear, linear, note("launch\nday", 1.0, 2),
       {ErrorKind::Data, kContext, "text", "write the note on one line.",
        "text is \"launch\\nday\"; an annotation shows one line of text."}},
      {"text too long", linear, linear, note(std::string(1001, 'a'), 1.0, 2),
       {ErrorKind::Style, kContext, "text", "shorten the text; it would not fit the figure.",
        "text has 1,001 characters; text must be at most 1,000 characters."}},
      {"x not finite", linear, linear, note("peak", kInf, 2),
       {ErrorKind::Data, kContext, "x", "pass a finite number.",
        "x is inf; an annotation needs a finite position."}},
      {"a name on a linear x axis", linear, linear, note("peak", "Mon", 2),
       {ErrorKind::Data, kContext, "x", kNeedsCategoryXHint.data(),
        "x holds a category name but the x axis is not a category axis; pass a number."}},
      {"a number on a category axis", category, linear, note("peak", 1.0, 2),
       {ErrorKind::Data, kContext, "x", kNeedsNumericXHint.data(),
        "x holds a number but the x axis is a category axis; pass a category name."}},
      {"y not finite", linear, linear, note("peak", 1.0, -kInf),
       {ErrorKind::Data, kContext, "y", "pass a finite number.",
        "y is -inf; an annotation needs a finite position."}},
      {"y not positive on a log axis", linear, log, note("peak", 1.0, 0),
       {ErrorKind::Data, kContext, "y", "use a linear axis, or pass a positive value.",
        "y is 0 on a log axis; values must be positive."}},
      {"dx not finite", linear, linear, wild_dx,
       {ErrorKind::Data, kContext, "dx", "pass a finite number of points.",
        "dx is inf; an offset must be finite and at most 10000 points either way."}},
      {"dy beyond the largest offset", linear, linear, far_dy,
       {ErrorKind::Data, kContext, "dy", "pass a finite number of points.",
        "dy is -10001; an offset must be finite and at most 10000 points either way."}},
      {"an arrow with no offset", linear, linear, arrow_in_place,
       {ErrorKind::Usage, kContext, "arrow", "pass dx or dy to move the text away.",
        "arrow is True but the text sits on its point; an arrow needs an offset."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case breaks one rule. Text must be non-empty, one line and at most 1,000 characters,
    // and too long is a Style error rather than Data. x must match the axis kind, and y on a log
    // axis must be positive.
    expect_error(Annotation::make(kContext, c.x_scale, c.y_scale, c.note), c.expected);
  }
  // A category name on a category x, a positive y on a log axis, and an arrow with its text moved
  // 12 pt pass every check.
  Annotation fine = note("Q3", "Q3", 0.5);
  fine.arrow = true;
  fine.dy = 12;
  EXPECT_TRUE(Annotation::make(kContext, category, log, fine));
}

TEST(Annotation, AxesKeepOnlyAcceptedNotesInOrder) {
  Figure figure = *Figure::make(Theme::pigment(), 4, 3);
  ASSERT_TRUE(figure.add_axes_at({0, 0}, Scale::linear(), Scale::linear()));
  AxesMut axes = *figure.axes_at_mut(0, 0);
  ASSERT_TRUE(axes.annotate(note("first", 1.0, 2)));
  // A copy taken before the refused call shows that the call changed nothing.
  const Figure before = figure;
  EXPECT_FALSE(axes.annotate(note("", 1.0, 2)));
  EXPECT_EQ(figure, before);
  ASSERT_TRUE(axes.annotate(note("second", 3.0, 4)));
  ASSERT_EQ(axes.axes().annotations.size(), 2u);
  EXPECT_EQ(axes.axes().annotations[1].text, "second");
}

}  // namespace
}  // namespace lodra
