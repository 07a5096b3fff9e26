// A continuous colour scale: values mapped to the colours of a palette, linearly or on a log
// scale, clipped at the scale's limits, with a centre that takes the palette's middle colour.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "base/color.h"
#include "base/error.h"
#include "scale/palette.h"

namespace lodra {

enum class ColorMapping : std::uint8_t { Linear, Log };

// What the caller fixes; what is absent comes from the data.
struct ColorLimits {
  std::optional<double> low, high, center;
  friend bool operator==(const ColorLimits&, const ColorLimits&) = default;
};

struct ColorScaleSpec {
  Palette palette = Palette::Dusk;
  ColorMapping mapping = ColorMapping::Linear;
  ColorLimits limits;
  friend bool operator==(const ColorScaleSpec&, const ColorScaleSpec&) = default;
};

class ColorScale {
 public:
  // Checks the limits the spec gives (finite, low below high, positive on a log scale, centre
  // inside them) and the values (some finite value when a limit is missing, none at or below
  // zero on a log scale), then takes the missing limits from the finite values. The centre
  // defaults to the middle of the limits (their geometric mean on a log scale).
  static Result<ColorScale> make(std::string_view context, const ColorScaleSpec& spec,
                                 std::span<const double> values);
  // Only the spec's own checks: for a spec set before its data is known.
  static Status check(std::string_view context, const ColorScaleSpec& spec);

  // Where the value falls on the palette, 0 at the low limit, 0.5 at the centre, 1 at the high
  // limit; values beyond the limits are clipped to them. NaN for NaN.
  double fraction(double value) const;
  // The palette's colour for the value; fully transparent for NaN.
  Rgba color(double value) const;

  double low() const { return low_; }
  double high() const { return high_; }
  double center() const { return center_; }
  const ColorScaleSpec& spec() const { return spec_; }

  friend bool operator==(const ColorScale&, const ColorScale&) = default;

 private:
  double mapped(double value) const;

  ColorScaleSpec spec_;
  double low_ = 0, high_ = 1, center_ = 0.5;
};

}  // namespace lodra
