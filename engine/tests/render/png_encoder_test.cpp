/*
 * Checks encode, which turns a Pixmap of premultiplied pixels into PNG bytes for a given dpi and
 * optional thread count. Each test decodes the result with a test decoder and compares the chunk
 * order, the pHYs fields, the straight RGBA and the filter type of each row. filled makes a pixmap
 * of one repeated packed pixel, packed as alpha in the top byte followed by red, green and blue,
 * as the 256 by 256 test writes them.
 */
#include "render/png_encoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "png_decode.h"

namespace lodra::render {
namespace {

using testing::decode_png;

Pixmap filled(std::uint32_t width, std::uint32_t height, std::uint32_t pixel) {
  std::optional<Pixmap> pixmap = Pixmap::allocate(width, height);
  pixmap->fill(pixel);
  return std::move(*pixmap);
}

TEST(PngEncoder, OneByOneImageHasTheChunksInOrder) {
  auto file = encode(filled(1, 1, premultiplied({12, 34, 56, 255})), 72);
  ASSERT_TRUE(file.has_value());
  auto png = decode_png(*file);
  ASSERT_TRUE(png.has_value());
  // The pHYs chunk sits between IHDR and IDAT.
  EXPECT_EQ(png->chunk_types, (std::vector<std::string>{"IHDR", "pHYs", "IDAT", "IEND"}));
  EXPECT_EQ(png->width, 1u);
  EXPECT_EQ(png->height, 1u);
  EXPECT_EQ(png->rgba, (std::vector<std::uint8_t>{12, 34, 56, 255}));
}

TEST(PngEncoder, RecordsTheResolutionInPixelsPerMetre) {
  const struct {
    std::int64_t dpi;
    std::uint32_t expected;
  } cases[] = {{72, 2835}, {96, 3780}, {100, 3937}, {2400, 94488}};
  for (const auto& c : cases) {
    auto png = decode_png(*encode(filled(2, 2, 0), c.dpi));
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->pixels_per_unit_x, c.expected) << c.dpi;
    EXPECT_EQ(png->pixels_per_unit_y, c.expected) << c.dpi;
    // Unit 1 is the metre in the PNG pHYs chunk.
    EXPECT_EQ(png->unit, 1) << c.dpi;
  }
  // A negative dpi gives 0, and an overflowing one saturates at the largest 32-bit value.
  EXPECT_EQ(pixels_per_metre(-5), 0u);
  EXPECT_EQ(pixels_per_metre(std::numeric_limits<std::int64_t>::max()), 4294967295u);
}

TEST(PngEncoder, TransparentCanvasEncodesAsZeros) {
  // Alpha 0 premultiplies every channel to zero, so the decoded image is all zeros.
  auto png = decode_png(*encode(filled(3, 2, premultiplied({200, 100, 50, 0})), 96));
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(png->rgba, std::vector<std::uint8_t>(3 * 2 * 4, 0));
}

// Row a, column c holds the premultiplied pixel (c, c / 2, a - c, a) for every c up to a, so
// that every alpha meets a spread of channel values and the rows differ enough for each filter.
TEST(PngEncoder, DecodesToTheDemultipliedCanvasWithAFilterOnEveryRow) {
  Pixmap pixmap = filled(256, 256, 0);
  std::vector<std::uint8_t> expected(256 * 256 * 4, 0);
  // Demultiplies with round half up, e.g. channel 50 at alpha 100 gives 50 / 0.392 = 127.5, which
  // becomes 128.
  auto straight = [](std::uint32_t channel, std::uint32_t alpha) {
    if (alpha == 255) return static_cast<std::uint8_t>(channel);
    return static_cast<std::uint8_t>(std::floor(channel / (alpha / 255.0) + 0.5));
  };
  // Row 0 stays fully transparent; c runs only up to a, so r, g and b = a - c never exceed alpha
  // and every pixel is validly premultiplied.
  for (std::uint32_t a = 1; a < 256; ++a) {
    for (std::uint32_t c = 0; c <= a; ++c) {
      const std::uint32_t r = c, g = c / 2, b = a - c;
      pixmap.row(a)[c] = a << 24 | r << 16 | g << 8 | b;
      std::uint8_t* out = &expected[(a * 256 + c) * 4];
      out[0] = straight(r, a), out[1] = straight(g, a), out[2] = straight(b, a), out[3] = a;
    }
  }
  auto png = decode_png(*encode(std::move(pixmap), 72));
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(png->rgba, expected);
  // Filter types 1 to 4 are Sub, Up, Average and Paeth; type 0 (None) is rejected on every row.
  for (std::uint8_t filter : png->filters) EXPECT_TRUE(filter >= 1 && filter <= 4) << int{filter};
}

// Tall enough for several bands of rows, each compressed apart: flat stretches, gradients and
// noise, so that bands end in different kinds of deflate block.
TEST(PngEncoder, BandsMakeTheSameFileOnAnyNumberOfThreads) {
  // Each 300-row period has 100 gradient rows, 100 flat rows and 100 rows of noise of varying
  // alpha.
  auto image = [] {
    Pixmap pixmap = filled(400, 900, premultiplied({250, 250, 250, 255}));
    std::uint32_t noise = 12345;
    for (std::uint32_t y = 0; y < 900; ++y) {
      for (std::uint32_t x = 0; x < 400; ++x) {
        // A linear congruential step per pixel, seeded afresh on each call, so every call builds
        // the identical image.
        noise = noise * 1103515245 + 12345;
        if (y % 300 < 100)
          pixmap.row(y)[x] = premultiplied({std::uint8_t(x), std::uint8_t(y), 9, 255});
        if (y % 300 >= 200)
          pixmap.row(y)[x] =
              premultiplied({std::uint8_t(noise >> 16), 0, 0, std::uint8_t(noise >> 24)});
      }
    }
    return pixmap;
  };
  Pixmap reference = image();
  auto alone = encode(image(), 72, 1);
  ASSERT_TRUE(alone.has_value());
  // Two, three and eight threads must produce the same bytes as one thread.
  for (unsigned threads : {2u, 3u, 8u}) EXPECT_EQ(*encode(image(), 72, threads), *alone) << threads;
  auto png = decode_png(*alone);
  ASSERT_TRUE(png.has_value());
  ASSERT_EQ(png->rgba.size(), reference.pixel_count() * 4);
  for (std::size_t i = 0; i < reference.pixel_count(); ++i) {
    const std::uint32_t pixel = reference.pixels()[i];
    // Opaque pixels must decode to their packed channels exactly.
    if (alpha_of(pixel) != 255) continue;  // demultiplying is checked above
    const std::uint8_t rgba[4] = {std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8),
                                  std::uint8_t(pixel), 255};
    ASSERT_TRUE(std::equal(rgba, rgba + 4, png->rgba.begin() + i * 4)) << i;
  }
}

}  // namespace
}  // namespace lodra::render
