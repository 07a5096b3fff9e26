/*
 * Opens the run's face once and, for each requested glyph, builds its outline and reads its
 * horizontal advance, both scaled into ems; an unopenable face leaves every shape empty.
 */
#include "text/glyph_shapes.h"

#include "text/face.h"
#include "text/open_face.h"
#include "text/path_builder.h"

namespace lodra::text {

std::vector<GlyphShape> glyph_shapes(const GlyphRun& run, std::span<const std::uint16_t> glyphs) {
  std::vector<GlyphShape> shapes(glyphs.size());
  with_face(run.handle, [&](const Face& face) {
    // The scale is one over units per em, so with 2048 units an x of 1024 becomes 0.5; a value
    // below 2 uses a scale of 1.
    const double em = 1.0 / (face.units_per_em() < 2 ? 1 : face.units_per_em());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      PathBuilder builder(shapes[i].outline, em, 0, 0);
      face.outline(glyphs[i], builder);
      shapes[i].advance =
          static_cast<float>(hb_font_get_glyph_h_advance(face.hb_font(), glyphs[i]) * em);
    }
  });
  return shapes;
}

}  // namespace lodra::text
