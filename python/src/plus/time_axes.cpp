// Time axes, which the first module does not create: `add_axes` and `axes_at` as the first
// module has them, reading the scale kind 3 as time (and, for axes_at, -1 as whichever scale
// the axes has), and `time_scale`, which turns the axis of an axes without marks into a time
// axis or back into a linear one.
#include <Python.h>

#include <cstdint>
#include <optional>

#include "axes_placement.h"
#include "entry_points.h"
#include "errors.h"
#include "figure_borrow.h"
#include "figure_object.h"
#include "mark_values.h"
#include "plus/axes_edit.h"
#include "plus/registry.h"
#include "typed_arguments.h"

namespace lodra::python {

namespace {

// The scale kinds this file reads itself; every other kind goes to scale_kind, which reads it as
// the first module does.
constexpr std::int64_t kTimeKind = 3;
constexpr std::int64_t kAnyKind = -1;

// Three outcomes in one nested optional: an empty inner optional for kind -1 (any scale), an inner
// Scale for kind 3 or for a kind that scale_kind accepts, and an empty outer optional when
// scale_kind returns nothing, which callers treat as failure. Kind 3 ignores `base`.
std::optional<std::optional<Scale>> any_scale(std::int64_t kind, double base) {
  if (kind == kAnyKind) return std::optional<Scale>();
  if (kind == kTimeKind) return std::optional<Scale>(Scale::time());
  auto scale = scale_kind(kind, base);
  if (!scale) return std::nullopt;
  return std::optional<Scale>(*scale);
}

// Reads the four cell arguments starting at `cell` and the four scale arguments starting at
// `scales`; the offsets differ between add_axes and axes_at. The scale arguments are read only
// after the cell ones succeed, so reading stops at the first failure.
template <std::size_t N>
std::optional<AxesQuery> query_of(const Parsed<N>& a, std::size_t cell, std::size_t scales) {
  auto at = read_arguments<std::int64_t, std::int64_t, std::int64_t, std::int64_t>(a, cell);
  auto kinds = at ? read_arguments<std::int64_t, double, std::int64_t, double>(a, scales)
                  : std::nullopt;
  if (!kinds) return std::nullopt;
  auto [row_kind, row, col_kind, col] = *at;
  auto [x_kind, x_base, y_kind, y_base] = *kinds;
  // any_scale is passed in so that axes_query reads kinds 3 and -1 the way this module does.
  return axes_query(row_kind, row, col_kind, col, x_kind, x_base, y_kind, y_base, any_scale);
}

constexpr auto kAddAxes = unbound_signature(
    "add_axes",
    {"figure", "row_kind", "row", "col_kind", "col", "row_span", "col_span", "x_kind", "x_base",
     "y_kind", "y_base"},
    "As Figure.add_axes of the first module, with the scale kind 3 for a time axis.");

PyObject* add_axes(PyObject*, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, kAddAxes);
  if (!parsed) return nullptr;
  PyObject* figure = figure_of((*parsed)[0]);
  if (!figure) return nullptr;
  // The figure is borrowed for change before the spans and the query are read.
  FigureBorrow borrow(figure, FigureBorrow::Mode::Change);
  if (!borrow) return nullptr;
  // The spans sit at indices 5 and 6, between the cell (1 to 4) and the scales (7 to 10). query_of
  // runs only when both spans were read.
  auto spans = read_arguments<std::int64_t, std::int64_t>(*parsed, 5);
  auto query = spans ? query_of(*parsed, 1, 7) : std::nullopt;
  if (!query) return nullptr;
  return add_queried_axes(borrow.figure(), *query, std::get<0>(*spans), std::get<1>(*spans));
}

constexpr auto kAxesAt = unbound_signature(
    "axes_at",
    {"figure", "row_kind", "row", "col_kind", "col", "x_kind", "x_base", "y_kind", "y_base"},
    "As Figure.axes_at of the first module, with the scale kind 3 for a time axis and -1 for\n"
    "whichever scale the axes has.");

PyObject* axes_at(PyObject*, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, kAxesAt);
  if (!parsed) return nullptr;
  PyObject* figure = figure_of((*parsed)[0]);
  if (!figure) return nullptr;
  // A Read borrow, where add_axes takes a Change one.
  FigureBorrow borrow(figure, FigureBorrow::Mode::Read);
  if (!borrow) return nullptr;
  // Here the scales follow the cell directly, at 5 to 8, because axes_at has no spans.
  auto query = query_of(*parsed, 1, 5);
  if (!query) return nullptr;
  return find_queried_axes(borrow.figure(), *query);
}

constexpr auto kTimeScale = unbound_signature(
    "time_scale", {"figure", "row", "col", "side", "time"},
    "Makes the x (side 0) or y (side 1) axis of the axes at (row, col) a time axis, whose\n"
    "values are microseconds since 1970-01-01 UTC (time True), or a linear one (False), for\n"
    "every axes sharing that axis; refused when one of them holds marks on another scale.");

PyObject* time_scale(PyObject*, PyObject* args, PyObject* kwargs) {
  return edit_axes(args, kwargs, kTimeScale, [](const Parsed<5>& a) -> std::optional<Edit> {
    auto in = read_arguments<std::int64_t, bool>(a, 3);
    if (!in) return std::nullopt;
    auto [code, time] = *in;
    // Only 0 and 1 name a side; a code of 2, for example, raises ValueError before any edit is
    // built.
    if (code != 0 && code != 1) {
      raise_internal(PyExc_ValueError, cat(code, " is not an axis side"));
      return std::nullopt;
    }
    // The side and the flag are captured by value, because the edit runs after this lambda has
    // returned.
    Side side = code == 0 ? Side::X : Side::Y;
    return [side, time](AxesMut& axes) { return axes.time_scale(side, time); };
  });
}

const PlusFunctions registered{
    keywords_method<kAddAxes, add_axes>(),
    keywords_method<kAxesAt, axes_at>(),
    keywords_method<kTimeScale, time_scale>(),
};

}  // namespace

}  // namespace lodra::python
