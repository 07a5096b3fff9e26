/*
 * Turns a placed legend layout into scene items. legend gathers everything into one group in a
 * fixed order: the backdrop, then the keyed rows, then the direct labels, then the colour bar.
 * Later items therefore paint over earlier ones. Within a row, each entry is drawn as chip,
 * swatch, then label, and the swatch, backdrop and colour bar are drawn by their own helpers.
 */
#include "draw/legend_items.h"

#include <utility>

#include "draw/backdrop.h"
#include "draw/bar_shape.h"
#include "draw/color_bar.h"
#include "draw/fill_paint.h"
#include "draw/legend_swatch.h"
#include "draw/text_items.h"

namespace lodra::draw {

namespace {

// The share of the series colour's opacity that a chip is tinted with.
constexpr float kChipOpacity = 0.14f;

scene::Item chip(const layout::Rect& rect, Rgba color) {
  // A radius of half the height turns both ends into full semicircles, which gives the pill shape.
  const double radius = rect.height / 2;
  scene::Path pill = rounded_rect(rect.left, rect.right(), rect.bottom(), rect.top, radius, radius);
  return scene::Item{scene::Fill{std::move(pill), scaled_alpha(color, kChipOpacity)}};
}

void push_direct(const layout::DirectLabel& direct, std::vector<scene::Item>& items) {
  // The end dot is optional; the label is drawn in either case.
  if (const auto& end = direct.dot) {
    items.push_back(dot(direct.color, direct.anchor_x, end->y, end->size));
  }
  push_text(direct.label, direct.color, items);
}

}  // namespace

void row(const Theme& theme, std::span<const layout::RowEntry> entries,
         std::vector<scene::Item>& items) {
  for (const layout::RowEntry& entry : entries) {
    // The chip is pushed before the swatch and label so that both sit on top of it.
    if (entry.chip) items.push_back(chip(*entry.chip, entry.swatch.color));
    push_swatch(entry, theme, items);
    items.push_back(text_item(entry.label, theme.text_color));
  }
}

std::optional<scene::Item> legend(const Theme& theme, const layout::Layout& layout) {
  if (layout.legend_rows.empty() && layout.direct_labels.empty() && !layout.color_bar) {
    return std::nullopt;
  }
  std::vector<scene::Item> items;
  if (layout.legend_backdrop) items.push_back(backdrop(*layout.legend_backdrop, theme));
  row(theme, layout.legend_rows, items);
  for (const layout::DirectLabel& direct : layout.direct_labels) push_direct(direct, items);
  if (layout.color_bar) push_color_bar(theme, *layout.color_bar, items);
  return scene::Item{scene::ItemGroup{std::move(items)}};
}

}  // namespace lodra::draw
