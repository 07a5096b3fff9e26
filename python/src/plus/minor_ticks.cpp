// Minor ticks: unlabelled ticks between the major ones, on or off for each side of an axes.
#include <Python.h>

#include <optional>

#include "entry_points.h"
#include "errors.h"
#include "plus/axes_edit.h"
#include "plus/registry.h"

namespace lodra::python {

namespace {

constexpr auto kMinorTicks = unbound_signature(
    "minor_ticks", {"figure", "row", "col", "x", "y"},
    "Turns the unlabelled ticks between the major ones of the axes at (row, col) on or off,\n"
    "for x and for y; drawn as short ticks or faint grid lines, as the theme says. Refused\n"
    "for x on a category axis.");

PyObject* minor_ticks(PyObject*, PyObject* args, PyObject* kwargs) {
  return edit_axes(args, kwargs, kMinorTicks, [](const Parsed<5>& a) -> std::optional<Edit> {
    auto in = read_arguments<bool, bool>(a, 3);
    if (!in) return std::nullopt;
    const auto [x, y] = *in;
    return [x, y](AxesMut& axes) { return axes.minor_ticks(x, y); };
  });
}

const PlusFunctions registered{keywords_method<kMinorTicks, minor_ticks>()};

}  // namespace

}  // namespace lodra::python
