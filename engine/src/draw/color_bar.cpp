/*
 * Turns a placed colour bar into scene items. strip_image samples the bar's colour scale evenly
 * along its linear or log domain into an image one pixel across. push_color_bar appends that image
 * first and then the tick marks, labels and title, so everything after the strip is drawn over it.
 */
#include "draw/color_bar.h"

#include <cmath>
#include <memory>

#include "draw/segment.h"
#include "draw/text_items.h"
#include "draw/theme_width.h"

namespace lodra::draw {

namespace {

// The value a fraction `t` along the domain, from its low end.
double value_at(const ContinuousScale& domain, double t) {
  // Log domains step geometrically: with low 1, high 100 and t 0.5 this gives 10, where the linear
  // form below gives 50.5.
  if (domain.is_log()) return domain.low * std::pow(domain.high / domain.low, t);
  return domain.low + t * (domain.high - domain.low);
}

scene::Rect scene_rect(const layout::Rect& rect) {
  return {static_cast<float>(rect.left), static_cast<float>(rect.top),
          static_cast<float>(rect.width), static_cast<float>(rect.height)};
}

}  // namespace

scene::Image strip_image(const layout::PlacedColorBar& bar) {
  auto pixels = std::make_shared<std::vector<Rgba>>();
  pixels->reserve(kStripPixels);
  for (std::uint32_t i = 0; i < kStripPixels; ++i) {
    // A column's rows run top to bottom, from its high end.
    const std::uint32_t along = bar.vertical ? kStripPixels - 1 - i : i;
    const double t = static_cast<double>(along) / (kStripPixels - 1);
    pixels->push_back(bar.scale.color(value_at(bar.domain, t)));
  }
  const std::uint32_t columns = bar.vertical ? 1 : kStripPixels;
  const std::uint32_t rows = bar.vertical ? kStripPixels : 1;
  return scene::Image{std::move(pixels), columns, rows, scene_rect(bar.strip)};
}

void push_color_bar(const Theme& theme, const layout::PlacedColorBar& bar,
                    std::vector<scene::Item>& items) {
  items.push_back(scene::Item{strip_image(bar)});
  const scene::StrokeStyle stroke{{},
                                  theme.muted_color,
                                  theme_width(theme.grid_width),
                                  scene::LineCap::Butt,
                                  scene::LineJoin::Miter};
  const layout::Rect& strip = bar.strip;
  for (double at : bar.ticks) {
    if (bar.vertical) {
      // Each tick is a kColorBarTick-long mark pointing outward from the strip's right edge, or
      // below its bottom edge on a horizontal bar.
      items.push_back(
          segment(strip.right(), at, strip.right() + layout::kColorBarTick, at, stroke));
    } else {
      items.push_back(
          segment(at, strip.bottom(), at, strip.bottom() + layout::kColorBarTick, stroke));
    }
  }
  push_texts(bar.labels, theme.muted_color, items);
  push_text(bar.title, theme.text_color, items);
}

}  // namespace lodra::draw
