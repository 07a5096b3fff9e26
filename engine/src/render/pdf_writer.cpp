/*
 * Writes a scene as a one-page PDF held in memory. render_pdf rejects non-finite sizes and makes
 * each side at least one point. write_page then opens a vector surface whose output append_bytes
 * gathers into a byte vector, paints the background and the items through a Canvas, and finishes
 * the surface. A cairo status other than success from any step becomes a single Style error.
 */
#include "render/pdf_writer.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <string_view>

#include "render/canvas.h"
#include "render/embedded_text.h"
#include "render/raster_paint.h"

namespace lodra::render {

namespace {

constexpr std::string_view kContext = "Figure.to_pdf()";

// Cairo's write callback: bad_alloc becomes CAIRO_STATUS_NO_MEMORY, so the exception never unwinds
// through cairo's C code, and the surface reports the error instead.
cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
  auto& out = *static_cast<std::vector<std::uint8_t>*>(closure);
  try {
    out.insert(out.end(), data, data + length);
  } catch (const std::bad_alloc&) {
    return CAIRO_STATUS_NO_MEMORY;
  }
  return CAIRO_STATUS_SUCCESS;
}

// The error text includes cairo's own description of the failing status.
std::unexpected<Error> surface_error(cairo_status_t status) {
  return fail(ErrorKind::Style, kContext, {}, {},
              cat("the PDF could not be written (", cairo_status_to_string(status),
                  "); try a smaller figure."));
}

// Draws the scene on a page whose bytes go to `out`, and finishes the document.
cairo_status_t write_page(const scene::Scene& scene, GlyphSource* text_glyphs, double width,
                          double height, std::vector<std::uint8_t>& out) {
  CairoSurface surface(cairo_pdf_surface_create_for_stream(append_bytes, &out, width, height));
  // Cairo returns a surface object even when creation fails, so its status must be checked before
  // it is used.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    return cairo_surface_status(surface.get());
  }
  // An empty date leaves the creation date out; otherwise every run would differ.
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, "");
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "lodra");
  CairoContext context(cairo_create(surface.get()));
  if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) return cairo_status(context.get());

  // The canvas takes whole points, rounded up: a width of 100.2 points gives 101.
  Canvas canvas = Canvas::over_page(CairoTarget{std::move(surface), std::move(context)},
                                    static_cast<std::uint32_t>(std::ceil(width)),
                                    static_cast<std::uint32_t>(std::ceil(height)));
  std::optional<EmbeddedText> embedded;
  // Text items are then set through the EmbeddedText built from the glyph source.
  if (text_glyphs) canvas.set_text_with(embedded.emplace(*text_glyphs));
  // A background with zero alpha is not painted, which leaves the page transparent.
  if (scene.background.a != 0) {
    set_solid_paint(canvas.context(), scene.background);
    cairo_paint(canvas.context());
  }
  canvas.items(scene.items, std::nullopt, 0);
  // An unhealthy canvas reports its context's status instead of finishing the page.
  if (!canvas.healthy()) return cairo_status(canvas.context());
  // Finishing sends the remaining bytes through append_bytes, so the status read after it also
  // reflects write failures.
  cairo_surface_finish(canvas.surface());
  return cairo_surface_status(canvas.surface());
}

}  // namespace

Result<std::vector<std::uint8_t>> render_pdf(const scene::Scene& scene, GlyphSource* text_glyphs) {
  // Checked before clamping, because std::max(NaN, 1.0) returns NaN.
  if (!std::isfinite(scene.width) || !std::isfinite(scene.height)) {
    return fail(ErrorKind::Style, kContext, {}, {},
                "the figure size is not finite; use a finite width and height.");
  }
  std::vector<std::uint8_t> bytes;
  const cairo_status_t status = write_page(scene, text_glyphs, std::max(double{scene.width}, 1.0),
                                           std::max(double{scene.height}, 1.0), bytes);
  if (status != CAIRO_STATUS_SUCCESS) return surface_error(status);
  return bytes;
}

}  // namespace lodra::render
