/*
 * Builds the layout text styles from the theme, each size being the theme's size times its font
 * scale; titles use the title font at semibold, the rest the body font at regular.
 */
#include "layout/text_styles.h"

#include "layout/label.h"

namespace lodra::layout {

namespace {

double scaled(const Theme& theme, float size) { return double{theme.font_scale} * size; }

}  // namespace

scene::TextStyle title_style(const Theme& theme) {
  return text_style(scaled(theme, theme.title_size), theme.title_font, Weight::Semibold, false);
}

scene::TextStyle figure_title_style(const Theme& theme) {
  // With title size 12 and font scale 1.25, the figure title gets 15 × 1.5 = 22.5.
  return text_style(scaled(theme, theme.title_size) * 1.5, theme.title_font, Weight::Semibold,
                    false);
}

scene::TextStyle body_style(const Theme& theme) {
  return text_style(scaled(theme, theme.text_size), theme.body_font, Weight::Regular, false);
}

scene::TextStyle tick_style(const Theme& theme) {
  return text_style(scaled(theme, theme.text_size), theme.body_font, Weight::Regular, true);
}

}  // namespace lodra::layout
