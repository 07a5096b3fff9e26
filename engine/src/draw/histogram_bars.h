// Histogram bars on a continuous x axis: one rectangle per bin with a count, inset by the
// theme's gap, all in one `Fill` item. With gradient fills the body fades from the tallest bar
// down to the baseline, and a solid band marks the top of every bar.
#pragma once

#include <vector>

#include "base/theme.h"
#include "draw/line_clip.h"
#include "draw/panel_context.h"
#include "resolve/axis_resolution.h"
#include "resolve/resolved_mark.h"
#include "scene/item.h"

namespace lodra::draw {

// Nothing is drawn unless both axes are continuous and the histogram has bins.
void mark_items(const PanelContext& panel, const resolve::Hist& mark,
                std::vector<scene::Item>& items);

}  // namespace lodra::draw
