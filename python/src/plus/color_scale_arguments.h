// A colour scale as the package passes it: palette code (0 dusk, 1 tide), log (bool), and the
// low limit, high limit and centre, each a float or None.
#pragma once

#include <Python.h>

#include <cstdint>
#include <optional>
#include <tuple>

#include "errors.h"
#include "scale/color_scale.h"

namespace lodra::python {

using ColorScaleArguments = std::tuple<std::int64_t, bool, std::optional<double>,
                                       std::optional<double>, std::optional<double>>;

inline std::optional<ColorScaleSpec> color_scale_spec(const ColorScaleArguments& in) {
  const auto& [palette, log, low, high, center] = in;
  if (palette != 0 && palette != 1) {
    raise_internal(PyExc_ValueError, cat(palette, " is not a palette"));
    return std::nullopt;
  }
  return ColorScaleSpec{static_cast<Palette>(palette),
                        log ? ColorMapping::Log : ColorMapping::Linear,
                        {low, high, center}};
}

}  // namespace lodra::python
