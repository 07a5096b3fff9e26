#include "text/text_layout.h"

#include <algorithm>

#include "text/face.h"
#include "text/open_face.h"
#include "text/path_builder.h"

namespace lodra::text {

namespace {

void outline_run(const GlyphRun& run, const Face& face, double x, double y, scene::Path& path) {
  for (const PositionedGlyph& glyph : run.glyphs) {
    PathBuilder builder(path, run.scale, x + glyph.x, y + glyph.y);
    face.outline(glyph.glyph, builder);
  }
}

// Outlines every run set in `key` into its own path, with the face reached through `handle`; a
// face that cannot be opened leaves its runs' paths empty.
void outline_group(const std::vector<GlyphRun>& runs, const FontKey& key, const FontHandle& handle,
                   double x, double y, std::vector<scene::Path>& paths) {
  with_face(handle, [&](const Face& face) {
    for (std::size_t i = 0; i < runs.size(); ++i) {
      if (runs[i].key == key) outline_run(runs[i], face, x, y, paths[i]);
    }
  });
}

}  // namespace

scene::Path TextLayout::outline(double x, double y) const {
  std::vector<scene::Path> paths(runs.size());
  for (std::size_t i = 0; i < runs.size(); ++i) {
    auto first = [&](const GlyphRun& run) { return run.key == runs[i].key; };
    if (std::find_if(runs.begin(), runs.begin() + i, first) != runs.begin() + i) continue;
    outline_group(runs, runs[i].key, runs[i].handle, x, y, paths);
  }
  scene::Path path;
  for (const scene::Path& run_path : paths) path.append(run_path);
  return path;
}

}  // namespace lodra::text
