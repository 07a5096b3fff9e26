// A shared list of floats made by the native side, handed to the package as a read-only
// float64 buffer. A figure method given one takes the list itself, never copying its values.
#pragma once

#include <Python.h>

#include "model/shared_data.h"

namespace lodra::python {

// A new object holding `list`; null after raising.
PyObject* shared_list_object(SharedFloats list);
// The list `object` holds, or null when it is not a shared list object.
const SharedFloats* shared_list_of(PyObject* object);

}  // namespace lodra::python
