// Rendering a figure without the interpreter lock: a copy is taken under a shared borrow that
// ends before rendering starts, so that the figure can be changed again while its copy renders.
#pragma once

#include <Python.h>

#include <optional>
#include <string_view>
#include <utility>

#include "errors.h"
#include "figure_borrow.h"
#include "py_ref.h"

namespace lodra::python {

// The figure's copy; empty, with an exception set, when the figure is being changed.
inline std::optional<Figure> snapshot(PyObject* figure) {
  FigureBorrow borrow(figure, FigureBorrow::Mode::Read);
  if (!borrow) return std::nullopt;
  return borrow.figure();
}

// Renders the copy without the interpreter lock; an error is raised under `context`, the
// calling method (an I/O error keeps its own).
template <class T, class Render>
std::optional<T> render_released(const Figure& figure, std::string_view context, Render render) {
  Result<T> result = [&] {
    GilRelease released;
    return render(figure);
  }();
  if (result) return std::move(*result);
  Error error = std::move(result).error();
  if (error.kind != ErrorKind::Io) error.context = context;
  raise_error(error);
  return std::nullopt;
}

}  // namespace lodra::python
