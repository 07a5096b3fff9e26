/*
 * Places axes and finds them again from the cell and scale arguments. axes_query reads the row
 * index, the column index and then each scale through the module's reader, stopping at the first
 * one that raises. The other two functions pass the query to the figure and return the top-left
 * cell as a `(row, col)` tuple.
 */
#include "axes_placement.h"

#include "errors.h"
#include "panel_edit.h"

namespace lodra::python {

namespace {

// A new tuple of two unsigned ints, or null when building it fails.
PyObject* cell_tuple(const Axes& axes) {
  return Py_BuildValue("(II)", axes.range.row, axes.range.col);
}

}  // namespace

std::optional<AxesQuery> axes_query(std::int64_t row_kind, std::int64_t row, std::int64_t col_kind,
                                    std::int64_t col, std::int64_t x_kind, double x_base,
                                    std::int64_t y_kind, double y_base, ScaleReader read_scale) {
  auto row_index = cell_index(row_kind, row);
  if (!row_index) return std::nullopt;
  auto col_index = cell_index(col_kind, col);
  if (!col_index) return std::nullopt;
  auto x_scale = read_scale(x_kind, x_base);
  if (!x_scale) return std::nullopt;
  auto y_scale = read_scale(y_kind, y_base);
  if (!y_scale) return std::nullopt;
  return AxesQuery{*row_index, *col_index, *x_scale, *y_scale};
}

PyObject* add_queried_axes(Figure& figure, const AxesQuery& query, std::int64_t row_span,
                           std::int64_t col_span) {
  // A reader may leave a scale absent to mean any, but new axes need both, so an absent scale here
  // is a package defect and not a user error.
  if (!query.x || !query.y) {
    raise_internal(PyExc_ValueError, "new axes need both scales");
    return nullptr;
  }
  auto index = value_or_raise(figure.add_axes_at(
      {query.row.given, query.col.given, row_span, col_span}, *query.x, *query.y));
  if (!index) return nullptr;
  return cell_tuple(figure.axes()[*index]);
}

PyObject* find_queried_axes(const Figure& figure, const AxesQuery& query) {
  auto axes = value_or_raise(figure.axes_at(query.row.given, query.col.given));
  if (!axes) return nullptr;
  const Axes& found = **axes;
  // An absent scale takes the found axes' own scale, so only the scales the query gives can differ
  // from theirs.
  Scale x = query.x.value_or(found.x_scale);
  Scale y = query.y.value_or(found.y_scale);
  if (!succeeded(found.check_scales(x, y))) return nullptr;
  return cell_tuple(found);
}

}  // namespace lodra::python
