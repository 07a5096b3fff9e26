/*
 * Measures tick labels for layout: a label's width is its widest line, `widest` scans for the
 * first label of greatest width, and `extents` gives each label's reach to either side of its
 * tick.
 */
#include "layout/tick_label.h"

#include <algorithm>

#include "layout/turned_block.h"

namespace lodra::layout {

double TickLabel::width() const {
  double most = label.width();
  for (const Label& line : more) most = std::max(most, line.width());
  return most;
}

const TickLabel* widest(std::span<const TickLabel> labels) {
  const TickLabel* found = nullptr;
  for (const TickLabel& label : labels) {
    if (!found || label.width() > found->width()) found = &label;
  }
  return found;
}

std::vector<TickLabelExtent> extents(std::span<const TickLabel> labels, double degrees,
                                     double line_height) {
  std::vector<TickLabelExtent> result;
  result.reserve(labels.size());
  for (const TickLabel& label : labels) {
    // Upright labels reach half their widest line each way, so a 40-point label spans 20 left and
    // 20 right of its tick.
    if (degrees == 0) {
      result.push_back({label.position, label.width() / 2, label.width() / 2});
      continue;
    }
    const TurnedBlock block = turned_block(label, degrees, line_height);
    result.push_back({label.position, block.left(), block.right()});
  }
  return result;
}

}  // namespace lodra::layout
