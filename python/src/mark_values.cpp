/*
 * Converts the Python arguments of mark and axes methods into engine values, returning an empty
 * optional when a step fails, with the error raised by the failing step. Series and distribution
 * tuples are read in two stages. series_tuples and distribution_tuples check the tuple shape,
 * label and colour, and keep the data elements as references. series_values and
 * distribution_values then turn those references into shared float lists. Every function stops at
 * the first failing element and drops its partial result.
 */
#include "mark_values.h"

#include <utility>

#include "errors.h"
#include "shared_list.h"

namespace lodra::python {

namespace {

// PyTuple_GetItem returns a borrowed reference. Callers use only indexes 0 to 2, after is_tuple_of
// has checked for three elements, so the index is always in range.
PyObject* tuple_item(const Arg& tuple, Py_ssize_t index) {
  return PyTuple_GetItem(tuple.object, index);
}

}  // namespace

// There are three paths. A shared list object gives its own list, a contiguous buffer is copied by
// copy_floats, and any other buffer is first gathered by buffer->copy() and then wrapped by
// share_floats.
std::optional<SharedFloats> shared_floats(PyObject* object) {
  if (const SharedFloats* list = shared_list_of(object)) return *list;
  auto buffer = float_buffer(object);
  if (!buffer) return std::nullopt;
  if (auto block = buffer->contiguous()) return copy_floats(*block);
  return share_floats(buffer->copy());
}

std::optional<AxisData> axis_data(PyObject* object) {
  // PyList_Check also accepts list subclasses. Any list, even one holding numbers, takes the names
  // path, while tuples and buffers take the float path.
  if (PyList_Check(object)) {
    auto list = names(object);
    if (!list) return std::nullopt;
    return AxisData{share_names(std::move(*list))};
  }
  auto numbers = shared_floats(object);
  if (!numbers) return std::nullopt;
  return AxisData{std::move(*numbers)};
}

std::optional<AxisValue> axis_value(PyObject* object) {
  if (PyUnicode_Check(object)) {
    auto name = utf8_of(object, "a name");
    if (!name) return std::nullopt;
    return AxisValue{std::move(*name)};
  }
  // An int is not a float here, so 3 reaches the TypeError below while 3.0 is accepted.
  if (PyFloat_Check(object)) return AxisValue{PyFloat_AsDouble(object)};
  raise_internal(PyExc_TypeError, cat("expected a str or a float, got ", type_name(object)));
  return std::nullopt;
}

// Each group is converted with floats and wrapped on its own. An empty groups vector gives an
// empty result.
std::optional<SampleGroups> sample_groups(const std::vector<PyRef>& groups) {
  SampleGroups result;
  result.reserve(groups.size());
  for (const PyRef& group : groups) {
    auto samples = floats(group.get());
    if (!samples) return std::nullopt;
    result.push_back(share_floats(std::move(*samples)));
  }
  return result;
}

std::optional<std::vector<SeriesTuple>> series_tuples(const Arg& arg) {
  auto items = sequence_items(arg, "(str, buffer, color) tuples");
  if (!items) return std::nullopt;
  std::vector<SeriesTuple> result;
  result.reserve(items->size());
  for (std::size_t i = 0; i < items->size(); ++i) {
    Arg tuple = arg.item(static_cast<Py_ssize_t>(i), (*items)[i].get());
    if (!is_tuple_of(tuple, 3, "(str, buffer, (int, int, float))")) return std::nullopt;
    auto label = to_text(tuple.item(0, tuple_item(tuple, 0)));
    if (!label) return std::nullopt;
    auto color = color_tuple(tuple.item(2, tuple_item(tuple, 2)));
    if (!color) return std::nullopt;
    // Only the label and colour are converted now. The values element is kept as a new reference
    // (Py_NewRef), so series_values can read it after every tuple has passed its type checks.
    result.push_back({std::move(*label), PyRef(Py_NewRef(tuple_item(tuple, 1))), *color});
  }
  return result;
}

std::optional<std::vector<DistributionTuple>> distribution_tuples(const Arg& arg) {
  auto items = sequence_items(arg, "(str, groups, color) tuples");
  if (!items) return std::nullopt;
  std::vector<DistributionTuple> result;
  result.reserve(items->size());
  for (std::size_t i = 0; i < items->size(); ++i) {
    Arg tuple = arg.item(static_cast<Py_ssize_t>(i), (*items)[i].get());
    if (!is_tuple_of(tuple, 3, "(str, groups, (int, int, float))")) return std::nullopt;
    auto label = to_text(tuple.item(0, tuple_item(tuple, 0)));
    if (!label) return std::nullopt;
    // The groups element must itself be a sequence. Its items stay unconverted references until
    // distribution_values reads them.
    auto groups = sequence_items(tuple.item(1, tuple_item(tuple, 1)), "float64 buffers");
    if (!groups) return std::nullopt;
    auto color = color_tuple(tuple.item(2, tuple_item(tuple, 2)));
    if (!color) return std::nullopt;
    result.push_back({std::move(*label), std::move(*groups), *color});
  }
  return result;
}

std::optional<std::vector<Series>> series_values(const std::vector<SeriesTuple>& tuples) {
  std::vector<Series> result;
  result.reserve(tuples.size());
  for (const SeriesTuple& tuple : tuples) {
    auto values = floats(tuple.values.get());
    if (!values) return std::nullopt;
    auto color = color_spec(tuple.color);
    if (!color) return std::nullopt;
    result.push_back({tuple.label, share_floats(std::move(*values)), *color});
  }
  return result;
}

std::optional<std::vector<Distribution>> distribution_values(
    const std::vector<DistributionTuple>& tuples) {
  std::vector<Distribution> result;
  result.reserve(tuples.size());
  for (const DistributionTuple& tuple : tuples) {
    auto groups = sample_groups(tuple.groups);
    if (!groups) return std::nullopt;
    auto color = color_spec(tuple.color);
    if (!color) return std::nullopt;
    result.push_back({tuple.label, std::move(*groups), *color});
  }
  return result;
}

// Kinds 0 and 2 ignore base. Only kind 1 checks base, through LogBase::make, and any error from it
// is raised by value_or_raise. Any other kind, for example 5, raises ValueError with the message
// "5 is not a scale kind".
std::optional<Scale> scale_kind(std::int64_t kind, double base) {
  switch (kind) {
    case 0:
      return Scale::linear();
    case 1: {
      auto log_base = value_or_raise(LogBase::make(base));
      if (!log_base) return std::nullopt;
      return Scale::log(*log_base);
    }
    case 2:
      return Scale::category();
    default:
      break;
  }
  raise_internal(PyExc_ValueError, cat(kind, " is not a scale kind"));
  return std::nullopt;
}

std::optional<FilledStyle> filled_style(std::string label, const ColorTuple& color) {
  auto spec = color_spec(color);
  if (!spec) return std::nullopt;
  return FilledStyle{std::move(label), *spec};
}

}  // namespace lodra::python
