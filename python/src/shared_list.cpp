/*
 * Defines lodra.SharedList, a Python object that owns a SharedFloats and exposes its doubles as a
 * one-dimensional read-only buffer with a length. shared_list_object wraps a list and records its
 * count and stride. shared_list_of hands back the held list only for objects of exactly this type.
 * class_once makes the type on first use.
 */
#include "shared_list.h"

#include <utility>

#include "owned_object.h"

namespace lodra::python {

namespace {

// count and stride are stored in the object because each buffer view points its shape and strides
// at them; the view holds a reference to the object, which keeps them alive.
struct SharedListObject {
  PyObject_HEAD
  SharedFloats* list;
  Py_ssize_t count;   // the shape of the buffer
  Py_ssize_t stride;  // and its one stride
};

using Owned = OwnedObject<SharedListObject, SharedFloats, &SharedListObject::list>;

bool asked(int flags, int request) { return (flags & request) == request; }

int get_buffer(PyObject* self, Py_buffer* view, int flags) {
  view->obj = nullptr;
  // A writable request fails before any field but obj is set.
  if (asked(flags, PyBUF_WRITABLE)) {
    PyErr_SetString(PyExc_BufferError, "a shared list is read-only");
    return -1;
  }
  auto* object = reinterpret_cast<SharedListObject*>(self);
  view->buf = const_cast<double*>((*object->list)->data());
  view->obj = Py_NewRef(self);
  // len is in bytes: 1000 doubles give 8000.
  view->len = object->count * object->stride;
  view->itemsize = object->stride;
  view->readonly = 1;
  view->ndim = 1;
  // format, shape and strides are each filled only when the matching flag asks for them.
  view->format = asked(flags, PyBUF_FORMAT) ? const_cast<char*>("d") : nullptr;
  view->shape = asked(flags, PyBUF_ND) ? &object->count : nullptr;
  view->strides = asked(flags, PyBUF_STRIDES) ? &object->stride : nullptr;
  view->suboffsets = nullptr;
  view->internal = nullptr;
  return 0;
}

Py_ssize_t length(PyObject* self) {
  return reinterpret_cast<SharedListObject*>(self)->count;
}

PyObject* create_class() {
  return Owned::create_type("lodra.SharedList", 0,
                            {{Py_bf_getbuffer, reinterpret_cast<void*>(get_buffer)},
                             {Py_sq_length, reinterpret_cast<void*>(length)}});
}

}  // namespace

PyObject* shared_list_object(SharedFloats list) {
  PyObject* type = class_once<create_class>();
  if (!type) return nullptr;
  auto count = static_cast<Py_ssize_t>(list->size());
  PyObject* object = Owned::create(reinterpret_cast<PyTypeObject*>(type), std::move(list));
  if (!object) return nullptr;
  reinterpret_cast<SharedListObject*>(object)->count = count;
  reinterpret_cast<SharedListObject*>(object)->stride = sizeof(double);
  return object;
}

const SharedFloats* shared_list_of(PyObject* object) {
  PyObject* type = class_once<create_class>();
  if (!type) {
    // A failure to create the type is cleared, so the caller gets a plain null meaning "not a
    // shared list", with no exception set.
    PyErr_Clear();
    return nullptr;
  }
  // An exact type check, so subclasses are not accepted.
  if (Py_TYPE(object) != reinterpret_cast<PyTypeObject*>(type)) return nullptr;
  return &Owned::value(object);
}

}  // namespace lodra::python
