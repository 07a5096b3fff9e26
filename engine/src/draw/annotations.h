// The annotations of one panel as scene items over its marks: for each, in order, its backdrop,
// its text and its arrow, all in one group clipped to the plot.
#pragma once

#include <optional>
#include <span>

#include "base/theme.h"
#include "draw/panel_context.h"
#include "layout/label.h"
#include "model/annotation.h"
#include "resolve/axis_resolution.h"
#include "scene/item.h"

namespace lodra::draw {

// The length of an arrow's head along the arrow, and its width across, in points.
inline constexpr double kArrowHeadLength = 6.0;
inline constexpr double kArrowHeadWidth = 5.0;

// `measured` holds the text of each note, in order. An annotation whose point lies outside the
// plot is not drawn, as a mark's point there is clipped away; the others keep their text inside
// the plot. Nothing when no annotation is drawn.
std::optional<scene::Item> annotations(const Theme& theme, const resolve::Resolved& axes,
                                       const PanelFrame& frame, std::span<const Annotation> notes,
                                       std::span<const layout::Label> measured);

}  // namespace lodra::draw
