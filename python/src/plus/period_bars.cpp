// period_bars(figure, row, col, x, heights, width, label, color): bars on a time axis, each over
// the period from its instant: `width` microseconds long, or one calendar step when None.
#include <Python.h>

#include <optional>
#include <utility>

#include "entry_points.h"
#include "mark_values.h"
#include "plus/axes_edit.h"
#include "plus/registry.h"

namespace lodra::python {

namespace {

constexpr auto kPeriodBars = unbound_signature(
    "period_bars", {"figure", "row", "col", "x", "heights", "width", "label", "color"},
    "Adds to the axes at (row, col), whose x axis is a time axis, one bar per instant of `x`\n"
    "(float buffers of microseconds and heights) over the period `width` microseconds long\n"
    "from it, or over one calendar step when `width` is None.");

PyObject* period_bars(PyObject*, PyObject* args, PyObject* kwargs) {
  return edit_axes(args, kwargs, kPeriodBars, [](const Parsed<8>& a) -> std::optional<Edit> {
    auto in = read_arguments<PyObject*, PyObject*, std::optional<double>, std::string,
                             ColorTuple>(a, 3);
    if (!in) return std::nullopt;
    auto& [x_object, heights_object, width, label, color] = *in;
    auto x = shared_floats(x_object);
    if (!x) return std::nullopt;
    auto heights = shared_floats(heights_object);
    if (!heights) return std::nullopt;
    auto style = filled_style(std::move(label), color);
    if (!style) return std::nullopt;
    return [xs = std::move(*x), h = std::move(*heights), w = width,
            s = std::move(*style)](AxesMut& axes) { return axes.period_bars(xs, h, w, s); };
  });
}

const PlusFunctions registered{keywords_method<kPeriodBars, period_bars>()};

}  // namespace

}  // namespace lodra::python
