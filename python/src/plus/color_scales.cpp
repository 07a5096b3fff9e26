// map_colors(values, palette, log, low, high, center): values through a continuous colour
// scale, for colouring anything by value; check_color_scale(...) checks a scale before use.
#include <Python.h>

#include <cstdint>
#include <optional>
#include <span>
#include <tuple>

#include "entry_points.h"
#include "errors.h"
#include "plus/color_scale_arguments.h"
#include "plus/registry.h"
#include "py_ref.h"
#include "typed_arguments.h"
#include "values.h"

namespace lodra::python {

namespace {

// Six arguments: the values buffer, then the five that make up a ColorScaleArguments.
constexpr auto kMapColors = unbound_signature(
    "map_colors", {"values", "palette", "log", "low", "high", "center"},
    "Maps a float64 buffer through a colour scale: palette 0 (dusk, sequential) or 1 (tide,\n"
    "diverging), log or linear, clipped at the limits (None: from the finite values), the\n"
    "centre on the palette's middle colour (None: the middle of the limits). Returns\n"
    "`(colors, (low, high, center))`, each colour packed as 0xRRGGBBAA, 0 for NaN.");

PyObject* map_colors(PyObject*, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, kMapColors);
  if (!parsed) return nullptr;
  auto in = read_arguments<PyObject*, std::int64_t, bool, std::optional<double>,
                           std::optional<double>, std::optional<double>>(*parsed, 0);
  if (!in) return nullptr;
  auto values = floats(std::get<0>(*in));
  if (!values) return nullptr;
  // std::apply drops the values object and packs the other five into ColorScaleArguments, so the
  // palette is checked the same way heatmap checks it.
  auto spec = color_scale_spec(
      std::apply([](PyObject*, auto... scale) { return ColorScaleArguments{scale...}; }, *in));
  if (!spec) return nullptr;
  // ColorScale::make is given the values, so limits left as None can come from them;
  // value_or_raise turns a failure into a Python error and an empty result.
  auto scale = value_or_raise(ColorScale::make("ColorScale.colors()", *spec, *values));
  if (!scale) return nullptr;
  // The list is created at full length with empty slots, each filled below; an early return leaves
  // the partial list to the PyRef.
  PyRef colors(PyList_New(static_cast<Py_ssize_t>(values->size())));
  if (!colors) return nullptr;
  for (std::size_t i = 0; i < values->size(); ++i) {
    PyObject* packed = PyLong_FromUnsignedLong(scale->color((*values)[i]).packed());
    // PyList_SetItem takes over packed's reference even when it fails, so neither path needs a
    // decref.
    if (!packed || PyList_SetItem(colors.get(), static_cast<Py_ssize_t>(i), packed) < 0) {
      return nullptr;
    }
  }
  // N hands the list's reference to the tuple, so the PyRef releases it rather than keeping it;
  // the limits returned are the ones the scale settled on, not the arguments.
  return Py_BuildValue("(N(ddd))", colors.release(), scale->low(), scale->high(), scale->center());
}

constexpr auto kCheckColorScale = unbound_signature(
    "check_color_scale", {"palette", "log", "low", "high", "center"},
    "Checks the limits and centre of a colour scale, as `map_colors` takes them, without data.");

PyObject* check_color_scale(PyObject*, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, kCheckColorScale);
  if (!parsed) return nullptr;
  auto in = read_arguments<std::int64_t, bool, std::optional<double>, std::optional<double>,
                           std::optional<double>>(*parsed, 0);
  if (!in) return nullptr;
  auto spec = color_scale_spec(*in);
  if (!spec) return nullptr;
  // Only the spec is checked; a failure is raised as a Python error, otherwise the call returns
  // None.
  if (auto checked = ColorScale::check("ColorScale()", *spec); !checked) {
    return raise_error(checked.error());
  }
  Py_RETURN_NONE;
}

const PlusFunctions registered{keywords_method<kMapColors, map_colors>(),
                               keywords_method<kCheckColorScale, check_color_scale>()};

}  // namespace

}  // namespace lodra::python
