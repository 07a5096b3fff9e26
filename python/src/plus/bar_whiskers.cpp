// grouped_bar / stacked_bar(figure, row, col, categories, series, errors): grouped or stacked
// bars whose series carry whiskers, each entry of `errors` None (no whiskers), a float buffer
// of symmetric errors, or a (low, high) tuple of float buffers of limits.
#include <Python.h>

#include <optional>
#include <utility>
#include <vector>

#include "entry_points.h"
#include "mark_values.h"
#include "plus/axes_edit.h"
#include "plus/registry.h"

namespace lodra::python {

namespace {

// PyTuple_GetItem gives a borrowed reference, which shared_floats reads while the tuple still
// holds it.
std::optional<SharedFloats> buffer_at(PyObject* tuple, Py_ssize_t index) {
  return shared_floats(PyTuple_GetItem(tuple, index));
}

// Maps one errors entry to a SeriesErrors: None gives the default value (no whiskers), a tuple
// gives low and high limits, and any other object is tried as a buffer of symmetric errors.
std::optional<SeriesErrors> series_errors(PyObject* entry) {
  if (entry == Py_None) return SeriesErrors{};
  // The tuple test comes first, so a tuple is always read as limits and is never passed whole to
  // shared_floats.
  if (PyTuple_Check(entry)) {
    // A tuple of any other length, such as (low,) or (low, mid, high), raises TypeError.
    if (PyTuple_Size(entry) != 2) {
      raise_internal(PyExc_TypeError, "limits must be a (low, high) tuple");
      return std::nullopt;
    }
    auto low = buffer_at(entry, 0);
    if (!low) return std::nullopt;
    auto high = buffer_at(entry, 1);
    if (!high) return std::nullopt;
    return ErrorLimits{std::move(*low), std::move(*high)};
  }
  auto errors = shared_floats(entry);
  if (!errors) return std::nullopt;
  return SymmetricErrors{std::move(*errors)};
}

// Converts the entries in order and stops at the first that fails, discarding what was built; on
// success there is one SeriesErrors per entry given.
std::optional<std::vector<SeriesErrors>> errors_of(const std::vector<PyRef>& entries) {
  std::vector<SeriesErrors> result;
  result.reserve(entries.size());
  for (const PyRef& entry : entries) {
    auto errors = series_errors(entry.get());
    if (!errors) return std::nullopt;
    result.push_back(std::move(*errors));
  }
  return result;
}

// Shared by grouped_bar and stacked_bar: the argument reading from index 3 is common, and the add
// callable picks the AxesMut member.
template <class Described, class Add>
PyObject* add_whiskered(PyObject* args, PyObject* kwargs, const Described& function, Add add) {
  return edit_axes(args, kwargs, function, [add](const Parsed<6>& a) -> std::optional<Edit> {
    // Categories stay a raw object for names, the series arrive as SeriesTuple values for
    // series_values, and the errors arrive as owned references.
    auto in = read_arguments<PyObject*, std::vector<SeriesTuple>, std::vector<PyRef>>(a, 3);
    if (!in) return std::nullopt;
    auto names_list = names(std::get<0>(*in));
    if (!names_list) return std::nullopt;
    auto series = series_values(std::get<1>(*in));
    if (!series) return std::nullopt;
    auto errors = errors_of(std::get<2>(*in));
    if (!errors) return std::nullopt;
    // Categories pass through share_names before capture; add is captured by value beside the
    // converted data so the closure can call it later.
    return [add, c = share_names(std::move(*names_list)), s = std::move(*series),
            e = std::move(*errors)](AxesMut& axes) { return add(axes, c, s, e); };
  });
}

constexpr auto kGroupedBar = unbound_signature(
    "grouped_bar", {"figure", "row", "col", "categories", "series", "errors"},
    "Adds grouped bars to the axes at (row, col) with a whisker on each bar of the series that\n"
    "have errors: one entry per series, None, a float buffer of symmetric errors or a\n"
    "(low, high) tuple of float buffers of limits.");

PyObject* grouped_bar(PyObject*, PyObject* args, PyObject* kwargs) {
  // The auto parameters let the lambda take the captured categories, series and errors without
  // naming their types.
  return add_whiskered(args, kwargs, kGroupedBar, [](AxesMut& axes, auto c, auto s, auto e) {
    return axes.grouped_bar(c, s, e);
  });
}

constexpr auto kStackedBar = unbound_signature(
    "stacked_bar", {"figure", "row", "col", "categories", "series", "errors"},
    "Adds stacked bars to the axes at (row, col) with whiskers as `grouped_bar` takes them,\n"
    "each around the end of its segment.");

PyObject* stacked_bar(PyObject*, PyObject* args, PyObject* kwargs) {
  return add_whiskered(args, kwargs, kStackedBar, [](AxesMut& axes, auto c, auto s, auto e) {
    return axes.stacked_bar(c, s, e);
  });
}

const PlusFunctions registered{keywords_method<kGroupedBar, grouped_bar>(),
                               keywords_method<kStackedBar, stacked_bar>()};

}  // namespace

}  // namespace lodra::python
