// heatmap(figure, row, col, x, y, values, palette, log, low, high, center): a matrix of values
// coloured through a colour scale.
#include <Python.h>

#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>

#include "entry_points.h"
#include "mark_values.h"
#include "plus/axes_edit.h"
#include "plus/color_scale_arguments.h"
#include "plus/registry.h"

namespace lodra::python {

namespace {

constexpr auto kHeatmap = unbound_signature(
    "heatmap",
    {"figure", "row", "col", "x", "y", "values", "palette", "log", "low", "high", "center"},
    "Adds to the axes at (row, col) a heatmap: `x` category names (one per column) or column\n"
    "edges, `y` row edges, `values` the rows one after another as a float buffer, coloured\n"
    "through the scale `map_colors` takes.");

PyObject* heatmap(PyObject*, PyObject* args, PyObject* kwargs) {
  return edit_axes(args, kwargs, kHeatmap, [](const Parsed<11>& a) -> std::optional<Edit> {
    auto in =
        read_arguments<PyObject*, PyObject*, PyObject*, std::int64_t, bool, std::optional<double>,
                       std::optional<double>, std::optional<double>>(a, 3);
    if (!in) return std::nullopt;
    auto x = axis_data(std::get<0>(*in));
    if (!x) return std::nullopt;
    auto y = shared_floats(std::get<1>(*in));
    if (!y) return std::nullopt;
    auto values = shared_floats(std::get<2>(*in));
    if (!values) return std::nullopt;
    auto scale = color_scale_spec(std::apply(
        [](auto, auto, auto, auto... scale) { return ColorScaleArguments{scale...}; }, *in));
    if (!scale) return std::nullopt;
    return [x = std::move(*x), y = std::move(*y), v = std::move(*values),
            s = *scale](AxesMut& axes) { return axes.heatmap(x, y, v, s); };
  });
}

const PlusFunctions registered{keywords_method<kHeatmap, heatmap>()};

}  // namespace

}  // namespace lodra::python
