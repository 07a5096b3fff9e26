// The drawing context of a plot that a test maps with its own clip: the frame is the plot the
// clip maps onto, so the context's mapping is the clip itself.
#pragma once

#include <optional>

#include "base/theme.h"
#include "draw/line_clip.h"
#include "draw/panel_context.h"
#include "resolve/axis_resolution.h"

namespace lodra::draw::testing {

// Both `theme` and `axes` must outlive the context.
inline PanelContext context(const Theme& theme, const resolve::Resolved& axes,
                            const LineClip& clip) {
  const double left = clip.x.plot_low, width = clip.x.plot_extent;
  const double top = clip.y.plot_low + clip.y.plot_extent, height = -clip.y.plot_extent;
  return {theme, axes, {left, top, width, height, left, left + width, std::nullopt}, clip};
}

}  // namespace lodra::draw::testing
