// The shape of the second module's functions that change one axes: the figure, then the row and
// column of the axes, then the function's own arguments.
#pragma once

#include <Python.h>

#include <cstdint>
#include <optional>

#include "figure_borrow.h"
#include "figure_object.h"
#include "panel_edit.h"

namespace lodra::python {

// Takes the figure to change it, reads row and col, lets `convert` turn the other arguments into
// an edit, finds the axes and applies the edit.
template <class Described, class Convert>
PyObject* edit_axes(PyObject* args, PyObject* kwargs, const Described& function, Convert convert) {
  auto parsed = parse_arguments(args, kwargs, function);
  if (!parsed) return nullptr;
  PyObject* figure = figure_of((*parsed)[0]);
  if (!figure) return nullptr;
  FigureBorrow borrow(figure, FigureBorrow::Mode::Change);
  if (!borrow) return nullptr;
  auto cell = read_arguments<std::int64_t, std::int64_t>(*parsed, 1);
  if (!cell) return nullptr;
  std::optional<Edit> edit = convert(*parsed);
  if (!edit) return nullptr;
  auto axes = value_or_raise(borrow.figure().axes_at_mut(std::get<0>(*cell), std::get<1>(*cell)));
  if (!axes) return nullptr;
  return none_or_raise((*edit)(*axes));
}

}  // namespace lodra::python
