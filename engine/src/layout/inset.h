// Horizontal inset of a plot so that its x tick labels, centred on their ticks, stay inside the
// panel: the plot's left and right edges move inwards, within limits, just enough.
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "layout/tick_label.h"

namespace lodra::layout {

// Where the plot's edges may go and where labels must stay.
struct InsetEdges {
  double default_left = 0;   // the plot's left edge without inset
  double most_left = 0;      // the farthest the left edge may move right
  double least_right = 0;    // the farthest the right edge may move left
  double default_right = 0;  // the plot's right edge without inset
  double low = 0;            // labels must not reach left of this
  double high = 0;           // nor right of this
};

// The point at fraction t of the plot width, from its left edge, is at least (lower) or at most
// (upper) `value`.
struct InsetRequirement {
  double value = 0;
  double t = 0;
};

struct InsetRequirements {
  std::vector<InsetRequirement> lower;
  std::vector<InsetRequirement> upper;
};

// The plot widths D = B − A that the requirements allow.
struct InsetWidths {
  double least = 1;  // every plot keeps at least 1 pt
  double most = std::numeric_limits<double>::infinity();
};

struct PlotSpan {
  double left = 0;
  double right = 0;
  friend bool operator==(const PlotSpan&, const PlotSpan&) = default;
};

// The limits on the edges at t = 0, two requirements per label, then the limits at t = 1: in
// ascending t when the labels are.
InsetRequirements inset_requirements(const InsetEdges& edges,
                                     std::span<const TickLabelExtent> labels);

// The widths that every pair of a lower and an upper requirement allows, as a comparison of
// every pair would find them, in O(n log n); none when two requirements at the same point
// contradict each other.
std::optional<InsetWidths> allowed_widths(const InsetRequirements& requirements);

// The plot's edges that keep every label in place, as wide as they can be and moved as little
// as they must; nothing when the labels cannot fit.
std::optional<PlotSpan> fit_x_labels(const InsetEdges& edges,
                                     std::span<const TickLabelExtent> labels);

// The width of the widest label that would fit: with every half width capped at the largest cap
// that lets all labels fit, twice that cap.
double widest_label_that_fits(const InsetEdges& edges, std::span<const TickLabelExtent> labels);

}  // namespace lodra::layout
