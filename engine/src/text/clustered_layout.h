// A line laid out exactly as `FontLibrary::layout` lays it out, together with the text each glyph
// came from, for documents that draw the glyphs and let their text be copied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "scene/style.h"
#include "text/text_layout.h"

namespace lodra::text {

class FontLibrary;

// Where one run of the layout comes from in the text.
struct RunSource {
  std::size_t start = 0;  // the bytes [start, end) of the text the run sets
  std::size_t end = 0;
  // Per glyph of the run, in its order: the byte offset in the text where the glyph's cluster
  // (the characters it draws, with its neighbours of equal offset) starts.
  std::vector<std::uint32_t> clusters;
};

struct ClusteredLayout {
  TextLayout layout;
  std::vector<RunSource> sources;  // one per run
};

ClusteredLayout layout_with_clusters(const FontLibrary& library, std::string_view text,
                                     const scene::TextStyle& style);

}  // namespace lodra::text
