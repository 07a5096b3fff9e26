/*
 * Draws each annotation that has measured text, pairing notes and measured labels by index and
 * ignoring any left over in the longer span. Each note's x (a number or a category name) and y are
 * mapped through the panel's axes to a page point, and the note is dropped when that point lies
 * off the plot. The layout step then places the label, and sometimes an arrow start, inside the
 * plot. Backdrop, text and arrow are appended in that order and wrapped in one group clipped to
 * the plot rectangle.
 */
#include "draw/annotations.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "draw/axis_numbers.h"
#include "draw/backdrop.h"
#include "draw/text_items.h"
#include "layout/annotation_box.h"

namespace lodra::draw {

namespace {

// How far a point may lie beyond the plot's edge and still count as on it, in points: the
// rounding of a position at the axis's limit.
constexpr double kEdgeTolerance = 1e-6;
// Stroke width of the arrow's shaft, in points.
constexpr float kArrowWidth = 1.0f;

// The x may be a number or a category name, but the y is read only as a number.
std::optional<geometry::PlotPoint> visible_point(const PanelContext& panel,
                                                 const Annotation& note) {
  const geometry::PlotPoint point{panel.clip.x.to_plot(axis_position(panel.axes.x, note.x)),
                                  panel.clip.y.to_plot(axis_number(panel.axes.y, note.y))};
  const PanelFrame& frame = panel.frame;
  // The plot rectangle grown by the tolerance on every side, so a point at an axis limit that
  // rounds a hair past the edge still counts as inside.
  const geometry::ClipRect plot{frame.plot_left - kEdgeTolerance, frame.plot_top - kEdgeTolerance,
                                frame.plot_right() + kEdgeTolerance,
                                frame.plot_bottom() + kEdgeTolerance};
  if (!plot.contains(point.x, point.y)) return std::nullopt;  // also when not a number
  return point;
}

// A line from `start` to under the head, and the head: a triangle whose tip is `tip`.
void push_arrow(geometry::PlotPoint start, geometry::PlotPoint tip, Rgba color,
                std::vector<scene::Item>& items) {
  // Worked case: start (0,0), tip (10,0) gives length 10, unit (1,0), head 6, half-width 2.5 and
  // base (4,0); the shaft ends at (7,0) and the triangle is (10,0), (4,2.5), (4,-2.5).
  const double dx = tip.x - start.x, dy = tip.y - start.y;
  const double length = std::hypot(dx, dy);
  const double ux = dx / length, uy = dy / length;
  // An arrow shorter than the head length shrinks the head in proportion: length 3 gives head 3
  // and half-width 1.25, so its shape is kept.
  const double head = std::min(kArrowHeadLength, length);
  const double half = kArrowHeadWidth / 2 * head / kArrowHeadLength;
  const geometry::PlotPoint base{tip.x - ux * head, tip.y - uy * head};
  scene::Path shaft;
  shaft.move_to(start.x, start.y);
  // Halfway into the head the triangle is half/2 wide on each side (1.25 points with the default
  // sizes), which is more than the shaft's 0.5-point half-width, so the butt end is covered.
  shaft.line_to(base.x + ux * head / 2, base.y + uy * head / 2);  // ends inside the head
  items.push_back(scene::Item{scene::Stroke{
      std::move(shaft), {{}, color, kArrowWidth, scene::LineCap::Butt, scene::LineJoin::Miter}}});
  scene::Path triangle;
  triangle.move_to(tip.x, tip.y);
  // The two base corners lie on the perpendicular (-uy, ux), one on each side of the base.
  triangle.line_to(base.x - uy * half, base.y + ux * half);
  triangle.line_to(base.x + uy * half, base.y - ux * half);
  triangle.close();
  items.push_back(scene::Item{scene::Fill{std::move(triangle), color}});
}

}  // namespace

std::optional<scene::Item> annotations(const Theme& theme, const resolve::Resolved& axes,
                                       const PanelFrame& frame, std::span<const Annotation> notes,
                                       std::span<const layout::Label> measured) {
  const PanelContext panel = PanelContext::make(theme, axes, frame, 0);
  // The plot as a layout rectangle, which the placement uses to keep the text inside.
  const layout::Rect plot{frame.plot_left, frame.plot_top, frame.plot_width, frame.plot_height};
  std::vector<scene::Item> items;
  for (std::size_t i = 0; i < notes.size() && i < measured.size(); ++i) {
    const std::optional<geometry::PlotPoint> point = visible_point(panel, notes[i]);
    if (!point) continue;
    layout::PlacedAnnotation placed = layout::place_annotation(measured[i], notes[i], *point, plot);
    // The backdrop is pushed only when the note asks for it, and always ahead of its text.
    if (notes[i].backdrop) items.push_back(backdrop(placed.box, theme));
    items.push_back(text_item(placed.label, theme.text_color));
    // The arrow runs from the placed start to the annotated point itself.
    if (placed.arrow_start) push_arrow(*placed.arrow_start, *point, theme.text_color, items);
  }
  // With nothing visible, no empty group is produced.
  if (items.empty()) return std::nullopt;
  const scene::Rect clip{scene::narrow(frame.plot_left), scene::narrow(frame.plot_top),
                         scene::narrow(frame.plot_width), scene::narrow(frame.plot_height)};
  return scene::Item{scene::ItemGroup(std::move(items), clip)};
}

}  // namespace lodra::draw
