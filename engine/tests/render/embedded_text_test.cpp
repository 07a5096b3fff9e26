#include "render/embedded_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "raster_support.h"
#include "render/pdf_writer.h"

namespace lodra::render {
namespace {

using namespace testing;

// Every text is one run of face 0: a square glyph per byte of its text, whose clusters the case
// gives.
class SquareGlyphs final : public GlyphSource {
 public:
  explicit SquareGlyphs(std::vector<std::uint32_t> clusters) : clusters_(std::move(clusters)) {}

  std::vector<TextRun> runs(const scene::Text& text) override {
    TextRun run{0, 0, text.text.size(), {}};
    for (std::size_t i = 0; i < clusters_.size(); ++i) {
      run.glyphs.push_back({static_cast<std::uint16_t>(i + 1), 6.0f * i, 0, clusters_[i]});
    }
    return {run};
  }
  GlyphDrawing drawing(std::uint32_t, std::uint16_t) const override {
    return {path_of("M0 -0.5 L0.5 -0.5 L0.5 0 L0 0 Z"), 0.6f};
  }

 private:
  std::vector<std::uint32_t> clusters_;
};

scene::Scene page_with(std::string text, float size, float angle) {
  scene::Scene scene = page(100, 50, {255, 255, 255, 255});
  scene::Text item{std::move(text),
                   path_of("M10 20 L40 20 L40 10 Z"),
                   {size},
                   {10, 20},
                   {0, 0, 0, 255},
                   30,
                   angle};
  scene.items.push_back(scene::Item{std::move(item)});
  return scene;
}

std::size_t fonts_in(const std::vector<std::uint8_t>& pdf) {
  std::string bytes(pdf.begin(), pdf.end());
  std::size_t count = 0;
  for (auto at = bytes.find("/Subtype /Type3"); at != std::string::npos;
       at = bytes.find("/Subtype /Type3", at + 1)) {
    ++count;
  }
  return count;
}

// Text the rasterizer would refuse, or could not scale, must neither fail the page nor be set
// wrongly: clusters out of order make one cluster, bytes that are not UTF-8 or that hold
// noncharacters are shown without their text, and a size or turn that is not a finite number sets nothing.
TEST(EmbeddedText, SetsOrSkipsEveryTextWithoutFailingThePage) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::uint32_t> clusters;
    float size;
    float angle;
    std::size_t fonts;
  } cases[] = {
      {"left to right", "abc", {0, 1, 2}, 10, 0, 1},
      {"right to left", "abc", {2, 1, 0}, 10, 0, 1},
      {"a ligature and a mark", "ffie\xCC\x81", {0, 3, 3}, 10, 0, 1},
      {"clusters out of order", "abc", {0, 2, 1}, 10, 0, 1},
      {"a first cluster past the start", "abc", {1, 2}, 10, 0, 1},
      {"bytes that are not UTF-8", "a\xFF\xFE", {0, 1, 2}, 10, 0, 1},
      {"a noncharacter", "a\xEF\xB7\x90", {0, 1}, 10, 0, 1},          // U+FDD0
      {"a plane's last character", "a\xF0\x9F\xBF\xBF", {0, 1}, 10, 0, 1},  // U+1FFFF
      {"turned", "abc", {0, 1, 2}, 10, 90, 1},
      {"a turn that is no number", "abc", {0, 1, 2}, 10, nan, 0},
      {"a size that is no number", "abc", {0, 1, 2}, nan, 0, 0},
  };
  for (const auto& test : cases) {
    SquareGlyphs glyphs(test.clusters);
    auto pdf = render_pdf(page_with(test.text, test.size, test.angle), &glyphs);
    ASSERT_TRUE(pdf.has_value()) << test.name << ": " << pdf.error().display();
    EXPECT_EQ(fonts_in(*pdf), test.fonts) << test.name;
    EXPECT_EQ(fonts_in(*render_pdf(page_with(test.text, test.size, test.angle))), 0u);
  }
}

}  // namespace
}  // namespace lodra::render
