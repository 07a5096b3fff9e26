// date_instants(counts, scale, divisor): dates as numpy holds them (int64 counts of one unit,
// NaT as the lowest int64) read straight into a shared list of microseconds, in one pass.
#include <Python.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

#include "entry_points.h"
#include "errors.h"
#include "plus/registry.h"
#include "py_ref.h"
#include "shared_list.h"
#include "typed_arguments.h"

namespace lodra::python {

namespace {

constexpr auto kDateInstants = unbound_signature(
    "date_instants", {"counts", "scale", "divisor"},
    "A shared list of microseconds from a one-dimensional contiguous int64 buffer of counts:\n"
    "each count floor-divided by `divisor`, then times `scale`; the lowest int64 (NaT) as NaN.\n"
    "The list goes to any figure method that takes a float64 buffer, which keeps it uncopied.");

// numpy stores NaT as the lowest int64, so that count is mapped to NaN instead of being scaled.
constexpr std::int64_t kNat = std::numeric_limits<std::int64_t>::min();
constexpr double kGap = std::numeric_limits<double>::quiet_NaN();

bool is_int64_vector(const Py_buffer& view) {
  // A buffer with no format holds unsigned bytes under the buffer protocol, and the check below
  // rejects that.
  std::string_view format = view.format ? view.format : "B";
  // Native, standard and little-endian prefixes are stripped; any other prefix stays and fails the
  // comparison.
  if (!format.empty() && (format[0] == '@' || format[0] == '=' || format[0] == '<')) {
    format.remove_prefix(1);
  }
  // Both 'q' and 'l' are accepted with an itemsize of 8, since 'l' is 64 bits on some platforms
  // and the size test settles it.
  return view.ndim == 1 && view.itemsize == 8 && (format == "q" || format == "l");
}

std::optional<BufferView> int64_buffer(PyObject* object) {
  Py_buffer view;
  // An object that exports no buffer has its error cleared and falls through to the same TypeError
  // as a buffer of the wrong shape or type.
  if (PyObject_GetBuffer(object, &view, PyBUF_C_CONTIGUOUS | PyBUF_FORMAT) != 0) {
    PyErr_Clear();
  } else {
    BufferView held(view);
    if (is_int64_vector(held.view())) return held;
  }
  raise_internal(PyExc_TypeError, cat("expected a one-dimensional contiguous int64 buffer, got ",
                                      type_name(object)));
  return std::nullopt;
}

std::int64_t count_at(const Py_buffer& view, std::size_t i) {
  std::int64_t count;  // the exporter may hand out memory not aligned for int64
  std::memcpy(&count, static_cast<const char*>(view.buf) + i * sizeof count, sizeof count);
  return count;
}

// Numpy's floor division, so that instants before the epoch round down as it rounds them.
std::int64_t floor_divided(std::int64_t count, std::int64_t divisor) {
  // C++ division truncates toward zero, so with a positive divisor a negative remainder means the
  // quotient is one too high. For example, -7 / 2 is -3 with remainder -1, so the result is -4, as
  // -7 // 2 gives in numpy.
  std::int64_t whole = count / divisor;
  return count % divisor < 0 ? whole - 1 : whole;
}

SharedFloats instants(const Py_buffer& view, double scale, std::int64_t divisor) {
  auto size = static_cast<std::size_t>(view.shape[0]);
  // fill_floats hands the body pieces of the output together with the index of each piece's first
  // element, so reads are offset by first.
  if (divisor == 1) {  // the common case, kept free of integer division
    return fill_floats(size, [&view, scale](std::size_t first, std::span<double> piece) {
      for (std::size_t i = 0; i < piece.size(); ++i) {
        std::int64_t count = count_at(view, first + i);
        piece[i] = count == kNat ? kGap : static_cast<double>(count) * scale;
      }
    });
  }
  // NaT is tested before dividing, so the lowest int64 never reaches floor_divided.
  return fill_floats(size, [&view, scale, divisor](std::size_t first, std::span<double> piece) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
      std::int64_t count = count_at(view, first + i);
      piece[i] =
          count == kNat ? kGap : static_cast<double>(floor_divided(count, divisor)) * scale;
    }
  });
}

PyObject* date_instants(PyObject*, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, kDateInstants);
  if (!parsed) return nullptr;
  auto in = read_arguments<PyObject*, double, std::int64_t>(*parsed, 0);
  if (!in) return nullptr;
  auto& [object, scale, divisor] = *in;
  // floor_divided needs a positive divisor, so only 1 and up are taken; 0, for example, raises "0
  // is not a divisor".
  if (divisor < 1) {
    raise_internal(PyExc_ValueError, cat(divisor, " is not a divisor"));
    return nullptr;
  }
  auto counts = int64_buffer(object);
  if (!counts) return nullptr;
  return shared_list_object(instants(counts->view(), scale, divisor));
}

const PlusFunctions registered{keywords_method<kDateInstants, date_instants>()};

}  // namespace

}  // namespace lodra::python
