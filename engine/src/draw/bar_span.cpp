/*
 * Converts data values and point lengths into units of a bar's continuous axis, and gives the axis
 * range widened for clamping bar ends.
 */
#include "draw/bar_span.h"

#include <cmath>

#include "scale/log_math.h"

namespace lodra::draw {

std::optional<double> BarSpan::axis_value(double value) const {
  if (!std::isfinite(value)) return std::nullopt;
  if (!scale_.is_log()) return value;
  if (!(value > 0)) return std::nullopt;
  // On a log axis the coordinate is measured from the scale's low bound by log_offset.
  return log_offset(value, scale_.low);
}

double points_as_units(const AxisSpan& span, double points) {
  // Axis units per point are the span's axis range over the absolute plot extent.
  return points * ((span.high - span.low) / std::fabs(span.plot_extent));
}

ExtendedRange BarSpan::extended(double margin_points) const {
  const double margin = units(margin_points);
  return {span_.low - margin, span_.high + margin};
}

double BarSpan::baseline(resolve::NormalizedPos baseline) const {
  // Linear bars rise from 0 whatever position is asked for.
  if (!scale_.is_log()) return 0;
  return span_.low + baseline * (span_.high - span_.low);
}

}  // namespace lodra::draw
