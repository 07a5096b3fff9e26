// Adding axes and finding them again, from the cell and scale arguments both native modules
// take: `(row_kind, row, col_kind, col)` and `(x_kind, x_base, y_kind, y_base)`. The modules
// differ only in the scale kinds they read.
#pragma once

#include <Python.h>

#include <cstdint>
#include <optional>

#include "model/figure.h"
#include "values.h"

namespace lodra::python {

// A scale from its kind and base; none after raising. A query may leave a scale absent: any.
using ScaleReader = std::optional<std::optional<Scale>> (*)(std::int64_t kind, double base);

struct AxesQuery {
  CellIndex row, col;
  std::optional<Scale> x, y;
};

std::optional<AxesQuery> axes_query(std::int64_t row_kind, std::int64_t row, std::int64_t col_kind,
                                    std::int64_t col, std::int64_t x_kind, double x_base,
                                    std::int64_t y_kind, double y_base, ScaleReader read_scale);

// Adds axes spanning `row_span × col_span` cells with the query's scales, which must be given;
// the `(row, col)` of their top-left cell, or null after raising.
PyObject* add_queried_axes(Figure& figure, const AxesQuery& query, std::int64_t row_span,
                           std::int64_t col_span);

// The `(row, col)` of the top-left cell of the axes found, after checking the scales the query
// gives; null after raising.
PyObject* find_queried_axes(const Figure& figure, const AxesQuery& query);

}  // namespace lodra::python
