// The ticks of a placed colour bar, chosen as an axis of the strip's length chooses them: the
// same search, judged by the same room for labels.
#pragma once

#include "layout/legend_measure.h"
#include "layout/panel_layout.h"
#include "model/figure.h"
#include "text/font_library.h"

namespace lodra::pipeline {

// Sets the ticks and labels of the layout's colour bar, when it has one: a column takes the
// tick count and label room of a y axis as tall as its strip, a row those of an x axis as wide.
void place_color_bar_ticks(const Figure& figure, const layout::MeasuredLegend& legend,
                           const text::FontLibrary& fonts, layout::Layout& layout);

}  // namespace lodra::pipeline
