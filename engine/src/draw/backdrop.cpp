/*
 * Fills the rectangle with the theme's background, its alpha scaled by the legend backdrop alpha,
 * as a single scene fill.
 */
#include "draw/backdrop.h"

#include <utility>

#include "draw/fill_paint.h"
#include "draw/rectangle.h"

namespace lodra::draw {

scene::Item backdrop(const layout::Rect& rect, const Theme& theme) {
  scene::Path path = rectangle({rect.left, rect.top}, {rect.right(), rect.bottom()});
  return scene::Item{
      scene::Fill{std::move(path), scaled_alpha(theme.background, theme.legend_backdrop_alpha)}};
}

}  // namespace lodra::draw
