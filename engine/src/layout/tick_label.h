// The tick labels of one side of a panel, measured with their positions along the axis.
#pragma once

#include <span>
#include <vector>

#include "layout/label.h"
#include "resolve/continuous_axis.h"

namespace lodra::layout {

struct TickLabel {
  resolve::NormalizedPos position = 0;
  Label label;              // the first line
  std::vector<Label> more;  // the lines below it, for a label broken into lines

  double width() const;  // of the widest line
  std::size_t lines() const { return 1 + more.size(); }
};

// How far an x tick label reaches to each side of its tick.
struct TickLabelExtent {
  resolve::NormalizedPos position = 0;
  double left = 0;
  double right = 0;

  double reach() const { return left > right ? left : right; }
  friend bool operator==(const TickLabelExtent&, const TickLabelExtent&) = default;
};

// The widest label, the first of equal widths; null when there is none.
const TickLabel* widest(std::span<const TickLabel> labels);

// Labels turned by `degrees` (lines `line_height` apart) reach as their turned blocks do.
std::vector<TickLabelExtent> extents(std::span<const TickLabel> labels, double degrees,
                                     double line_height);

}  // namespace lodra::layout
