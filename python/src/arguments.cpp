/*
 * Converts the arguments of Python calls into C++ values, raising Python exceptions whose messages
 * name the exact argument that was wrong. An Arg carries the object with its function name,
 * argument name and a short list of item indices, which path() prints as e.g. f() argument
 * 'points'[2][0]. Every converter reports failure as nullopt or false with a Python error set, so
 * the caller only needs to return NULL. detail::parse_objects runs first and fills one object slot
 * per name from the positional and keyword arguments.
 */
#include "arguments.h"

#include "base/error.h"
#include "errors.h"

namespace lodra::python {

namespace {

// Sets TypeError and yields nullptr, the value a C API function returns once an error is set.
std::nullptr_t raise_type_error(const std::string& message) {
  PyErr_SetString(PyExc_TypeError, message.c_str());
  return nullptr;
}

// Gives messages such as "f() argument 'x' must be int, not str".
std::nullptr_t raise_wrong_type(const Arg& arg, std::string_view expected) {
  return raise_type_error(cat(arg.path(), " must be ", expected, ", not ", type_name(arg.object)));
}

// Only feeds error messages, so a name that cannot be encoded (a lone surrogate) clears its error
// and becomes "" instead of replacing the error being raised.
std::string text_of(PyObject* text) {
  Py_ssize_t size = 0;
  const char* utf8 = PyUnicode_AsUTF8AndSize(text, &size);
  if (!utf8) {
    PyErr_Clear();
    return {};
  }
  return std::string(utf8, static_cast<std::size_t>(size));
}

}  // namespace

Arg Arg::item(Py_ssize_t index, PyObject* item_object) const {
  Arg inner = *this;
  inner.object = item_object;
  // Only as many indices as items holds are recorded; deeper items share the deepest recorded
  // path, but conversion still goes on.
  if (inner.depth < inner.items.size()) inner.items[inner.depth++] = index;
  return inner;
}

std::string Arg::path() const {
  std::string text = cat(function, "() argument '", name, "'");
  for (std::size_t i = 0; i < depth; ++i) text += cat("[", items[i], "]");
  return text;
}

std::string type_name(PyObject* object) {
  PyRef name(PyType_GetQualName(Py_TYPE(object)));
  std::string text = name ? text_of(name.get()) : std::string();
  // A failed name lookup must not leave its error set behind the message being built.
  if (!name) PyErr_Clear();
  return text.empty() ? "an unknown type" : text;
}

std::optional<std::int64_t> to_int64(const Arg& arg) {
  // PyIndex_Check accepts int, bool and objects with __index__, but not float, so 1.5 is reported
  // as "must be int, not float".
  if (!PyIndex_Check(arg.object)) {
    raise_wrong_type(arg, "int");
    return std::nullopt;
  }
  PyRef index(PyNumber_Index(arg.object));
  if (!index) return std::nullopt;
  const long long value = PyLong_AsLongLong(index.get());
  // -1 is also a valid result, so only PyErr_Occurred tells failure; overflow is replaced with a
  // message naming the argument, while errors raised by __index__ pass through unchanged.
  if (value == -1 && PyErr_Occurred()) {
    if (PyErr_ExceptionMatches(PyExc_OverflowError)) {
      PyErr_Clear();
      PyErr_SetString(PyExc_OverflowError,
                      cat(arg.path(), " does not fit a 64-bit signed integer").c_str());
    }
    return std::nullopt;
  }
  return static_cast<std::int64_t>(value);
}

std::optional<double> to_double(const Arg& arg) {
  const double value = PyFloat_AsDouble(arg.object);
  if (value == -1.0 && PyErr_Occurred()) {
    // PyFloat_AsDouble also takes ints and objects with __float__ or __index__; only TypeError is
    // reworded, so e.g. the OverflowError of a huge int stays as raised.
    if (PyErr_ExceptionMatches(PyExc_TypeError)) {
      PyErr_Clear();
      raise_wrong_type(arg, "float");
    }
    return std::nullopt;
  }
  return value;
}

std::optional<std::string> to_text(const Arg& arg) {
  if (!PyUnicode_Check(arg.object)) {
    raise_wrong_type(arg, "str");
    return std::nullopt;
  }
  return utf8_of(arg.object, "a text");
}

std::optional<std::string> utf8_of(PyObject* text, std::string_view what) {
  Py_ssize_t size = 0;
  const char* utf8 = PyUnicode_AsUTF8AndSize(text, &size);
  if (!utf8) {
    PyErr_Clear();
    // A str holding a lone surrogate cannot be encoded; that encoding error is cleared and a
    // TypeError naming what was being read is raised instead.
    raise_internal(PyExc_TypeError, cat(what, " is not valid UTF-8: it contains a lone surrogate"));
    return std::nullopt;
  }
  return std::string(utf8, static_cast<std::size_t>(size));
}

bool is_instance(const Arg& arg, PyObject* type, std::string_view name) {
  // A null type gives false without this function raising anything.
  if (!type) return false;
  if (PyObject_TypeCheck(arg.object, reinterpret_cast<PyTypeObject*>(type))) return true;
  raise_wrong_type(arg, name);
  return false;
}

bool is_tuple_of(const Arg& arg, Py_ssize_t size, std::string_view shape) {
  if (PyTuple_Check(arg.object) && PyTuple_Size(arg.object) == size) return true;
  const std::string expected = cat("a tuple ", shape);
  if (PyTuple_Check(arg.object)) {
    // A tuple of the wrong length gets its own message, e.g. "must be a tuple (x, y), not a tuple
    // of 3 items".
    raise_type_error(cat(arg.path(), " must be ", expected, ", not a tuple of ",
                         PyTuple_Size(arg.object), " items"));
  } else {
    raise_wrong_type(arg, expected);
  }
  return false;
}

std::optional<std::vector<PyRef>> sequence_items(const Arg& arg, std::string_view item_shape) {
  // str is a sequence too, but it is rejected so a string is never split into characters.
  if (!PySequence_Check(arg.object) || PyUnicode_Check(arg.object)) {
    raise_wrong_type(arg, cat("a sequence of ", item_shape));
    return std::nullopt;
  }
  const Py_ssize_t size = PySequence_Size(arg.object);
  // A negative size means __len__ raised, and that error stays set.
  if (size < 0) return std::nullopt;
  std::vector<PyRef> items;  // not reserved: the size comes from the object's __len__
  for (Py_ssize_t i = 0; i < size; ++i) {
    PyRef item(PySequence_GetItem(arg.object, i));
    // Fetching may fail even below size, when __getitem__ raises or the object shrinks while it is
    // being read.
    if (!item) return std::nullopt;
    items.push_back(std::move(item));
  }
  return items;
}

namespace detail {

// objects must hold one null slot per name on entry; on success every slot holds a borrowed
// reference, since each name is required and none has a default.
bool parse_objects(PyObject* args, PyObject* kwargs, const char* function,
                   std::span<const char* const> names, std::span<PyObject*> objects) {
  const auto expected = static_cast<Py_ssize_t>(names.size());
  const Py_ssize_t given = PyTuple_Size(args);
  if (given > expected) {
    const std::string_view noun = expected == 1 ? " argument" : " arguments";
    // e.g. "f() takes 2 arguments but 3 were given".
    raise_type_error(cat(function, "() takes ", expected, noun, " but ", given, " were given"));
    return false;
  }
  for (Py_ssize_t i = 0; i < given; ++i) {
    objects[static_cast<std::size_t>(i)] = PyTuple_GetItem(args, i);
  }

  PyObject* key = nullptr;
  PyObject* value = nullptr;
  for (Py_ssize_t position = 0; kwargs && PyDict_Next(kwargs, &position, &key, &value);) {
    std::size_t i = 0;
    while (i < names.size() &&
           !(PyUnicode_Check(key) && PyUnicode_CompareWithASCIIString(key, names[i]) == 0)) {
      ++i;
    }
    if (i == names.size()) {
      const std::string shown = PyUnicode_Check(key) ? text_of(key) : type_name(key);
      raise_type_error(cat(function, "() got an unexpected keyword argument '", shown, "'"));
      return false;
    }
    // The slot was already filled positionally, as with f(1, x=2) when x is the first name.
    if (objects[i]) {
      raise_type_error(cat(function, "() got multiple values for argument '", names[i], "'"));
      return false;
    }
    objects[i] = value;
  }

  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!objects[i]) {
      raise_type_error(
          cat(function, "() missing required argument '", names[i], "' (pos ", i + 1, ")"));
      return false;
    }
  }
  return true;
}

}  // namespace detail

}  // namespace lodra::python
