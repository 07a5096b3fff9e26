// The shape of the second module's functions that change one axes: the figure, then the row and
// column of the axes, then the function's own arguments.
#pragma once

#include <Python.h>

#include "figure_borrow.h"
#include "figure_object.h"
#include "panel_edit.h"

namespace lodra::python {

// Takes the figure to change it, then edits the axes at the row and col that follow it.
template <class Described, class Convert>
PyObject* edit_axes(PyObject* args, PyObject* kwargs, const Described& function, Convert convert) {
  auto parsed = parse_arguments(args, kwargs, function);
  if (!parsed) return nullptr;
  PyObject* figure = figure_of((*parsed)[0]);
  if (!figure) return nullptr;
  FigureBorrow borrow(figure, FigureBorrow::Mode::Change);
  if (!borrow) return nullptr;
  return edit_axes_at(borrow.figure(), *parsed, 1, convert);
}

}  // namespace lodra::python
