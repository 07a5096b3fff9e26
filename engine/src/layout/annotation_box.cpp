/*
 * Places annotation boxes on the page. measure_annotations lays out each note's text in one body
 * style, and box_width and box_height add the padding on every side. place_annotation sets the box
 * at its point by the anchor's share and the note's offset, pulls it inside the plot, and adds an
 * arrow start when the note asks for one. check_annotations_fit reports, as a style error, the
 * first measured box wider or taller than the plot.
 */
#include "layout/annotation_box.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "layout/fit_messages.h"
#include "layout/text_styles.h"

namespace lodra::layout {

namespace {

// Slack before a box counts as too large, so a box matching the plot up to rounding still passes.
constexpr double kFitTolerance = 1e-6;
// The shortest arrow drawn, in points: a point closer to the box than this gets none.
constexpr double kShortestArrow = 2.0;

// The share of the box's width and height that lies left of and above its anchor.
struct AnchorShare {
  double across = 0.5;
  double down = 0.5;
};

// The fraction of the box left of and above the point; BottomRight gives {1, 1}, so the box's
// bottom-right corner lands on the point.
AnchorShare anchor_share(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::Center:
      return {0.5, 0.5};
    case TextAnchor::Left:
      return {0.0, 0.5};
    case TextAnchor::Right:
      return {1.0, 0.5};
    case TextAnchor::Top:
      return {0.5, 0.0};
    case TextAnchor::Bottom:
      return {0.5, 1.0};
    case TextAnchor::TopLeft:
      return {0.0, 0.0};
    case TextAnchor::TopRight:
      return {1.0, 0.0};
    case TextAnchor::BottomLeft:
      return {0.0, 1.0};
    case TextAnchor::BottomRight:
      return {1.0, 1.0};
  }
  // Reached only for a value outside the listed enumerators; the default share centres the box.
  return {};
}

// `start` moved the least that puts [start, start + length] inside [low, low + room]; the low
// end wins when the length exceeds the room.
double kept_within(double start, double length, double low, double room) {
  // Example: start 90, length 20, low 0, room 100: min(90, 80) is 80 and max(80, 0) is 80, so the
  // box moves left by 10. With length 120 the min gives -20 and the max returns 0.
  return std::max(std::min(start, low + room - length), low);
}

std::optional<geometry::PlotPoint> arrow_start(const Rect& box, geometry::PlotPoint point) {
  const double cx = box.left + box.width / 2, cy = box.top + box.height / 2;
  const double dx = point.x - cx, dy = point.y - cy;
  const double distance = std::hypot(dx, dy);
  constexpr double kNever = std::numeric_limits<double>::infinity();
  // A point at the centre has no direction to draw in; the negated test also turns away a NaN
  // distance.
  if (!(distance > 0)) return std::nullopt;
  // How far along (dx, dy) the ray from the centre leaves the box.
  const double exit = std::min(dx == 0 ? kNever : box.width / 2 / std::fabs(dx),
                               dy == 0 ? kNever : box.height / 2 / std::fabs(dy));
  // exit is the fraction of (dx, dy) that reaches the box edge. Example: a 40 × 20 box with the
  // point 40 right of centre gives exit 0.5, so start is 20 + 2 = 22 and the arrow is 18 long.
  const double start = exit * distance + kArrowGap;
  if (distance - start < kShortestArrow) return std::nullopt;
  return geometry::PlotPoint{cx + dx / distance * start, cy + dy / distance * start};
}

std::unexpected<Error> too_large(std::string_view context, const Label& label,
                                 std::string_view extent, double size, double room,
                                 std::string_view hint) {
  // The room is floored for the message, so a 100.7 pt plot is reported as 100 pt.
  return fail(
      ErrorKind::Style, context, {}, hint,
      cat("the annotation ", quoted(label.text), " is ", points(stated_width(size, room)), " pt ",
          extent, " with its padding; the plot has ", points(std::floor(room)), " pt."));
}

}  // namespace

std::vector<Label> measure_annotations(const Theme& theme, std::span<const Annotation> notes,
                                       const text::FontLibrary& fonts) {
  std::vector<Label> measured;
  measured.reserve(notes.size());
  const scene::TextStyle style = body_style(theme);
  for (const Annotation& note : notes) measured.push_back(measure(fonts, note.text, style));
  return measured;
}

double box_width(const Label& measured) { return measured.width() + 2 * kAnnotationPadding; }

double box_height(const Label& measured) {
  return measured.ascent() + measured.descent() + 2 * kAnnotationPadding;
}

PlacedAnnotation place_annotation(const Label& measured, const Annotation& note,
                                  geometry::PlotPoint point, const Rect& plot) {
  const AnchorShare share = anchor_share(note.anchor);
  Rect box{0, 0, box_width(measured), box_height(measured)};
  // The point moves right by dx, then left by the anchor's share of the width.
  box.left =
      kept_within(point.x + note.dx - share.across * box.width, box.width, plot.left, plot.width);
  // dy counts upward while page y grows downward, hence the subtraction.
  box.top =
      kept_within(point.y - note.dy - share.down * box.height, box.height, plot.top, plot.height);
  Label label = measured;
  label.x = box.left + kAnnotationPadding;
  // The baseline sits one ascent below the inner padding, so the text's top meets the padding.
  label.y = box.top + kAnnotationPadding + measured.ascent();
  return {std::move(label), box, note.arrow ? arrow_start(box, point) : std::nullopt};
}

Status check_annotations_fit(std::string_view context, std::span<const Label> measured,
                             const Rect& plot) {
  for (const Label& label : measured) {
    // Width is checked first, so a box too large both ways is reported as too wide.
    if (box_width(label) > plot.width + kFitTolerance) {
      return too_large(context, label, "wide", box_width(label), plot.width,
                       "shorten the annotation or widen the figure.");
    }
    if (box_height(label) > plot.height + kFitTolerance) {
      return too_large(context, label, "tall", box_height(label), plot.height,
                       "make the figure taller.");
    }
  }
  return {};
}

}  // namespace lodra::layout
