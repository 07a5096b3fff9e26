// Text items set as text in embedded fonts, for the PDF: each face of the glyph source becomes a
// font whose glyphs are drawn from their outlines (embedded by the PDF surface as a subset of
// the glyphs used), and each run is shown with its bytes of the text and its clusters, so that a
// reader selects, searches and copies the string.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "base/c_handle.h"
#include "render/canvas.h"
#include "render/glyph_source.h"

namespace lodra::render {

class EmbeddedText final : public TextSetter {
 public:
  explicit EmbeddedText(GlyphSource& source) : source_(source) {}

  // Draws the item's glyphs where its outline lies, in its colour, on the page of `context`.
  void set(cairo_t* context, const scene::Text& text) override;

 private:
  using FontFace = CHandle<cairo_font_face_t, cairo_font_face_destroy>;

  // The font of source face `face`, made on first use; null when it cannot be made.
  cairo_font_face_t* font(std::uint32_t face);
  // Gives the font of `run` every glyph of the run it does not hold yet.
  void add_glyphs(cairo_font_face_t* font, const TextRun& run);

  GlyphSource& source_;
  std::vector<FontFace> fonts_;  // by source face number
};

}  // namespace lodra::render
