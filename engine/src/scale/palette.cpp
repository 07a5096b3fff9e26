#include "scale/palette.h"

#include <cstddef>
#include <span>
#include <vector>

#include "scale/oklab.h"

namespace lodra {

namespace {

struct Stop {
  double lightness, chroma, hue;  // hue in degrees; may run past 360 so that the path winds on
};

// Lightness rises evenly from 0.24 to 0.94 while the hue turns from indigo (285°) through
// magenta and red to yellow (460° = 100°); chroma stays as high as the sRGB gamut allows at each
// lightness. Under simulated protanopia, deuteranopia and tritanopia the lightness alone still
// orders the colours.
constexpr Stop kDusk[] = {{0.24, 0.10, 285}, {0.40, 0.15, 315}, {0.55, 0.16, 355},
                          {0.69, 0.15, 395}, {0.81, 0.14, 425}, {0.94, 0.11, 460}};

// Blue against rust: the pair that stays apart under every common colour-vision deficiency.
// Both arms fall from the same neutral centre (L 0.95) to the same lightness (L 0.40), so that
// equal distances from the centre look equally strong on either side.
constexpr Stop kTide[] = {
    {0.40, 0.13, 260}, {0.67, 0.10, 252}, {0.95, 0.0, 0}, {0.67, 0.11, 50}, {0.40, 0.13, 38}};

// Fills `out` with colours at equal perceptual distances along the straight OKLab path through
// the stops, from the first stop to the last.
void sample_evenly(std::span<const Stop> stops, std::span<Rgba> out) {
  std::vector<Oklab> points;
  std::vector<double> reached{0.0};  // path length up to each stop
  for (const Stop& stop : stops) {
    points.push_back(from_lch(stop.lightness, stop.chroma, stop.hue));
    if (points.size() > 1)
      reached.push_back(reached.back() + difference(points.end()[-2], points.back()));
  }
  std::size_t segment = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double target =
        reached.back() * static_cast<double>(i) / static_cast<double>(out.size() - 1);
    while (segment + 2 < points.size() && reached[segment + 1] < target) ++segment;
    const double length = reached[segment + 1] - reached[segment];
    const double t = length > 0 ? (target - reached[segment]) / length : 0.0;
    const Oklab& from = points[segment];
    const Oklab& to = points[segment + 1];
    out[i] = to_srgb(
        {from.l + t * (to.l - from.l), from.a + t * (to.a - from.a), from.b + t * (to.b - from.b)});
  }
}

PaletteTable sequential(std::span<const Stop> stops) {
  PaletteTable table;
  sample_evenly(stops, table);
  return table;
}

// Each arm is spaced evenly on its own, so that the centre stop lands on the middle entry.
PaletteTable diverging(std::span<const Stop> stops) {
  PaletteTable table;
  const std::size_t middle_stop = stops.size() / 2;
  const std::size_t middle = kPaletteSteps / 2;
  sample_evenly(stops.first(middle_stop + 1), std::span(table).first(middle + 1));
  sample_evenly(stops.subspan(middle_stop), std::span(table).subspan(middle));
  return table;
}

}  // namespace

const PaletteTable& palette_table(Palette palette) {
  static const PaletteTable dusk = sequential(kDusk);
  static const PaletteTable tide = diverging(kTide);
  return palette == Palette::Tide ? tide : dusk;
}

bool is_diverging(Palette palette) { return palette == Palette::Tide; }

}  // namespace lodra
