// The shape shared by every per-panel method of Figure: take the figure to change it, read row
// and col, read and convert the other arguments into an edit, find the axes, apply the edit.
#pragma once

#include <Python.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "entry_points.h"
#include "errors.h"
#include "figure_borrow.h"
#include "model/axes_mut.h"
#include "typed_arguments.h"

namespace lodra::python {

// True, or false after raising the error.
inline bool succeeded(const Status& status) {
  if (status) return true;
  raise_error(status.error());
  return false;
}

inline PyObject* none_or_raise(const Status& status) {
  if (!succeeded(status)) return nullptr;
  Py_RETURN_NONE;
}

// A change to one axes, applied once the axes is found.
using Edit = std::function<Status(AxesMut&)>;
template <std::size_t N>
using Parsed = std::array<Arg, N>;

// Reads row and col from `parsed` at `at`, lets `convert` read and convert the other arguments
// (their Python types first, then their values) into an edit, finds the axes and applies the
// edit.
template <std::size_t N, class Convert>
PyObject* edit_axes_at(Figure& figure, const Parsed<N>& parsed, std::size_t at, Convert convert) {
  auto cell = read_arguments<std::int64_t, std::int64_t>(parsed, at);
  if (!cell) return nullptr;
  std::optional<Edit> edit = convert(parsed);
  if (!edit) return nullptr;
  auto axes = value_or_raise(figure.axes_at_mut(std::get<0>(*cell), std::get<1>(*cell)));
  if (!axes) return nullptr;
  return none_or_raise((*edit)(*axes));
}

// Takes the figure to change it, then edits the axes at the row and col that come first.
template <class Described, class Convert>
PyObject* edit_panel(PyObject* self, PyObject* args, PyObject* kwargs, const Described& method,
                     Convert convert) {
  FigureBorrow borrow(self, FigureBorrow::Mode::Change);
  if (!borrow) return nullptr;
  auto parsed = parse_arguments(args, kwargs, method);
  if (!parsed) return nullptr;
  return edit_axes_at(borrow.figure(), *parsed, 0, convert);
}

// A per-panel method: the panel's row and col come before the parameters given.
template <std::size_t N>
constexpr Signature<N + 2> panel_signature(const char* name, const char* const (&parameters)[N],
                                           const char* summary) {
  Signature<N + 2> panel{name, {"row", "col"}, summary};
  for (std::size_t i = 0; i < N; ++i) panel.parameters[i + 2] = parameters[i];
  return panel;
}

}  // namespace lodra::python
