// The minor ticks of a placed panel, drawn as the theme asks.
#pragma once

#include <vector>

#include "base/theme.h"
#include "layout/panel_layout.h"
#include "scene/item.h"

namespace lodra::draw {

// Faint grid lines across the plot, in the theme's minor grid colour with its grid width and
// dash, where the theme draws minor ticks as grid lines and draws grid lines on that side;
// otherwise short ticks out of the plot's left (y) and bottom (x) edges, in its minor tick
// colour. The grid lines of both sides make one stroke, the short ticks another.
void push_minor_ticks(const Theme& theme, const layout::Layout& layout,
                      std::vector<scene::Item>& items);

}  // namespace lodra::draw
