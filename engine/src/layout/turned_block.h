// An x tick label turned by an angle: its lines form one block that hangs below its tick, the
// middle of the block's end (of its start, when turned clockwise) on the tick's line, and its
// highest corner on the top of the label band. Angles are in degrees counter-clockwise, within
// -90..90 and not 0.
#pragma once

#include "geometry/points.h"
#include "layout/tick_label.h"

namespace lodra::layout {

struct TurnedBlock {
  double width = 0;   // of the widest line
  double height = 0;  // of every line
  double degrees = 0;

  // How far the block reaches left and right of its tick, and below the top of the band.
  double left() const;
  double right() const;
  double depth() const;

  // The start of the baseline of a line `line_width` wide whose top lies `line_top` below the
  // block's top (along the turned lines' down), for the tick at x `tick` and a band whose top
  // is `top`.
  geometry::PlotPoint origin(double tick, double top, double line_top, double ascent,
                             double line_width) const;
};

// The block of a label whose lines lie `line_height` apart.
TurnedBlock turned_block(const TickLabel& label, double degrees, double line_height);

}  // namespace lodra::layout
