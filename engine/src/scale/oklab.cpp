/*
 * Converts OKLab colours to 8-bit opaque sRGB and measures their Euclidean distance. from_lch
 * turns polar lightness, chroma and hue into OKLab's a and b axes.
 */
#include "scale/oklab.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lodra {

namespace {

// The sRGB transfer function, from linear light to the encoded value.
double encoded(double linear) {
  // A linear segment below the threshold and a power curve with exponent 1/2.4 above it, as the
  // sRGB standard defines.
  if (linear <= 0.0031308) return 12.92 * linear;
  return 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

std::uint8_t channel(double linear) {
  // Out-of-gamut values are clamped after encoding, then rounded to the nearest of 0..255.
  return static_cast<std::uint8_t>(std::lround(std::clamp(encoded(linear), 0.0, 1.0) * 255.0));
}

}  // namespace

Oklab from_lch(double lightness, double chroma, double hue_degrees) {
  const double hue = hue_degrees * std::numbers::pi / 180.0;
  return {lightness, chroma * std::cos(hue), chroma * std::sin(hue)};
}

Rgba to_srgb(const Oklab& c) {
  // Cubing three linear mixes of L, a and b gives cone-like responses, which the second set of
  // mixes turns into linear-light R, G and B.
  const double l = std::pow(c.l + 0.3963377774 * c.a + 0.2158037573 * c.b, 3);
  const double m = std::pow(c.l - 0.1055613458 * c.a - 0.0638541728 * c.b, 3);
  const double s = std::pow(c.l - 0.0894841775 * c.a - 1.2914855480 * c.b, 3);
  return {channel(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s),
          channel(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s),
          channel(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s), 255};
}

double difference(const Oklab& first, const Oklab& second) {
  return std::hypot(first.l - second.l, first.a - second.a, first.b - second.b);
}

}  // namespace lodra
