/*
 * The native module's top-level functions. They check single values for the package's Python
 * objects, help with colors and grids, list the enum members, and run two statistics computations
 * for tests. Each function parses its arguments by the names in its Signature and reads them all
 * into C++ types. The engine then checks or computes the values, and any engine error is raised
 * and gives null. The table at the end lists the functions in order and closes with its sentinel.
 */
#include "functions.h"

#include <array>
#include <optional>
#include <vector>

#include "entry_points.h"
#include "enum_codes.h"
#include "errors.h"
#include "model/grid.h"
#include "py_list.h"
#include "py_ref.h"
#include "resolve/statistics.h"
#include "scale/log_base.h"
#include "values.h"

namespace lodra::python {

namespace {

// The number of points that kde_scott asks the engine for on its density curve.
constexpr std::size_t kDensityPoints = 128;

// Turns a check into None. The checked value is discarded, and a failure raises its error and
// returns null.
template <class T>
PyObject* none_or_raise(Result<T>&& result) {
  if (!result) return raise_error(result.error());
  Py_RETURN_NONE;
}

// The color comes back as a Python int in the packed form that packed() yields.
PyObject* packed_or_raise(Result<Rgba>&& result) {
  if (!result) return raise_error(result.error());
  return PyLong_FromUnsignedLong(result->packed());
}

// One float argument checked by an engine constructor, such as check_alpha(a).
template <const auto& function>
PyObject* check_float(PyObject*, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, function);
  if (!parsed) return nullptr;
  auto value = to_double((*parsed)[0]);
  if (!value) return nullptr;
  return none_or_raise(function.operation(*value));
}

// The deduction guide takes N from the signature and the operation type from the member pointer.
constexpr FamilyMethod kCheckAlpha{
    unbound_signature("check_alpha", {"a"}, "Checks an opacity for `Color.alpha()`."),
    &Alpha::make};
constexpr FamilyMethod kCheckLogBase{
    unbound_signature("check_log_base", {"base"}, "Checks a logarithm base for `Scale.log()`."),
    &LogBase::make};
constexpr FamilyMethod kCheckSizeTimes{
    unbound_signature("check_size_times", {"factor"}, "Checks a factor for `Size.times()`."),
    &SizeSpec::times};
constexpr FamilyMethod kCheckSizePoints{
    unbound_signature("check_size_points", {"points"}, "Checks a size in points for `Size.pt()`."),
    &SizeSpec::pt};

constexpr auto kEnumMembers = unbound_signature(
    "enum_members", "The member tables of every bound enum, keyed by the Python enum name.");

PyObject* enum_members_body(PyObject*) { return enum_members(); }

// The int arguments, all read before any value is checked.
template <std::size_t N>
std::optional<std::array<std::int64_t, N>> int_arguments(const std::array<Arg, N>& parsed) {
  // Reading every value before any check means a bad type always wins over a bad range. For
  // example, color_rgb(300, "x", 0) fails on g before r=300 is ever checked.
  std::array<std::int64_t, N> values{};
  for (std::size_t i = 0; i < N; ++i) {
    auto value = to_int64(parsed[i]);
    if (!value) return std::nullopt;
    values[i] = *value;
  }
  return values;
}

constexpr auto kGridAutoSize = unbound_signature(
    "grid_auto_size", {"rows", "cols"},
    "The figure size in inches that fits a `rows × cols` grid when no size is given.");

PyObject* grid_auto_size(PyObject*, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, kGridAutoSize);
  if (!parsed) return nullptr;
  auto ints = int_arguments(*parsed);
  if (!ints) return nullptr;
  auto grid = value_or_raise(Grid::make((*ints)[0], (*ints)[1]));
  if (!grid) return nullptr;
  // This matches Figure's default size of 6 inches per column and 4 per row. A 2 × 3 grid gives
  // (18.0, 8.0).
  return Py_BuildValue("(dd)", 6.0 * grid->cols, 4.0 * grid->rows);
}

