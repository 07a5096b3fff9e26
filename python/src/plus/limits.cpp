// xlim and ylim in either order: limits given high to low flip the axis (the first module
// refuses them).
#include <Python.h>

#include <optional>

#include "entry_points.h"
#include "plus/axes_edit.h"
#include "plus/registry.h"

namespace lodra::python {

namespace {

// The x limits. The edit passes low and high to limits_either_way in the order given and never
// sorts them.
constexpr auto kXLim = unbound_signature(
    "xlim", {"figure", "row", "col", "low", "high"},
    "Sets the x limits of the axes at (row, col); given high to low, the axis runs from high\n"
    "on the left to low on the right.");
constexpr auto kYLim = unbound_signature(
    "ylim", {"figure", "row", "col", "low", "high"},
    "Sets the y limits of the axes at (row, col); given high to low, the axis runs from high\n"
    "at the bottom to low at the top.");

// One template serves both axes: `described` supplies the name and argument list, and `side` picks
// which axis the edit changes.
template <const auto& described, Side side>
PyObject* limits(PyObject*, PyObject* args, PyObject* kwargs) {
  return edit_axes(args, kwargs, described, [](const Parsed<5>& a) -> std::optional<Edit> {
    // Reading starts at index 3, after figure, row and col.
    auto in = read_arguments<double, double>(a, 3);
    if (!in) return std::nullopt;
    auto [from, to] = *in;
    // Neither value is reordered here: (10, 0) reaches limits_either_way as from 10, to 0.
    return [from, to](AxesMut& axes) { return axes.limits_either_way(side, from, to); };
  });
}

const PlusFunctions registered{
    keywords_method<kXLim, limits<kXLim, Side::X>>(),
    keywords_method<kYLim, limits<kYLim, Side::Y>>(),
};

}  // namespace

}  // namespace lodra::python
