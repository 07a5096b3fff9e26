// hist_counts(figure, row, col, counts, low, high, label, color): a histogram whose bins were
// counted where the values live, drawn exactly as the histogram of those values.
#include <Python.h>

#include <optional>
#include <utility>

#include "entry_points.h"
#include "mark_values.h"
#include "plus/axes_edit.h"
#include "plus/registry.h"

namespace lodra::python {

namespace {

constexpr auto kHistCounts = unbound_signature(
    "hist_counts", {"figure", "row", "col", "counts", "low", "high", "label", "color"},
    "Adds to the axes at (row, col) a histogram of equal bins across [`low`, `high`] holding\n"
    "`counts` (whole numbers, as a float buffer).");

PyObject* hist_counts(PyObject*, PyObject* args, PyObject* kwargs) {
  return edit_axes(args, kwargs, kHistCounts, [](const Parsed<8>& a) -> std::optional<Edit> {
    auto in = read_arguments<PyObject*, double, double, std::string, ColorTuple>(a, 3);
    if (!in) return std::nullopt;
    auto& [counts, low, high, label, color] = *in;
    auto bins = shared_floats(counts);
    if (!bins) return std::nullopt;
    auto style = filled_style(std::move(label), color);
    if (!style) return std::nullopt;
    return [c = std::move(*bins), l = low, h = high, s = std::move(*style)](AxesMut& axes) {
      return axes.hist_counts(*c, l, h, s);
    };
  });
}

const PlusFunctions registered{keywords_method<kHistCounts, hist_counts>()};

}  // namespace

}  // namespace lodra::python
