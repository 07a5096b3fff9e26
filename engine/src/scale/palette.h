// The colour palettes of continuous colour scales. Each is designed in OKLab, a perceptual
// colour space: its stops have monotone lightness (for a diverging palette, monotone from each
// end to the light centre), and the colours between them are spaced at equal perceptual steps,
// so that equal differences of value look equally different.
#pragma once

#include <array>
#include <cstdint>

#include "base/color.h"

namespace lodra {

enum class Palette : std::uint8_t {
  Dusk,  // sequential: deep indigo through magenta and orange to pale yellow
  Tide,  // diverging: deep blue through a light grey centre to deep rust
};

// Odd, so that a diverging palette has its centre colour at the middle entry.
inline constexpr std::size_t kPaletteSteps = 257;
using PaletteTable = std::array<Rgba, kPaletteSteps>;

// The palette sampled at kPaletteSteps equal perceptual steps, opaque sRGB; built once.
const PaletteTable& palette_table(Palette palette);

bool is_diverging(Palette palette);

}  // namespace lodra
