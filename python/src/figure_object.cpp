/*
 * The Python class Figure, built around one engine figure. It holds the constructor, clone, axes
 * placement and the figure text setters, and a method table that joins them with the rendering and
 * per-panel methods. Each method first takes a FigureBorrow on self, in read or change mode, and
 * returns null when the borrow fails. It then parses the arguments by the names in its Signature,
 * reads them into C++ types, lets the engine check the values and applies them. The type is
 * created once through class_once, and figure_of uses it to check arguments.
 */
#include "figure_object.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "axes_placement.h"
#include "entry_points.h"
#include "enum_codes.h"
#include "errors.h"
#include "figure_borrow.h"
#include "mark_values.h"
#include "owned_object.h"
#include "panel_edit.h"
#include "panel_methods.h"
#include "render_methods.h"
#include "theme_object.h"
#include "typed_arguments.h"
#include "values.h"

namespace lodra::python {

namespace {

using Mode = FigureBorrow::Mode;

using Owned = OwnedObject<FigureObject, Figure, &FigureObject::figure>;

// The parameters in the order create reads them: two optional sizes, the theme, then five integer
// codes starting at index 3.
constexpr auto kFigure = unbound_signature(
    "Figure", {"width", "height", "theme", "rows", "cols", "share_x", "share_y", "legend"},
    "A figure: a size in inches, a theme, a grid and the axes placed on it with their marks.");

// Every argument is read into its type before any value is checked, and then the engine builds the
// figure. Each missing size defaults to 6 inches per column and 4 per row. For example, rows=2 and
// cols=3 with no sizes give an 18 × 8 inch figure.
PyObject* create(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, kFigure);
  if (!parsed) return nullptr;
  auto size = read_arguments<std::optional<double>, std::optional<double>>(*parsed, 0);
  if (!size) return nullptr;
  const Theme* theme = theme_of((*parsed)[2]);
  if (!theme) return nullptr;
  auto codes = read_arguments<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t>(
      *parsed, 3);
  if (!codes) return nullptr;
  auto [width, height] = *size;
  auto [rows, cols, share_x, share_y, legend_code] = *codes;
  // The page size is checked before the grid, with the sizes of a one-cell figure.
  if (!value_or_raise(Figure::make(*theme, width.value_or(6.0), height.value_or(4.0)))) {
    return nullptr;
  }
  // Grid::make checks rows and cols. The share and legend codes are checked only after it
  // succeeds.
  auto grid = value_or_raise(Grid::make(rows, cols));
  if (!grid) return nullptr;
  auto x_share = enum_code<Share>(share_x);
  if (!x_share) return nullptr;
  auto y_share = enum_code<Share>(share_y);
  if (!y_share) return nullptr;
  auto legend_mode = enum_code<LegendMode>(legend_code);
  if (!legend_mode) return nullptr;
  // The codes go on the grid before with_grid, so the figure is built with them.
  grid->share_x = *x_share;
  grid->share_y = *y_share;
  grid->legend = *legend_mode;
  auto figure = value_or_raise(Figure::with_grid(*theme, *grid, width.value_or(6.0 * grid->cols),
                                                 height.value_or(4.0 * grid->rows)));
  if (!figure) return nullptr;
  return Owned::create(type, std::move(*figure));
}

constexpr auto kClone = signature(
    "clone",
    "An independent copy of this figure. Marks share their data, which never changes, so the\n"
    "copy is cheap.");

// The new object takes self's exact type, so a subclass stays that subclass. The read borrow keeps
// the figure from being changed while it is copied.
PyObject* clone(PyObject* self) {
  FigureBorrow borrow(self, Mode::Read);
  if (!borrow) return nullptr;
  return Owned::create(Py_TYPE(self), borrow.figure());
}

// The first module's scales: linear, log and category, always given.
std::optional<std::optional<Scale>> first_module_scale(std::int64_t kind, double base) {
  // scale_kind raises on a kind it does not know. Any scale it returns is wrapped as given, so
  // this module's queries always carry both scales.
  auto scale = scale_kind(kind, base);
  if (!scale) return std::nullopt;
  return std::optional<Scale>(*scale);
}

constexpr auto kAddAxes = signature(
    "add_axes",
    {"row_kind", "row", "col_kind", "col", "row_span", "col_span", "x_kind", "x_base", "y_kind",
     "y_base"},
    "Adds axes at the row `(row_kind, row)` and the column `(col_kind, col)`, spanning\n"
    "`row_span × col_span` cells, with the x scale `(x_kind, x_base)` and the y scale\n"
    "`(y_kind, y_base)`, and returns the `(row, col)` of their top-left cell. The core checks\n"
    "the position and the scales, and a refused call adds nothing.");

// The change borrow comes before parsing, so when the borrow fails, no argument is read. All ten
// arguments are ints except the two bases, which are floats.
PyObject* add_axes(PyObject* self, PyObject* args, PyObject* kwargs) {
  FigureBorrow borrow(self, Mode::Change);
  if (!borrow) return nullptr;
  auto parsed = parse_arguments(args, kwargs, kAddAxes);
  if (!parsed) return nullptr;
  auto in = read_arguments<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                           std::int64_t, std::int64_t, double, std::int64_t, double>(*parsed, 0);
  if (!in) return nullptr;
  auto [row_kind, row, col_kind, col, row_span, col_span, x_kind, x_base, y_kind, y_base] = *in;
  auto query = axes_query(row_kind, row, col_kind, col, x_kind, x_base, y_kind, y_base,
                          first_module_scale);
  if (!query) return nullptr;
  return add_queried_axes(borrow.figure(), *query, row_span, col_span);
}

constexpr auto kAxesAt = signature(
    "axes_at", {"row_kind", "row", "col_kind", "col", "x_kind", "x_base", "y_kind", "y_base"},
    "The `(row, col)` of the top-left cell of the axes found at the row `(row_kind, row)`\n"
    "and the column `(col_kind, col)`, after the core has checked that they were created\n"
    "with the x scale `(x_kind, x_base)` and the y scale `(y_kind, y_base)`.");

// This takes only a read borrow, because finding axes does not change the figure. The reads mirror
// add_axes, without the two spans.
PyObject* axes_at(PyObject* self, PyObject* args, PyObject* kwargs) {
  FigureBorrow borrow(self, Mode::Read);
  if (!borrow) return nullptr;
  auto parsed = parse_arguments(args, kwargs, kAxesAt);
  if (!parsed) return nullptr;
  auto in = read_arguments<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                           double, std::int64_t, double>(*parsed, 0);
  if (!in) return nullptr;
  auto [row_kind, row, col_kind, col, x_kind, x_base, y_kind, y_base] = *in;
  auto query = axes_query(row_kind, row, col_kind, col, x_kind, x_base, y_kind, y_base,
                          first_module_scale);
  if (!query) return nullptr;
  return find_queried_axes(borrow.figure(), *query);
}

// figure_title and figure_subtitle.
using FigureTextOperation = void (Figure::*)(std::string);

// One body serves the figure text setters. `method` is a FamilyMethod: its signature supplies the
// names that are parsed, and its operation is the Figure member that receives the UTF-8 text.
template <const auto& method>
PyObject* set_figure_text(PyObject* self, PyObject* args, PyObject* kwargs) {
  FigureBorrow borrow(self, Mode::Change);
  if (!borrow) return nullptr;
  auto parsed = parse_arguments(args, kwargs, method);
  if (!parsed) return nullptr;
  auto text = to_text((*parsed)[0]);
  if (!text) return nullptr;
  (borrow.figure().*method.operation)(std::move(*text));
  Py_RETURN_NONE;
}

constexpr FamilyMethod<FigureTextOperation, 1> kFigureTitle{
    signature("figure_title", {"text"}, "Sets the figure title above every panel."),
    &Figure::title};
constexpr FamilyMethod<FigureTextOperation, 1> kFigureSubtitle{
    signature("figure_subtitle", {"text"}, "Sets the figure subtitle below its title."),
    &Figure::subtitle};

// These are the whole-figure methods. method_table appends the rendering and per-panel methods
// after them.
const PyMethodDef figure_methods[] = {
    no_args_method<kClone, clone>(),
    keywords_method<kAddAxes, add_axes>(),
    keywords_method<kAxesAt, axes_at>(),
    keywords_method<kFigureTitle, set_figure_text<kFigureTitle>>(),
    keywords_method<kFigureSubtitle, set_figure_text<kFigureSubtitle>>(),
};

// The whole-figure methods, the rendering ones, the per-panel ones, then the closing entry.
PyMethodDef* method_table() {
  // A function-local static, built on the first call and never rebuilt. The pointer handed to the
  // type therefore stays valid for the life of the process.
  static std::vector<PyMethodDef> table = [] {
    std::vector<PyMethodDef> all(std::begin(figure_methods), std::end(figure_methods));
    for (auto part : {render_methods(), panel_setting_methods(), panel_mark_methods()}) {
      all.insert(all.end(), part.begin(), part.end());
    }
    // The all-null sentinel that ends a method table.
    all.push_back({nullptr, nullptr, 0, nullptr});
    return all;
  }();
  return table.data();
}

// The Py_tp_new slot. guarded turns a C++ exception into a Python one and returns null.
PyObject* create_entry(PyTypeObject* type, PyObject* args, PyObject* kwargs) noexcept {
  return guarded([&] { return create(type, args, kwargs); });
}

// The class docstring is the compile-time text of kFigure, so its text signature lists the
// constructor's parameters.
PyObject* create_type() {
  return Owned::create_type("lodra._lodra.Figure", 0,
                            {
                                {Py_tp_doc, const_cast<char*>(kDocstring<kFigure>.data())},
                                {Py_tp_new, reinterpret_cast<void*>(create_entry)},
                                {Py_tp_methods, method_table()},
                            });
}

}  // namespace

PyObject* figure_type() { return class_once<create_type>(); }

// On a mismatch, is_instance raises a TypeError that names "Figure". On a match, the argument's
// own object is returned without a new reference.
PyObject* figure_of(const Arg& arg) {
  return is_instance(arg, figure_type(), "Figure") ? arg.object : nullptr;
}

}  // namespace lodra::python
