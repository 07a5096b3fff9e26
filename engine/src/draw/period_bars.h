// Bars over periods of a time axis: one bar from each start to its period's end, inset by the
// theme's histogram gap so that neighbouring periods stay apart.
#pragma once

#include <vector>

#include "draw/panel_context.h"
#include "resolve/resolved_mark.h"
#include "scene/item.h"

namespace lodra::draw {

// Nothing is drawn unless both axes are continuous.
void mark_items(const PanelContext& panel, const resolve::PeriodBars& mark,
                std::vector<scene::Item>& items);

}  // namespace lodra::draw
