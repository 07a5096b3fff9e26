// The rendering entry points of a figure: its scene written as SVG, painted as PNG or drawn as PDF.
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
// The PDF file: one page, its text as glyph outlines or as editable text (selectable and
// copyable, its glyphs embedded as subset fonts).
Result<std::vector<std::uint8_t>> to_pdf(const Figure& figure, SvgText text);

}  // namespace lodra::pipeline
