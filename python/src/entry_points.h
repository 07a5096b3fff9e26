// Entry points as the interpreter calls them, and their method table entries. Every method is
// described once, by a `Signature`: its name, its parameters in order and its summary. The table
// entry, the docstring with its text signature and the keyword names that the body parses all
// come from that one description. Every entry point runs its body under `guarded`, so that no
// C++ exception reaches the interpreter.
#pragma once

#include <Python.h>

#include <array>
#include <cstddef>
#include <string_view>

#include "errors.h"

namespace lodra::python {

// Whether the text signature names the receiver: `$self` for instance methods; nothing for
// module functions, static methods and a class's constructor.
enum class Receiver { Instance, None };

template <std::size_t N>
struct Signature {
  const char* name;
  std::array<const char*, N> parameters;
  const char* summary;
  Receiver receiver = Receiver::Instance;
};

// An instance method.
template <std::size_t N>
constexpr Signature<N> signature(const char* name, const char* const (&parameters)[N],
                                 const char* summary) {
  Signature<N> signature{name, {}, summary};
  for (std::size_t i = 0; i < N; ++i) signature.parameters[i] = parameters[i];
  return signature;
}

constexpr Signature<0> signature(const char* name, const char* summary) {
  return {name, {}, summary};
}

// A module function, a static method or a class's constructor.
template <std::size_t N>
constexpr Signature<N> unbound_signature(const char* name, const char* const (&parameters)[N],
                                         const char* summary) {
  Signature<N> unbound = signature(name, parameters, summary);
  unbound.receiver = Receiver::None;
  return unbound;
}

constexpr Signature<0> unbound_signature(const char* name, const char* summary) {
  return {name, {}, summary, Receiver::None};
}

// A member of a family of methods that differ only in their description and the operation
// they run.
template <class Operation, std::size_t N>
struct FamilyMethod : Signature<N> {
  Operation operation;
};

template <class Operation, std::size_t N>
FamilyMethod(Signature<N>, Operation) -> FamilyMethod<Operation, N>;

namespace detail {

// Writes "name($self, a, b)\n--\n\nsummary" to `out` when it is given; returns its length.
template <class Described>
constexpr std::size_t write_docstring(const Described& described, char* out) {
  std::size_t size = 0;
  auto put = [&](std::string_view text) {
    for (char c : text) {
      if (out) out[size] = c;
      ++size;
    }
  };
  put(described.name);
  put("(");
  std::string_view separator;
  if (described.receiver == Receiver::Instance) {
    put("$self");
    separator = ", ";
  }
  for (const char* parameter : described.parameters) {
    put(separator);
    put(parameter);
    separator = ", ";
  }
  put(")\n--\n\n");
  put(described.summary);
  return size;
}

template <const auto& described>
constexpr auto make_docstring() {
  std::array<char, write_docstring(described, nullptr) + 1> text{};
  write_docstring(described, text.data());
  return text;
}

}  // namespace detail

// The docstring of a described method, its text signature first, built at compile time.
template <const auto& described>
inline constexpr auto kDocstring = detail::make_docstring<described>();

using KeywordsBody = PyObject* (*)(PyObject* self, PyObject* args, PyObject* kwargs);
using NoArgsBody = PyObject* (*)(PyObject* self);

template <KeywordsBody body>
PyObject* keywords_entry(PyObject* self, PyObject* args, PyObject* kwargs) noexcept {
  return guarded([&] { return body(self, args, kwargs); });
}

template <NoArgsBody body>
PyObject* no_args_entry(PyObject* self, PyObject*) noexcept {
  return guarded([&] { return body(self); });
}

// The method table entry of a described method whose body parses its parameters;
// `extra_flags` adds METH_STATIC and the like.
template <const auto& described, KeywordsBody body>
PyMethodDef keywords_method(int extra_flags = 0) {
  static_assert(!described.parameters.empty(), "a method without parameters takes none");
  return {described.name,
          reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&keywords_entry<body>)),
          METH_VARARGS | METH_KEYWORDS | extra_flags, kDocstring<described>.data()};
}

template <const auto& described, NoArgsBody body>
PyMethodDef no_args_method(int extra_flags = 0) {
  static_assert(described.parameters.empty(), "a method with parameters must parse them");
  return {described.name, &no_args_entry<body>, METH_NOARGS | extra_flags,
          kDocstring<described>.data()};
}

}  // namespace lodra::python
