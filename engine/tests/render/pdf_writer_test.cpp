/*
 * Checks render_pdf: a busy scene becomes one page whose MediaBox matches the scene size, with no
 * creation date and byte-identical output on a second run, and a page whose width or height is not
 * finite is refused with a Style error naming "Figure.to_pdf()". The scene helpers come from the
 * raster test support.
 */
#include "render/pdf_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "raster_support.h"
#include "test_support.h"

namespace lodra::render {
namespace {

using namespace testing;
using lodra::testing::expect_error;

// Copies the bytes into a string so the tests can search for PDF keys.
std::string text_of(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Every kind of item: a gradient fill, a dashed stroke, markers and a clipped group.
scene::Scene busy_page() {
  // A 432 by 288 scene, the size the MediaBox must report.
  scene::Scene scene = page(432, 288, {250, 248, 240, 255});
  scene.items.push_back(fill_item(
      "M10 10 L200 10 L200 100 Z",
      scene::LinearGradient{{{0, {255, 0, 0, 255}}, {1, {0, 0, 255, 128}}}, {10, 0}, {200, 0}}));
  scene.items.push_back(scene::Item{
      scene::Stroke{path_of("M0 150 C100 50 300 250 432 150"),
                    scene::StrokeStyle{{6, 3}, {20, 30, 40, 255}, 2, scene::LineCap::Round}}});
  std::vector<scene::Item> clipped;
  clipped.push_back(scene::Item{markers_of("M-3 -3 L3 -3 L3 3 L-3 3 Z", {0, 128, 0, 255},
                                           {{250, 200}, {260, 210}, {420, 280}})});
  // The group clips its markers to the rectangle 240, 190, 100, 50, which the point at 420, 280
  // lies outside.
  scene.items.push_back(group_of(std::move(clipped), scene::Rect{240, 190, 100, 50}));
  return scene;
}

TEST(RenderPdf, OnePageOfTheSceneSizeTheSameBytesEveryTime) {
  auto first = render_pdf(busy_page());
  ASSERT_TRUE(first.has_value()) << first.error().display();
  const std::string pdf = text_of(*first);
  EXPECT_TRUE(pdf.starts_with("%PDF-1.")) << pdf.substr(0, 16);
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 432 288 ]"), std::string::npos);
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
  EXPECT_EQ(pdf.find("/CreationDate"), std::string::npos);  // a date would differ run to run
  auto second = render_pdf(busy_page());
  ASSERT_TRUE(second.has_value());
  // Equality of the whole byte vectors, not just the keys searched above.
  EXPECT_EQ(*first, *second);
}

TEST(RenderPdf, RefusesAPageWithoutAFiniteSize) {
  // A NaN width and an infinite height are each refused on their own.
  for (auto [width, height] : {std::pair{NAN, 72.0f}, {72.0f, INFINITY}}) {
    expect_error(render_pdf(page(width, height)),
                 {ErrorKind::Style, "Figure.to_pdf()", "", "",
                  "the figure size is not finite; use a finite width and height."});
  }
}

}  // namespace
}  // namespace lodra::render
