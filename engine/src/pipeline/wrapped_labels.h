// Category names on an x axis made to fit beside each other: broken into lines at "\n", then at spaces (up to
// three lines) where they would collide, and as a last resort thinned to every k-th label.
#pragma once

#include <vector>

#include "layout/tick_room.h"
#include "resolve/continuous_axis.h"

namespace lodra::pipeline {

// The ticks with their labels broken into lines joined by "\n"; thinned labels become empty.
// Positions never change, so grid lines and bars stay where they were.
std::vector<AxisTick> wrapped_labels(std::vector<AxisTick> ticks, const layout::TickRoom& room);

}  // namespace lodra::pipeline
