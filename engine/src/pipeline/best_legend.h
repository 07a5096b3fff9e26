// Moving a panel legend positioned BEST into its plot, where it hides the least drawn data.
#pragma once

#include "base/theme.h"
#include "layout/panel_layout.h"
#include "pipeline/panels.h"
#include "resolve/axis_resolution.h"

namespace lodra::pipeline {

// Leaves the layout as it is unless the panel's legend is at BEST, has rows and fits inside the
// plot. The panel's annotations (their backdrops and arrows) count as data the legend should not
// hide.
void place_best_legend(const Theme& theme, const Panel& panel, const resolve::Resolved& axes,
                       layout::Layout& layout);

}  // namespace lodra::pipeline
