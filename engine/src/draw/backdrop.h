// The box behind text laid over the data (a legend moved into the plot, an annotation): the
// theme's background, as opaque as its legend backdrop.
#pragma once

#include "base/theme.h"
#include "layout/rect.h"
#include "scene/item.h"

namespace lodra::draw {

scene::Item backdrop(const layout::Rect& rect, const Theme& theme);

}  // namespace lodra::draw
