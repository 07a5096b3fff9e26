#include "scale/color_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "test_support.h"

namespace lodra {
namespace {

using testing::expect_error;

const std::string kContext = "Figure.heatmap()";
const double kNan = std::nan("");
const double kInf = std::numeric_limits<double>::infinity();

ColorScale scale_of(ColorScaleSpec spec, std::vector<double> values) {
  return *ColorScale::make(kContext, spec, values);
}

TEST(ColorScale, MapsValuesOntoThePaletteThroughTheCentreAndClipsAtTheLimits) {
  struct Case {
    ColorScaleSpec spec;
    std::vector<double> values;  // the data the missing limits come from
    std::vector<std::pair<double, double>> fractions;
  };
  const Case cases[] = {
      // Limits from the finite values, NaN and infinities ignored; infinities clip.
      {{}, {2, kNan, 6, kInf}, {{2, 0}, {4, 0.5}, {5, 0.75}, {6, 1}, {kInf, 1}, {-kInf, 0}}},
      // Given limits clip the data; the centre splits the palette unevenly.
      {{Palette::Tide, ColorMapping::Linear, {-1.0, 1.0, 0.5}},
       {-3, 3},
       {{-3, 0}, {-1, 0}, {-0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}, {2, 1}}},
      // One limit given, the other from the data; the centre is their middle.
      {{Palette::Dusk, ColorMapping::Linear, {0.0, std::nullopt, std::nullopt}},
       {5, 10},
       {{0, 0}, {5, 0.5}, {10, 1}}},
      // Log: equal ratios are equal steps; the default centre is the geometric mean.
      {{Palette::Dusk, ColorMapping::Log, {}}, {1, 10, 100}, {{1, 0}, {10, 0.5}, {1000, 1}}},
      {{Palette::Dusk, ColorMapping::Log, {1.0, 10000.0, 10.0}},
       {5},
       {{10, 0.5}, {std::sqrt(10.0), 0.25}, {10000, 1}, {0.5, 0}}},
      // Data of one value: every value at the centre.
      {{}, {3, 3}, {{3, 0.5}, {4, 0.5}}},
  };
  for (const Case& c : cases) {
    const ColorScale scale = scale_of(c.spec, c.values);
    for (auto [value, fraction] : c.fractions) {
      EXPECT_NEAR(scale.fraction(value), fraction, 1e-12) << value;
    }
    EXPECT_TRUE(std::isnan(scale.fraction(kNan)));
  }
}

TEST(ColorScale, ColoursComeFromThePaletteTableAndNanIsTransparent) {
  const ColorScale tide = scale_of({Palette::Tide, ColorMapping::Linear, {-1.0, 1.0, {}}}, {});
  const PaletteTable& table = palette_table(Palette::Tide);
  EXPECT_EQ(tide.color(-1), table.front());
  EXPECT_EQ(tide.color(1), table.back());
  EXPECT_EQ(tide.color(0), table[kPaletteSteps / 2]);
  EXPECT_EQ(tide.color(kNan), (Rgba{0, 0, 0, 0}));
  // The centre of the diverging palette is a light neutral grey; its ends are dark.
  const Rgba centre = table[kPaletteSteps / 2];
  EXPECT_GT(centre.r, 225);
  EXPECT_LE(std::abs(centre.r - centre.b), 3);
  EXPECT_LT(table.front().r, 60);  // deep blue
  EXPECT_LT(table.back().b, 60);   // deep rust
  const PaletteTable& dusk = palette_table(Palette::Dusk);
  EXPECT_LT(dusk.front().r + dusk.front().g, 80);  // dark first
  EXPECT_GT(dusk.back().r + dusk.back().g, 450);   // pale yellow last
  EXPECT_TRUE(is_diverging(Palette::Tide));
  EXPECT_FALSE(is_diverging(Palette::Dusk));
}

TEST(ColorScale, RefusesLimitsAndValuesItCannotShow) {
  const std::vector<double> some = {1, 2};
  const std::string wrong_order = "give the limits as (low, high).";
  struct Case {
    ColorScaleSpec spec;
    std::vector<double> values;
    testing::ExpectedError error;
  };
  const Case cases[] = {
      {{Palette::Dusk, ColorMapping::Linear, {5.0, 1.0, {}}},
       some,
       {ErrorKind::Style, kContext, "limits", wrong_order,
        "limits are (5, 1); the low limit must be below the high one."}},
      {{Palette::Dusk, ColorMapping::Linear, {1.0, 1.0, {}}},
       some,
       {ErrorKind::Style, kContext, "limits", wrong_order,
        "limits are (1, 1); the low limit must be below the high one."}},
      {{Palette::Dusk, ColorMapping::Linear, {kNan, {}, {}}},
       some,
       {ErrorKind::Style, kContext, "limits", "give finite limits, or None for the data's.",
        "the low limit is NaN; colour limits must be finite."}},
      {{Palette::Dusk, ColorMapping::Log, {0.0, 10.0, {}}},
       some,
       {ErrorKind::Style, kContext, "limits", "give positive limits, or a linear colour scale.",
        "the low limit is 0; a log colour scale needs limits above 0."}},
      {{Palette::Tide, ColorMapping::Linear, {0.0, 1.0, 2.0}},
       some,
       {ErrorKind::Style, kContext, "center", "give a centre between the limits.",
        "the centre 2 is not inside the limits."}},
      {{Palette::Tide, ColorMapping::Linear, {{}, {}, 5.0}},
       some,
       {ErrorKind::Style, kContext, "center", "give a centre between the limits.",
        "the centre 5 is not inside the limits (1, 2)."}},
      {{Palette::Dusk, ColorMapping::Log, {}},
       {3, 0, kNan},
       {ErrorKind::Data, kContext, "values",
        "use a linear colour scale, or NaN for cells to leave empty.",
        "a value is 0; a log colour scale shows only values above 0."}},
      {{Palette::Dusk, ColorMapping::Linear, {1.0, {}, {}}},
       {kNan, kNan},
       {ErrorKind::Data, kContext, "values", "give some finite values, or both limits.",
        "no value is finite, so there is nothing to take the colour limits from."}},
  };
  for (const Case& c : cases) expect_error(ColorScale::make(kContext, c.spec, c.values), c.error);
  // With both limits, values that are all NaN are fine: every cell is empty.
  EXPECT_TRUE(ColorScale::make(kContext, {Palette::Dusk, ColorMapping::Linear, {0.0, 1.0, {}}},
                               std::vector<double>{kNan}));
}

}  // namespace
}  // namespace lodra
