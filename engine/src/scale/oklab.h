// OKLab, the perceptual colour space the palettes are designed in: lightness L in 0..1 and the
// opponent axes a (green to red) and b (blue to yellow).
#pragma once

#include "base/color.h"

namespace lodra {

struct Oklab {
  double l = 0, a = 0, b = 0;
};

// A colour given by lightness, chroma and hue angle in degrees.
Oklab from_lch(double lightness, double chroma, double hue_degrees);

// The nearest 8-bit sRGB colour, each channel clamped into the gamut.
Rgba to_srgb(const Oklab& colour);

// The perceptual difference between two colours: their distance in OKLab.
double difference(const Oklab& first, const Oklab& second);

}  // namespace lodra
