// How the x tick labels of an axes are made to fit when they would collide: 0 not at all (one
// line each, as the first module draws them), 1 broken into lines, 2 turned, 3 broken into
// lines or else turned, 4 turned by the given angle; each but the first then thinned.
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
    "xtick_labels", {"figure", "row", "col", "fit", "angle"},
    "Sets how the x tick labels of the axes at (row, col) fit when they would collide: 0 one\n"
    "line each, as given; 1 broken into lines at \"\\n\" and at spaces (up to three); 2 turned\n"
    "45 degrees, else 90; 3 broken into lines, else turned; 4 turned `angle` degrees\n"
    "counter-clockwise (-90..90). All but 0 then thin the labels to every k-th.");

PyObject* xtick_labels(PyObject*, PyObject* args, PyObject* kwargs) {
  return edit_axes(args, kwargs, kXTickLabels, [](const Parsed<5>& a) -> std::optional<Edit> {
    auto in = read_arguments<std::int64_t, double>(a, 3);
    if (!in) return std::nullopt;
    const auto [code, angle] = *in;
    if (code < 0 || code > 4) {
      raise_internal(PyExc_ValueError, cat(code, " is not a tick label fit"));
      return std::nullopt;
    }
    auto fit = static_cast<TickLabelFit>(code);
    return [fit, angle](AxesMut& axes) {
      if (fit == TickLabelFit::Angle) return axes.xtick_label_angle(angle);
      axes.xtick_label_fit(fit);
      return Status{};
    };
  });
}

const PlusFunctions registered{keywords_method<kXTickLabels, xtick_labels>()};

}  // namespace

}  // namespace lodra::python
