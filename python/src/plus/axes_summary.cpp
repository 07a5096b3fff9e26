// axes_summary(figure): where the figure's axes sit, their scales and how many marks each holds,
// so that the package can tell an axes that holds no marks yet.
#include <Python.h>

#include "entry_points.h"
#include "figure_borrow.h"
#include "figure_object.h"
#include "plus/registry.h"
#include "py_list.h"
#include "py_ref.h"

namespace lodra::python {

namespace {

constexpr auto kAxesSummary = unbound_signature(
    "axes_summary", {"figure"},
    "The axes of `figure` in order, each as `((row, col, row_span, col_span), (x_kind, x_base),\n"
    "(y_kind, y_base), marks)`: its cells, the scales it was created with (as `add_axes` takes\n"
    "them) and the number of marks it holds.");

PyObject* scale_tuple(const Scale& scale) {
  return Py_BuildValue("(id)", static_cast<int>(scale.kind), scale.base);
}

PyObject* axes_tuple(const Axes& axes) {
  const CellRange& cells = axes.range;
  PyRef x(scale_tuple(axes.x_scale));
  PyRef y(scale_tuple(axes.y_scale));
  if (!x || !y) return nullptr;
  return Py_BuildValue("((IIII)OOn)", cells.row, cells.col, cells.row_span, cells.col_span, x.get(),
                       y.get(), static_cast<Py_ssize_t>(axes.marks.size()));
}

PyObject* axes_summary(PyObject*, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, kAxesSummary);
  if (!parsed) return nullptr;
  PyObject* figure = figure_of((*parsed)[0]);
  if (!figure) return nullptr;
  FigureBorrow borrow(figure, FigureBorrow::Mode::Read);
  if (!borrow) return nullptr;
  return new_list(borrow.figure().axes(), axes_tuple);
}

const PlusFunctions registered{keywords_method<kAxesSummary, axes_summary>()};

}  // namespace

}  // namespace lodra::python
