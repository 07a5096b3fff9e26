#include "layout/turned_block.h"

#include <cmath>
#include <numbers>

namespace lodra::layout {

namespace {

struct Turn {
  double cos = 1;
  double sin = 0;  // counter-clockwise positive
};

Turn turn(double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  return {std::cos(radians), std::sin(radians)};
}

}  // namespace

double TurnedBlock::left() const {
  const Turn t = turn(degrees);
  const double across = height / 2 * std::fabs(t.sin);
  return t.sin > 0 ? width * t.cos + across : across;
}

double TurnedBlock::right() const {
  const Turn t = turn(degrees);
  const double across = height / 2 * std::fabs(t.sin);
  return t.sin > 0 ? across : width * t.cos + across;
}

double TurnedBlock::depth() const {
  const Turn t = turn(degrees);
  return height * t.cos + width * std::fabs(t.sin);
}

geometry::PlotPoint TurnedBlock::origin(double tick, double top, double line_top, double ascent,
                                        double line_width) const {
  const Turn t = turn(degrees);
  // Along the lines, and across them downward, on the page (y down).
  const geometry::PlotPoint along{t.cos, -t.sin};
  const geometry::PlotPoint down{t.sin, t.cos};
  // The middle of the anchored end of the block lies on the tick, half the block's height
  // turned below the top, so that its highest corner touches the top.
  const double middle_y = top + height / 2 * t.cos;
  const double across = line_top + ascent - height / 2;
  const geometry::PlotPoint anchored{tick + across * down.x, middle_y + across * down.y};
  if (t.sin > 0) return {anchored.x - line_width * along.x, anchored.y - line_width * along.y};
  return anchored;
}

TurnedBlock turned_block(const TickLabel& label, double degrees, double line_height) {
  return {label.width(), line_height * static_cast<double>(label.lines()), degrees};
}

}  // namespace lodra::layout
