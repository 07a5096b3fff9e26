/*
 * Maps axis coordinates to plot points through the two AxisSpans, then clamps each result into the
 * clamp rectangle. Values far outside the axis therefore land on the rectangle's edge rather than
 * far off the page.
 */
#include "draw/line_clip.h"

#include <algorithm>

namespace lodra::draw {

geometry::PlotPoint LineClip::plot_point(double axis_x, double axis_y) const {
  return {std::clamp(x.to_plot(axis_x), clamp.min_x, clamp.max_x),
          std::clamp(y.to_plot(axis_y), clamp.min_y, clamp.max_y)};
}

geometry::Polylines<geometry::PlotPoint> LineClip::to_plot(
    const geometry::Polylines<geometry::AxisPoint>& polylines) const {
  return polylines.converted([this](geometry::AxisPoint p) { return plot_point(p.x, p.y); });
}

}  // namespace lodra::draw
