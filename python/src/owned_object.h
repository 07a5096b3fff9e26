// What the classes Figure and Theme share: an instance owns one engine value on the heap and
// holds no Python references, and the class is created once and kept for the life of the
// process.
#pragma once

#include <Python.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "py_ref.h"

namespace lodra::python {

// `Object` starts with PyObject_HEAD; its member `owned` points to the engine value.
template <class Object, class Value, Value* Object::*owned>
struct OwnedObject {
  // A new instance of `type` owning `value`; its other fields start at zero.
  static PyObject* create(PyTypeObject* type, Value value) {
    auto alloc = reinterpret_cast<allocfunc>(PyType_GetSlot(type, Py_tp_alloc));
    PyRef object(alloc(type, 0));
    if (!object) return nullptr;
    reinterpret_cast<Object*>(object.get())->*owned = new Value(std::move(value));
    return object.release();
  }

  static Value& value(PyObject* object) { return *(reinterpret_cast<Object*>(object)->*owned); }

  // The class `name` with the given slots (ending with {0, nullptr} added here) and the
  // deallocation and traversal of an owning instance; `extra_flags` adds to the shared flags.
  static PyObject* create_type(const char* name, unsigned int extra_flags,
                               std::initializer_list<PyType_Slot> slots) {
    std::vector<PyType_Slot> all(slots);
    all.push_back({Py_tp_traverse, reinterpret_cast<void*>(traverse)});
    all.push_back({Py_tp_dealloc, reinterpret_cast<void*>(dealloc)});
    all.push_back({0, nullptr});
    PyType_Spec spec = {
        name,
        sizeof(Object),
        0,
        static_cast<unsigned int>(Py_TPFLAGS_DEFAULT | Py_TPFLAGS_HAVE_GC |
                                  Py_TPFLAGS_IMMUTABLETYPE | extra_flags),
        all.data(),
    };
    return PyType_FromSpec(&spec);
  }

 private:
  // The instance holds no Python references; only its class needs visiting.
  static int traverse(PyObject* self, visitproc visit, void* arg) {
    Py_VISIT(Py_TYPE(self));
    return 0;
  }

  static void dealloc(PyObject* self) {
    PyObject_GC_UnTrack(self);
    delete (reinterpret_cast<Object*>(self)->*owned);
    PyTypeObject* type = Py_TYPE(self);
    reinterpret_cast<freefunc>(PyType_GetSlot(type, Py_tp_free))(self);
    Py_DECREF(type);
  }
};

// The class made by `create` on first use, kept for the life of the process (a borrowed
// reference; null after raising, and tried again on the next use).
template <PyObject* (*create)()>
PyObject* class_once() {
  static PyObject* type = nullptr;
  if (!type) type = create();
  return type;
}

}  // namespace lodra::python
