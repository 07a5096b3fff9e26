// How the x tick labels of an axes are made to fit when they would collide: 0 not at all (one
// line each, as the first module draws them), 1 broken into lines and thinned.
#include <Python.h>

#include <cstdint>
#include <optional>

#include "entry_points.h"
#include "errors.h"
#include "plus/axes_edit.h"
#include "plus/registry.h"

namespace lodra::python {

namespace {

constexpr auto kXTickLabels = unbound_signature(
    "xtick_labels", {"figure", "row", "col", "fit"},
    "Sets how the x tick labels of the axes at (row, col) fit when they would collide: 0 one\n"
    "line each, as given; 1 broken into lines at \"\\n\" and at spaces (up to three), then\n"
    "thinned to every k-th label.");

PyObject* xtick_labels(PyObject*, PyObject* args, PyObject* kwargs) {
  return edit_axes(args, kwargs, kXTickLabels, [](const Parsed<4>& a) -> std::optional<Edit> {
    auto in = read_arguments<std::int64_t>(a, 3);
    if (!in) return std::nullopt;
    std::int64_t code = std::get<0>(*in);
    if (code != 0 && code != 1) {
      raise_internal(PyExc_ValueError, cat(code, " is not a tick label fit"));
      return std::nullopt;
    }
    auto fit = static_cast<TickLabelFit>(code);
    return [fit](AxesMut& axes) {
      axes.xtick_label_fit(fit);
      return Status{};
    };
  });
}

const PlusFunctions registered{keywords_method<kXTickLabels, xtick_labels>()};

}  // namespace

}  // namespace lodra::python
