#include "layout/tick_label.h"

#include <algorithm>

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

std::vector<TickLabelExtent> extents(std::span<const TickLabel> labels) {
  std::vector<TickLabelExtent> result;
  result.reserve(labels.size());
  for (const TickLabel& label : labels) {
    result.push_back({label.position, label.width() / 2});
  }
  return result;
}

}  // namespace lodra::layout
