/*
 * Turns placed labels into Text items that carry both the string and its glyph outline. The
 * outline is set at the label's origin and turned about that origin when the label is rotated. The
 * push helpers append one item per label present.
 */
#include "draw/text_items.h"

#include <utility>

namespace lodra::draw {

scene::Item text_item(const layout::Label& label, Rgba color) {
  const scene::Point origin{scene::narrow(label.x), scene::narrow(label.y)};
  scene::Path outline = label.layout.outline(origin.x, origin.y);
  // The outline is turned about the origin, so a rotated label keeps its baseline start in place;
  // unrotated labels skip the turn.
  if (label.angle != 0) outline = outline.turned(label.angle, origin.x, origin.y);
  return scene::Item{scene::Text{label.text, std::move(outline), label.style, origin, color,
                                 label.layout.width, static_cast<float>(label.angle)}};
}

void push_texts(std::span<const layout::Label> labels, Rgba color,
                std::vector<scene::Item>& items) {
  for (const layout::Label& label : labels) items.push_back(text_item(label, color));
}

void push_text(const std::optional<layout::Label>& label, Rgba color,
               std::vector<scene::Item>& items) {
  if (label) items.push_back(text_item(*label, color));
}

void push_text(const std::optional<layout::HeaderLine>& line, Rgba color,
               std::vector<scene::Item>& items) {
  // A header line contributes only its label.
  if (line) items.push_back(text_item(line->label, color));
}

}  // namespace lodra::draw
