/*
 * Turns a scene into pixels and then into a PNG file. rasterize checks the dpi and works out the
 * pixel size, rejecting sizes that are too large, before allocating anything. It fills the pixmap
 * with the background and draws the items through a Canvas scaled by dpi per points-per-inch.
 * render_png passes the result to the encoder with the same dpi, which the encoder records in the
 * file.
 */
#include "render/png_raster.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "base/units.h"
#include "render/canvas.h"
#include "render/png_encoder.h"

namespace lodra::render {

namespace {

constexpr std::string_view kContext = "Figure.to_png()";

std::unexpected<Error> size_error(std::string problem) {
  return fail(ErrorKind::Style, kContext, {}, {},
              cat(problem, "; use a smaller figure size or a lower dpi."));
}

// A whole number held in a double, written as a plain integer however large.
std::string whole(double value) {
  // A finite double has at most 309 integer digits, so fixed notation with no fraction always fits
  // in this buffer.
  char buffer[400];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0).ptr;
  return std::string(buffer, end);
}

struct PixelSize {
  std::uint32_t width;
  std::uint32_t height;
};

Result<PixelSize> pixel_size(const scene::Scene& scene, std::int64_t dpi) {
  if (!std::isfinite(scene.width) || !std::isfinite(scene.height)) {
    return fail(ErrorKind::Style, kContext, {}, {},
                "the figure size is not finite; use a finite width and height.");
  }
  // Each side is rounded to the nearest pixel, with at least one, so a zero-sized figure still
  // gives a 1 × 1 image.
  auto pixels = [dpi](float points) {
    return std::max(
        std::round(static_cast<double>(dpi) * (static_cast<double>(points) / kPointsPerInch)), 1.0);
  };
  const double w = pixels(scene.width), h = pixels(scene.height);
  // Compared as doubles before the casts to 32 bits, so a huge size is reported rather than
  // truncated.
  if (w > kMaxImageSide || h > kMaxImageSide) {
    return size_error(cat("the image would be ", whole(w), " by ", whole(h), " pixels, over ",
                          kMaxImageSide, " on one side"));
  }
  const auto size = PixelSize{static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h)};
  // The 64-bit product cannot overflow for two 32-bit sides.
  const std::uint64_t count = std::uint64_t{size.width} * size.height;
  if (count > kMaxImagePixels) {
    return size_error(cat("the image would have ", count, " pixels, over ", kMaxImagePixels));
  }
  return size;
}

}  // namespace

Status check_dpi(std::int64_t dpi) {
  // Both bounds are inclusive.
  if (dpi >= kMinDpi && dpi <= kMaxDpi) return {};
  return fail(ErrorKind::Style, kContext, "dpi", {},
              cat("dpi ", dpi, " is out of range; use a value from ", kMinDpi, " to ", kMaxDpi, "."));
}

Result<Pixmap> rasterize(const scene::Scene& scene, std::int64_t dpi, unsigned threads) {
  LODRA_TRY(check_dpi(dpi));
  LODRA_TRY_ASSIGN(PixelSize size, pixel_size(scene, dpi));
  std::optional<Pixmap> pixmap = Pixmap::allocate(size.width, size.height);
  if (!pixmap) return size_error("the image cannot be allocated");
  // The background is filled before the canvas is opened, so the items are painted over it.
  pixmap->fill(premultiplied(scene.background));

  const float scale = static_cast<float>(static_cast<double>(dpi) / kPointsPerInch);
  std::optional<Canvas> canvas = Canvas::open(*pixmap, scale, threads);
  if (!canvas) return size_error("the image cannot be allocated");
  canvas->items(scene.items, std::nullopt, 0);
  // The rasterizer only fails for want of memory, and then stops drawing: the picture would
  // be incomplete.
  if (!canvas->healthy()) return size_error("the image cannot be allocated");
  // The canvas draws on the pixmap's memory, so it is released before the pixmap is moved out.
  canvas.reset();
  return std::move(*pixmap);
}

Result<std::vector<std::uint8_t>> render_png(const scene::Scene& scene, std::int64_t dpi) {
  LODRA_TRY_ASSIGN(Pixmap pixmap, rasterize(scene, dpi));
  return encode(std::move(pixmap), dpi);
}

}  // namespace lodra::render
