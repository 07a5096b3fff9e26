// Annotations on the page: each text measured in the body style, then placed as a box (the text
// and its padding) at its point moved by its offset, kept inside the plot.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/theme.h"
#include "geometry/points.h"
#include "layout/label.h"
#include "layout/rect.h"
#include "model/annotation.h"

namespace lodra::text {
class FontLibrary;
}  // namespace lodra::text

namespace lodra::layout {

// The room between an annotation's text and the edge of its box, on every side, in points.
inline constexpr double kAnnotationPadding = 3.0;
// The gap an arrow leaves between the box and the start of its line, in points.
inline constexpr double kArrowGap = 2.0;

struct PlacedAnnotation {
  Label label;  // its baseline start placed
  Rect box;     // the text with its padding, inside the plot
  // Where an arrow to the point starts: on the line from the box's centre to the point, a gap
  // beyond the box. None when the point lies within that reach of the box.
  std::optional<geometry::PlotPoint> arrow_start;
};

// The text of each annotation in the theme's body style, in order.
std::vector<Label> measure_annotations(const Theme& theme, std::span<const Annotation> notes,
                                       const text::FontLibrary& fonts);

// The box's width and height: the text's advance and line height, each with the padding.
double box_width(const Label& measured);
double box_height(const Label& measured);

// The box whose anchor lies at `point` moved by the note's offset (dy upward), moved the least
// distance that brings it inside `plot`; a box larger than the plot sits at its top left.
PlacedAnnotation place_annotation(const Label& measured, const Annotation& note,
                                  geometry::PlotPoint point, const Rect& plot);

// The first annotation whose box is wider or taller than the plot, as a style error: it could
// not be kept inside.
Status check_annotations_fit(std::string_view context, std::span<const Label> measured,
                             const Rect& plot);

}  // namespace lodra::layout
