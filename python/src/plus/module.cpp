// The second native module: what the package offers beyond the first module's surface, working
// on the same Figure objects. It lives in the same shared library as `lodra._lodra` (the
// package loads it from there), so both share one engine, one font library and one Figure class.
#include <Python.h>

#include "module_definition.h"
#include "plus/registry.h"

using lodra::python::define_module;

namespace {

int add_functions(PyObject* module) {
  return PyModule_AddFunctions(module, lodra::python::plus_function_table());
}

}  // namespace

PyMODINIT_FUNC PyInit__lodra_plus() {
  return define_module<add_functions>(
      "_lodra_plus",
      "Native extension module behind the `lodra` Python package, for what goes beyond "
      "`lodra._lodra`. Private: use `lodra` instead.");
}
