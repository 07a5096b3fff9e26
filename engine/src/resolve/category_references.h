// Vertical reference lines and annotations placed at a category must name a category that a
// mark of their share group puts on the axis.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/error.h"
#include "model/figure.h"
#include "model/shared_data.h"

namespace lodra::resolve {

// The first vline or annotation whose category no mark of its x share group has, as a data
// error under `context` naming no parameter; the problem starts with the panel's cell when the
// grid has several cells.
Status check_references(const Figure& figure, std::string_view context);

// Whether `x`, when it is a name on the category axis of axes `index`, is a category of the
// axis's share group, refused as the parameter "x"; numbers, and names on other axes, pass.
Status check_reference(const Figure& figure, std::size_t index, const AxisValue& x,
                       std::string_view context);

}  // namespace lodra::resolve