constexpr auto kGridCells = unbound_signature(
    "grid_cells", {"rows", "cols", "count"},
    "The first `count` cells of a `rows × cols` grid in row-major order, as `(row, col)`.");

PyObject* grid_cells(PyObject*, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, kGridCells);
  if (!parsed) return nullptr;
  auto ints = int_arguments(*parsed);
  if (!ints) return nullptr;
  // count is checked by grid->cells, and only after Grid::make has accepted rows and cols.
  const auto [rows, cols, count] = *ints;
  auto grid = value_or_raise(Grid::make(rows, cols));
  if (!grid) return nullptr;
  auto cells = value_or_raise(grid->cells(count));
  if (!cells) return nullptr;
  // Each cell becomes a tuple of two unsigned ints.
  return new_list(*cells,
                  [](const Cell& cell) { return Py_BuildValue("(II)", cell.row, cell.col); });
}

constexpr auto kNamedColorsFunction =
    unbound_signature("named_colors", "The named colors as `(name, 0xRRGGBBAA)` pairs.");

PyObject* named_colors(PyObject*) {
  // Each name is passed with its length through "s#", so it does not need a terminating NUL.
  return new_list(kNamedColors, [](const auto& named) {
    const auto& [name, rgba] = named;
    return Py_BuildValue("(s#k)", name.data(), static_cast<Py_ssize_t>(name.size()),
                         static_cast<unsigned long>(rgba.packed()));
  });
}

constexpr auto kColorHex =
    unbound_signature("color_hex", {"code"}, "Parses `#RRGGBB` or `#RRGGBBAA` into `0xRRGGBBAA`.");

PyObject* color_hex(PyObject*, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, kColorHex);
  if (!parsed) return nullptr;
  auto code = to_text((*parsed)[0]);
  if (!code) return nullptr;
  return packed_or_raise(Rgba::hex(*code));
}

constexpr auto kColorRgb =
    unbound_signature("color_rgb", {"r", "g", "b"},
                      "An opaque color from three channels in `0..=255`, as `0xRRGGBBAA`.");

PyObject* color_rgb(PyObject*, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, kColorRgb);
  if (!parsed) return nullptr;
  auto channels = int_arguments(*parsed);
  if (!channels) return nullptr;
  const auto [r, g, b] = *channels;
  return packed_or_raise(Rgba::from_ints(r, g, b));
}

constexpr auto kColorWithAlpha =
    unbound_signature("color_with_alpha", {"rgba", "a"},
                      "The color `rgba` with its alpha replaced by `a`, as `0xRRGGBBAA`.");

PyObject* color_with_alpha(PyObject*, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, kColorWithAlpha);
  if (!parsed) return nullptr;
  // Both arguments are read into their types first. rgba is then checked by packed_color before a
  // is checked as an alpha.
  auto rgba = to_int64((*parsed)[0]);
  if (!rgba) return nullptr;
  auto a = to_double((*parsed)[1]);
  if (!a) return nullptr;
  auto packed = packed_color(*rgba);
  if (!packed) return nullptr;
  auto alpha = value_or_raise(Alpha::make(*a));
  if (!alpha) return nullptr;
  // The packed color is unpacked, its alpha is replaced with the checked value, and the result is
  // packed again.
  return PyLong_FromUnsignedLong(Rgba::unpacked(*packed).with_alpha(alpha->value).packed());
}

constexpr auto kCheckPaletteIndex = unbound_signature(
    "check_palette_index", {"index"}, "Checks a palette index for `Color.palette()`.");

PyObject* check_palette_index(PyObject*, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, kCheckPaletteIndex);
  if (!parsed) return nullptr;
  auto index = to_int64((*parsed)[0]);
  if (!index) return nullptr;
  // The index is checked by building a palette color with a default Alpha and discarding it.
  return none_or_raise(ColorSpec::palette(*index, Alpha{}));
}

