// Python lists built from C++ ranges.
#pragma once

#include <Python.h>

#include <cstddef>
#include <ranges>

#include "py_ref.h"

namespace lodra::python {

// A new list with one item per element of `items`, each made by `make` (a new reference, or null
// after raising, which fails the whole list).
template <std::ranges::sized_range Range, class Make>
PyObject* new_list(const Range& items, Make make) {
  PyRef list(PyList_New(static_cast<Py_ssize_t>(std::ranges::size(items))));
  if (!list) return nullptr;
  Py_ssize_t index = 0;
  for (const auto& element : items) {
    PyObject* item = make(element);
    if (!item) return nullptr;
    PyList_SetItem(list.get(), index++, item);  // steals
  }
  return list.release();
}

}  // namespace lodra::python
