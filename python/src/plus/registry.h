// The functions of the second native module, `lodra._lodra_plus`. Each file of the module adds
// its own at namespace scope, so that a new feature needs no edit anywhere else:
//
//     const PlusFunctions registered{keywords_method<kDescribe, describe>()};
//
// The module exports them sorted by name.
#pragma once

#include <Python.h>

#include <initializer_list>

namespace lodra::python {

struct PlusFunctions {
  PlusFunctions(std::initializer_list<PyMethodDef> functions);
};

// Every function added, sorted by name, ending with the closing entry.
PyMethodDef* plus_function_table();

}  // namespace lodra::python
