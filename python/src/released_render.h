// Rendering a figure without the interpreter lock: a copy is taken under a shared borrow that
// ends before rendering starts, so that the figure can be changed again while its copy renders.
#pragma once

#include <Python.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "entry_points.h"
#include "errors.h"
#include "figure_borrow.h"
#include "py_ref.h"

namespace lodra::python {

// A rendering method or function: its description and the context its errors are raised under.
struct RenderMethod : Signature<1> {
  std::string_view context;
};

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

// The bytes that `render` makes of a copy of the figure, as a Python bytes object.
template <class Render>
PyObject* rendered_bytes(PyObject* figure, std::string_view context, Render render) {
  std::optional<Figure> copy = snapshot(figure);
  if (!copy) return nullptr;
  auto bytes = render_released<std::vector<std::uint8_t>>(*copy, context, render);
  if (!bytes) return nullptr;
  return PyBytes_FromStringAndSize(reinterpret_cast<const char*>(bytes->data()),
                                   static_cast<Py_ssize_t>(bytes->size()));
}

}  // namespace lodra::python
