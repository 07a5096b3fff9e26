// The definition shared by both native modules: multi-phase initialisation whose execution step
// runs `fill` under `guarded`.
#pragma once

#include <Python.h>

#include "errors.h"

namespace lodra::python {

template <int (*fill)(PyObject* module)>
int exec_module(PyObject* module) noexcept {
  return guarded([module] { return fill(module); });
}

// The result of a module's PyInit function; `name` and `doc` must outlive the process.
template <int (*fill)(PyObject* module)>
PyObject* define_module(const char* name, const char* doc) {
  static PyModuleDef_Slot slots[] = {
      {Py_mod_exec, reinterpret_cast<void*>(exec_module<fill>)},
      {0, nullptr},
  };
  static PyModuleDef definition = {
      PyModuleDef_HEAD_INIT, name, doc, 0, nullptr, slots, nullptr, nullptr, nullptr,
  };
  return PyModuleDef_Init(&definition);
}

}  // namespace lodra::python
