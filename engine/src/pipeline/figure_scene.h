// The single entry of rendering: a figure turned into the ordered items of a scene.
#pragma once

#include <string_view>

#include "base/error.h"
#include "model/figure.h"
#include "scene/scene.h"
#include "text/font_library.h"

namespace lodra::pipeline {

// The figure as a scene to write; every error carries `context`, the calling operation.
Result<scene::Scene> figure_scene(const Figure& figure, const text::FontLibrary& fonts,
                                  std::string_view context);

}  // namespace lodra::pipeline