constexpr auto kCheckTickFormat = unbound_signature(
    "check_tick_format", {"format"},
    "Checks a tick format argument without using it: the decimals of `TickFormat.fixed()` and\n"
    "`TickFormat.percent()`, and the text of `TickFormat.affix()`.");

PyObject* check_tick_format(PyObject*, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, kCheckTickFormat);
  if (!parsed) return nullptr;
  // The parsed argument goes to none_if_tick_format whole, because the format may be decimals or a
  // text.
  return none_if_tick_format((*parsed)[0]);
}

// The values of the statistics entry points, copied out of their buffer.
std::optional<std::vector<double>> values_argument(const Signature<1>& function, PyObject* args,
                                                   PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, function);
  if (!parsed) return std::nullopt;
  // The parsed argument goes to floats as a raw object.
  return floats((*parsed)[0].object);
}

// PyFloat_FromDouble makes each item.
PyObject* float_list(const std::vector<double>& values) {
  return new_list(values, PyFloat_FromDouble);
}

constexpr auto kBoxStats = unbound_signature(
    "box_stats", {"values"},
    "Computes box statistics from a float64 buffer for tests, not the public Python API.");

PyObject* box_stats(PyObject*, PyObject* args, PyObject* kwargs) {
  auto values = values_argument(kBoxStats, args, kwargs);
  if (!values) return nullptr;
  auto box = resolve::stats::box_stats(*values);
  // An empty result from the engine becomes None rather than an error.
  if (!box) Py_RETURN_NONE;
  // PyRef releases the outlier list after Py_BuildValue, which takes its own reference for "O".
  // The list is released on failure too.
  PyRef outliers(float_list(box->outliers));
  if (!outliers) return nullptr;
  return Py_BuildValue("(dddddO)", box->q1, box->median, box->q3, box->whisker_low,
                       box->whisker_high, outliers.get());
}

constexpr auto kKdeScott = unbound_signature(
    "kde_scott", {"values"},
    "Computes Scott kernel density from a float64 buffer for tests, not the public Python API.");

PyObject* kde_scott(PyObject*, PyObject* args, PyObject* kwargs) {
  auto values = values_argument(kKdeScott, args, kwargs);
  if (!values) return nullptr;
  auto curve = resolve::stats::kde_scott(*values, kDensityPoints);
  if (!curve) Py_RETURN_NONE;
  // Each density point becomes an `(x, density)` pair.
  return new_list(*curve,
                  [](const auto& point) { return Py_BuildValue("(dd)", point.x, point.density); });
}

// The order here is the order of the module's functions. The final all-null entry ends the table.
PyMethodDef functions[] = {
    no_args_method<kEnumMembers, enum_members_body>(),
    keywords_method<kGridAutoSize, grid_auto_size>(),
    keywords_method<kGridCells, grid_cells>(),
    no_args_method<kNamedColorsFunction, named_colors>(),
    keywords_method<kColorHex, color_hex>(),
    keywords_method<kColorRgb, color_rgb>(),
    keywords_method<kColorWithAlpha, color_with_alpha>(),
    keywords_method<kCheckAlpha, check_float<kCheckAlpha>>(),
    keywords_method<kCheckPaletteIndex, check_palette_index>(),
    keywords_method<kCheckLogBase, check_float<kCheckLogBase>>(),
    keywords_method<kCheckSizeTimes, check_float<kCheckSizeTimes>>(),
    keywords_method<kCheckSizePoints, check_float<kCheckSizePoints>>(),
    keywords_method<kCheckTickFormat, check_tick_format>(),
    keywords_method<kBoxStats, box_stats>(),
    keywords_method<kKdeScott, kde_scott>(),
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

// The table has static storage, so the pointer returned stays valid for the whole module's life.
PyMethodDef* module_functions() { return functions; }

}  // namespace lodra::python
