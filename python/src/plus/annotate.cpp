// annotate(figure, row, col, text, x, y, dx, dy, anchor, arrow, backdrop): a note at a data
// position of the axes.
#include <Python.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "entry_points.h"
#include "mark_values.h"
#include "model/annotation.h"
#include "plus/axes_edit.h"
#include "plus/registry.h"
#include "resolve/category_references.h"

namespace lodra::python {

namespace {

// The signature puts figure, row and col before the note's own arguments, which is why the
// converter reads from index 3.
constexpr auto kAnnotate = unbound_signature(
    "annotate",
    {"figure", "row", "col", "text", "x", "y", "dx", "dy", "anchor", "arrow", "backdrop"},
    "Adds to the axes at (row, col) the one-line `text` at the position (`x`, `y`), a `float`\n"
    "or, on a category x axis, a `str`, moved `dx` points right and `dy` points up; `anchor`\n"
    "(0 centre, 1 left, 2 right, 3 top, 4 bottom, 5 top left, 6 top right, 7 bottom left,\n"
    "8 bottom right) names the point of the text that lands there. `arrow` draws an arrow\n"
    "from the text to the position, `backdrop` a box of the background colour behind it.");

constexpr std::int64_t kAnchors = 9;

// Only codes 0 through 8 are cast to TextAnchor; any other code, for example 9, sets a ValueError
// naming it and returns nullopt.
std::optional<TextAnchor> anchor_of(std::int64_t code) {
  if (code >= 0 && code < kAnchors) return static_cast<TextAnchor>(code);
  PyErr_SetString(PyExc_ValueError,
                  cat("anchor is ", code, "; an anchor code runs from 0 to 8.").c_str());
  return std::nullopt;
}

PyObject* annotate(PyObject*, PyObject* args, PyObject* kwargs) {
  return edit_axes(args, kwargs, kAnnotate, [](const Parsed<11>& a) -> std::optional<Edit> {
    // Eight values are read from index 3. x stays a raw object because it may be a float or, on a
    // category axis, a str, and axis_value decides which.
    auto in =
        read_arguments<std::string, PyObject*, double, double, double, std::int64_t, bool, bool>(a,
                                                                                                 3);
    if (!in) return std::nullopt;
    auto& [text, x, y, dx, dy, anchor_code, arrow, backdrop] = *in;
    auto position = axis_value(x);
    if (!position) return std::nullopt;
    auto anchor = anchor_of(anchor_code);
    if (!anchor) return std::nullopt;
    // The note is built only after every conversion has succeeded, then moved into the closure.
    Annotation note{std::move(text), std::move(*position), y, dx, dy, *anchor, arrow, backdrop};
    return [note = std::move(note)](AxesMut& axes) -> Status {
      // A category position can only be checked against the figure the edit runs on, so the check
      // sits inside the closure, ahead of annotate.
      LODRA_TRY(resolve::check_reference(axes.figure(), axes.index(), note.x, "Axes.annotate()"));
      return axes.annotate(note);
    };
  });
}

const PlusFunctions registered{keywords_method<kAnnotate, annotate>()};

}  // namespace

}  // namespace lodra::python
