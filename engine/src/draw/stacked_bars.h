// Stacked bars on a category x axis: the segments of every category's stacks, one `Fill` item
// each, separated by 1-point gaps except at the baseline and at the top of a stack, where the
// outermost segment takes the rounded corners. Whiskers stand at the centre of the stack, around
// the end of their segment.
#pragma once

#include <vector>

#include "base/theme.h"
#include "draw/line_clip.h"
#include "draw/panel_context.h"
#include "resolve/axis_resolution.h"
#include "resolve/resolved_mark.h"
#include "scene/item.h"

namespace lodra::draw {

// Nothing is drawn unless x is a category axis and y a continuous one.
void mark_items(const PanelContext& panel, const resolve::StackedBar& mark,
                std::vector<scene::Item>& items);

}  // namespace lodra::draw
