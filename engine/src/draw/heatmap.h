// Heatmaps: cells coloured through their colour scale, NaN cells left empty. Cells evenly spaced
// on the page (categories side by side, or edges at equal steps of the axis) become one image
// of a pixel per visible cell, painted without smoothing; uneven cells become rectangles, one
// path per colour.
#pragma once

#include <vector>

#include "draw/panel_context.h"
#include "resolve/resolved_mark.h"
#include "scene/item.h"

namespace lodra::draw {

void mark_items(const PanelContext& panel, const resolve::Heatmap& mark,
                std::vector<scene::Item>& items);

}  // namespace lodra::draw
