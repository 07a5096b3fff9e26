// The module object: multi-phase initialisation and the exported names, in order.
#include <Python.h>

#include "errors.h"
#include "figure_object.h"
#include "functions.h"
#include "model/mark_checks.h"
#include "module_definition.h"
#include "theme_object.h"

namespace {

using namespace lodra::python;

// LODRA_VERSION comes from the project() call of the top CMakeLists.txt.
int add_version(PyObject* module) {
  return PyModule_AddStringConstant(module, "__version__", LODRA_VERSION);
}

int add_max_bins(PyObject* module) {
  return PyModule_AddIntConstant(module, "MAX_BINS", lodra::kMaxBins);
}

int add_theme(PyObject* module) {
  PyObject* type = theme_type();
  return type ? PyModule_AddType(module, reinterpret_cast<PyTypeObject*>(type)) : -1;
}

int add_figure(PyObject* module) {
  PyObject* type = figure_type();
  return type ? PyModule_AddType(module, reinterpret_cast<PyTypeObject*>(type)) : -1;
}

int add_functions(PyObject* module) { return PyModule_AddFunctions(module, module_functions()); }

// The exported names are added in this order; the first failure aborts initialisation.
constexpr int (*kExports[])(PyObject* module) = {
    add_version,
    add_max_bins,
    add_theme,
    add_figure,
    add_functions,
};

int add_exports(PyObject* module) {
  for (auto add : kExports) {
    if (add(module) < 0) return -1;
  }
  return 0;
}

}  // namespace

PyMODINIT_FUNC PyInit__lodra() {
  return define_module<add_exports>(
      "_lodra",
      "Native extension module behind the `lodra` Python package. Private: use `lodra` instead.");
}
