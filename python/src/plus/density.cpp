// density_counts(x, y, x_bins, x_size, x_low, x_high, y_bins, y_size, y_low, y_high): the points
// counted in a grid of equal bins, for density heatmaps.
#include <Python.h>

#include <cstdint>
#include <optional>
#include <tuple>

#include "entry_points.h"
#include "errors.h"
#include "plus/registry.h"
#include "py_ref.h"
#include "resolve/grid_counts.h"
#include "typed_arguments.h"
#include "values.h"

namespace lodra::python {

namespace {

constexpr auto kDensityCounts = unbound_signature(
    "density_counts",
    {"x", "y", "x_bins", "x_size", "x_low", "x_high", "y_bins", "y_size", "y_low", "y_high"},
    "Counts the points (x, y) in a grid of equal bins: along each side a bin count, or a bin\n"
    "size (None: the count) that sets it, over [low, high] (None: the finite points' own).\n"
    "Returns `(counts, (x_low, x_high, x_bins), (y_low, y_high, y_bins))`, the counts row by\n"
    "row (a row per y bin) as float64 bytes.");

PyObject* density_counts(PyObject*, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, kDensityCounts);
  if (!parsed) return nullptr;
  // The two point objects are read first, then the eight side settings from index 2, x side before
  // y side.
  auto points = read_arguments<PyObject*, PyObject*>(*parsed, 0);
  if (!points) return nullptr;
  auto sides = read_arguments<std::int64_t, std::optional<double>, std::optional<double>,
                              std::optional<double>, std::int64_t, std::optional<double>,
                              std::optional<double>, std::optional<double>>(*parsed, 2);
  if (!sides) return nullptr;
  // The point buffers are converted only after all the settings are read, so a bad setting fails
  // before either buffer is converted.
  auto x = floats(std::get<0>(*points));
  if (!x) return nullptr;
  auto y = floats(std::get<1>(*points));
  if (!y) return nullptr;
  const auto& [x_bins, x_size, x_low, x_high, y_bins, y_size, y_low, y_high] = *sides;
  // Each side goes to grid_counts as bins, size, low and high; "Axes.density()" names the call in
  // any error it reports.
  auto grid = value_or_raise(resolve::grid_counts(
      "Axes.density()", *x, *y, {x_bins, x_size, x_low, x_high},
      {y_bins, y_size, y_low, y_high}));
  if (!grid) return nullptr;
  // Each count is a float64, so the byte length is the count of cells times 8; a grid of 3 by 4
  // bins, for example, gives 96 bytes.
  PyRef counts(PyBytes_FromStringAndSize(reinterpret_cast<const char*>(grid->counts.data()),
                                         static_cast<Py_ssize_t>(grid->counts.size() * 8)));
  if (!counts) return nullptr;
  // N passes the bytes reference into the tuple; the resolved limits and bin counts go back with
  // it so the caller knows the grid's shape.
  return Py_BuildValue("(N(ddI)(ddI))", counts.release(), grid->x.low, grid->x.high,
                       grid->x.bins, grid->y.low, grid->y.high, grid->y.bins);
}

const PlusFunctions registered{keywords_method<kDensityCounts, density_counts>()};

}  // namespace

}  // namespace lodra::python
