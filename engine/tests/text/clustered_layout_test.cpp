/*
 * Checks that layout with clusters gives exactly the glyph runs of the library's plain layout,
 * plus one source record per run holding its byte range in the text and, for each glyph, the byte
 * offset of its cluster. A second test checks that glyph shapes are outlines in ems: one laid-out
 * glyph's bounds and advance, multiplied by the font size, reproduce the bounds and width of the
 * line drawn at the origin.
 */
#include "text/clustered_layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "text/font_library.h"
#include "text/glyph_shapes.h"

namespace lodra::text {
namespace {

// Both layouts in a case use this same style, so only their agreement is tested, not the size
// itself.
scene::TextStyle style(Font font) { return {12, font, Weight::Regular, false}; }

TEST(ClusteredLayout, LaysOutAsTheLibraryAndTellsWhereEachGlyphComesFrom) {
  struct Case {
    const char* name;
    const char* text;
    Font font;
    std::vector<std::pair<std::size_t, std::size_t>> runs;  // bytes of each run
    // One list per run, one entry per glyph, holding the byte offset in the whole text where that
    // glyph's cluster starts; in "xe\xCC\x81" the two-byte mark at bytes 2–3 joins the 'e' at
    // offset 1, so four bytes give glyphs {0, 1}.
    std::vector<std::vector<std::uint32_t>> clusters;
  } cases[] = {
      {"one run, a cluster per letter", "abc", Font::Inter, {{0, 3}}, {{0, 1, 2}}},
      {"a fallen-back Greek letter is a run of its own, its two bytes one cluster",
       "a\xCE\xB1"
       "b",
       Font::Geist,
       {{0, 1}, {1, 3}, {3, 4}},
       {{0}, {1}, {3}}},
      {"a ligature is one glyph for three letters", "ffi", Font::SourceSerif4, {{0, 3}}, {{0}}},
      {"a combining mark shares its base's cluster", "xe\xCC\x81", Font::Geist, {{0, 4}}, {{0, 1}}},
  };
  for (const auto& test : cases) {
    const auto& library = FontLibrary::global();
    ClusteredLayout clustered = layout_with_clusters(library, test.text, style(test.font));
    TextLayout plain = library.layout(test.text, style(test.font));
    // The run counts must agree before the loop indexes both layouts by the same i.
    ASSERT_EQ(clustered.layout.runs.size(), plain.runs.size()) << test.name;
    ASSERT_EQ(clustered.sources.size(), test.runs.size()) << test.name;
    for (std::size_t i = 0; i < test.runs.size(); ++i) {
      EXPECT_EQ(clustered.layout.runs[i].glyphs, plain.runs[i].glyphs) << test.name;
      EXPECT_EQ(clustered.sources[i].start, test.runs[i].first) << test.name;
      EXPECT_EQ(clustered.sources[i].end, test.runs[i].second) << test.name;
      EXPECT_EQ(clustered.sources[i].clusters, test.clusters[i]) << test.name;
    }
  }
}

TEST(GlyphShapes, AreTheLaidOutOutlinesInEmsWithTheirAdvances) {
  const auto& library = FontLibrary::global();
  const float size = 20;
  TextLayout line = library.layout("H", {size, Font::Inter, Weight::Regular, false});
  ASSERT_EQ(line.runs.size(), 1u);
  const std::uint16_t glyph = line.runs[0].glyphs[0].glyph;
  std::vector<GlyphShape> shapes = glyph_shapes(line.runs[0], std::vector{glyph});
  ASSERT_EQ(shapes.size(), 1u);
  // The glyph alone, scaled to the size, is the outline of the line.
  std::optional<scene::Bounds> em = shapes[0].outline.bounds();
  // The line is drawn at origin (0, 0), so its bounds are just the scaled glyph with no offset.
  std::optional<scene::Bounds> drawn = line.outline(0, 0).bounds();
  ASSERT_TRUE(em && drawn);
  EXPECT_NEAR(em->min_x * size, drawn->min_x, 1e-4);
  EXPECT_NEAR(em->min_y * size, drawn->min_y, 1e-4);
  EXPECT_NEAR(em->max_y * size, drawn->max_y, 1e-4);
  EXPECT_LT(em->min_y, 0);  // above the baseline, y down
  // A one-glyph line is as wide as that glyph's advance, here the advance in ems times 20.
  EXPECT_FLOAT_EQ(shapes[0].advance * size, line.width);
}

}  // namespace
}  // namespace lodra::text
