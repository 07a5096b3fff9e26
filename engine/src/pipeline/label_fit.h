// X tick labels of a category axis made to fit beside each other, as the axes asks: broken
// into lines at "\n", then at spaces (up to three lines) where they would collide; turned 45°,
// then 90°; or turned by a given angle; and as a last resort thinned to every k-th label.
#pragma once

#include <vector>

#include "base/enums.h"
#include "layout/tick_room.h"
#include "resolve/continuous_axis.h"

namespace lodra::pipeline {

struct FittedLabels {
  // Labels broken into lines joined by "\n"; thinned ones empty.
  std::vector<resolve::AxisTick> ticks;
  double angle = 0;             // degrees counter-clockwise
};

// Positions never change, so grid lines and bars stay where they were. `angle` is the axes'
// own, for TickLabelFit::Angle; turns chosen here hang at most `deepest` points below the plot.
//  - OneLine: the labels as given.
//  - Wrap: broken into lines, then thinned.
//  - Rotate: flat if they fit so, else turned 45° if that keeps them apart, else 90°, then
//    thinned; as Wrap when even 45° would hang too deep.
//  - Auto: broken into lines if that keeps them apart, else as Rotate (the given lines).
//  - Angle: turned by `angle`, then thinned.
FittedLabels fitted_labels(std::vector<resolve::AxisTick> ticks, const layout::TickRoom& room,
                           TickLabelFit fit, double angle, double deepest);

}  // namespace lodra::pipeline
