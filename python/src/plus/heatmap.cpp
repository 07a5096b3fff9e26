// heatmap(figure, row, col, x, y, values, palette, log, low, high, center, colorbar): a matrix
// of values coloured through a colour scale, with a colour bar or without.
#include <Python.h>

#include <cstdint>
#include <optional>
#include <string>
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
    {"figure", "row", "col", "x", "y", "values", "palette", "log", "low", "high", "center",
     "colorbar"},
    "Adds to the axes at (row, col) a heatmap: `x` category names (one per column) or column\n"
    "edges, `y` row edges, `values` the rows one after another as a float buffer, coloured\n"
    "through the scale `map_colors` takes; `colorbar` None for no colour bar, else its title\n"
    "(\"\" for none).");

// None, or the colour bar's title.
std::optional<std::optional<std::string>> color_bar(const Arg& arg) {
  // None gives an engaged outer optional holding an empty inner one, meaning no colour bar; the
  // outer nullopt is kept for a failed text conversion.
  if (arg.object == Py_None) return std::optional<std::string>{};
  auto title = to_text(arg);
  if (!title) return std::nullopt;
  return std::optional<std::string>{std::move(*title)};
}

PyObject* heatmap(PyObject*, PyObject* args, PyObject* kwargs) {
  return edit_axes(args, kwargs, kHeatmap, [](const Parsed<12>& a) -> std::optional<Edit> {
    // Reads from index 3 up to center; colorbar, slot 11, is read apart because it may be None or
    // text.
    auto in =
        read_arguments<PyObject*, PyObject*, PyObject*, std::int64_t, bool, std::optional<double>,
                       std::optional<double>, std::optional<double>>(a, 3);
    if (!in) return std::nullopt;
    // x may be category names or column edges, so axis_data takes it, while y must be a float
    // buffer of row edges.
    auto x = axis_data(std::get<0>(*in));
    if (!x) return std::nullopt;
    auto y = shared_floats(std::get<1>(*in));
    if (!y) return std::nullopt;
    auto values = shared_floats(std::get<2>(*in));
    if (!values) return std::nullopt;
    // The lambda skips x, y and values, the first three values read, and packs the rest as
    // ColorScaleArguments, as map_colors does after its one leading object.
    auto scale = color_scale_spec(std::apply(
        [](auto, auto, auto, auto... scale) { return ColorScaleArguments{scale...}; }, *in));
    if (!scale) return std::nullopt;
    auto bar = color_bar(a[11]);
    if (!bar) return std::nullopt;
    // Every argument is converted before the closure is made, so a failure leaves the axes
    // untouched; the closure then holds the data, scale and bar title.
    return [x = std::move(*x), y = std::move(*y), v = std::move(*values), s = *scale,
            bar = std::move(*bar)](AxesMut& axes) { return axes.heatmap(x, y, v, s, bar); };
  });
}

const PlusFunctions registered{keywords_method<kHeatmap, heatmap>()};

}  // namespace

}  // namespace lodra::python
