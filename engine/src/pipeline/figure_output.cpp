/*
 * All three outputs share one path: they build the figure's scene from the global font library,
 * tag errors with the caller's name, then hand the scene to a writer.
 */
#include "pipeline/figure_output.h"

#include "pipeline/figure_scene.h"
#include "pipeline/font_glyph_source.h"
#include "render/pdf_writer.h"
#include "render/png_raster.h"
#include "render/svg_writer.h"
#include "scene/scene.h"
#include "text/font_library.h"

namespace lodra::pipeline {

Result<std::vector<std::uint8_t>> to_png(const Figure& figure, std::int64_t dpi) {
  // The dpi is checked before the scene is built, so a bad value fails without any layout work.
  LODRA_TRY(render::check_dpi(dpi));
  LODRA_TRY_ASSIGN(scene::Scene page,
                   figure_scene(figure, text::FontLibrary::global(), "Figure.to_png()"));
  return render::render_png(page, dpi);
}

Result<std::string> to_svg(const Figure& figure, SvgText text) {
  LODRA_TRY_ASSIGN(scene::Scene page,
                   figure_scene(figure, text::FontLibrary::global(), "Figure.to_svg()"));
  return render::render_svg(page, text);
}

Result<std::vector<std::uint8_t>> to_pdf(const Figure& figure, SvgText text) {
  const text::FontLibrary& fonts = text::FontLibrary::global();
  LODRA_TRY_ASSIGN(scene::Scene page, figure_scene(figure, fonts, "Figure.to_pdf()"));
  // Outlines need no glyph source. Editable text passes a FontGlyphSource over the same library
  // that laid the scene out, and it lives until render_pdf returns.
  if (text == SvgText::Outlines) return render::render_pdf(page);
  FontGlyphSource glyphs(fonts);
  return render::render_pdf(page, &glyphs);
}

}  // namespace lodra::pipeline
