// The two rendering entry points of a figure: its scene written as SVG or painted as PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/enums.h"
#include "base/error.h"
#include "model/figure.h"

namespace lodra::pipeline {

// The PNG file at `dpi`, which must lie in 10..2400.
Result<std::vector<std::uint8_t>> to_png(const Figure& figure, std::int64_t dpi);
// The SVG document, its text as glyph outlines or as editable text.
Result<std::string> to_svg(const Figure& figure, SvgText text);

}  // namespace lodra::pipeline
