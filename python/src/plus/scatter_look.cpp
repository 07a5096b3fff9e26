// scatter_look(figure, row, col, halo, alpha): how the last scatter of the axes at (row, col)
// paints its markers.
#include <Python.h>

#include <optional>
#include <tuple>

#include "entry_points.h"
#include "plus/axes_edit.h"
#include "plus/registry.h"

namespace lodra::python {

namespace {

constexpr auto kScatterLook = unbound_signature(
    "scatter_look", {"figure", "row", "col", "halo", "alpha"},
    "Sets how the last mark of the axes at (row, col), a scatter, paints its markers: with a\n"
    "halo in the background colour or without, at `alpha` opacity or (None) the theme's.");

PyObject* scatter_look(PyObject*, PyObject* args, PyObject* kwargs) {
  return edit_axes(args, kwargs, kScatterLook, [](const Parsed<5>& a) -> std::optional<Edit> {
    auto in = read_arguments<bool, std::optional<double>>(a, 3);
    if (!in) return std::nullopt;
    const ScatterLook look{std::get<0>(*in), std::get<1>(*in)};
    return [look](AxesMut& axes) { return axes.scatter_look(look); };
  });
}

const PlusFunctions registered{keywords_method<kScatterLook, scatter_look>()};

}  // namespace

}  // namespace lodra::python
