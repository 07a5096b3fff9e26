/*
 * Defines the per-panel mark methods of Figure and their method table. Each method has a signature
 * from panel_signature, which puts row and col first, and an entry function that hands edit_panel
 * a converter lambda. The lambda reads the other arguments from index 2 with read_arguments,
 * converts them, and returns an Edit closure that owns the converted values and calls one AxesMut
 * operation. Pairs of methods with identical parameters share one template function, which calls
 * the operation through the member pointer in their FamilyMethod.
 */
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "entry_points.h"
#include "enum_codes.h"
#include "mark_values.h"
#include "panel_edit.h"
#include "panel_methods.h"

namespace lodra::python {

namespace {

// Converts the colour, the Dash code and the width in that order. The first failure returns an
// empty optional, and the label is moved into the style only when all three succeed.
std::optional<LineStyle> line_style(std::string label, const ColorTuple& color, std::int64_t dash,
                                    const SizeTuple& width) {
  auto spec = color_spec(color);
  if (!spec) return std::nullopt;
  auto pattern = enum_code<Dash>(dash);
  if (!pattern) return std::nullopt;
  auto size = size_spec(width);
  if (!size) return std::nullopt;
  return LineStyle{std::move(label), *spec, *pattern, *size};
}

// kLine and kArea take the same six parameters, so add_line serves both; only the operation stored
// in the FamilyMethod differs.
constexpr FamilyMethod kLine{
    panel_signature("line", {"x", "y", "label", "color", "dash", "width"}, "Adds a line."),
    &AxesMut::line};
constexpr FamilyMethod kArea{
    panel_signature("area", {"x", "y", "label", "color", "dash", "width"},
                    "Adds an area: a line with the region down to the baseline filled."),
    &AxesMut::area};

// method is a reference template parameter, so it must name a constexpr object with static
// storage. Its signature drives parsing, and its operation member pointer is called by the edit.
template <const auto& method>
PyObject* add_line(PyObject* self, PyObject* args, PyObject* kwargs) {
  // Parsed<8> holds the six parameters plus the row and col that panel_signature puts first.
  return edit_panel(self, args, kwargs, method, [](const Parsed<8>& a) -> std::optional<Edit> {
    // Reading starts at index 2 because edit_axes_at reads row and col at 0 and 1 itself.
    auto in =
        read_arguments<PyObject*, PyObject*, std::string, ColorTuple, std::int64_t, SizeTuple>(a,
                                                                                               2);
    if (!in) return std::nullopt;
    auto& [x, y, label, color, dash, width] = *in;
    // x may be category names or numbers through axis_data, while y must always be numbers.
    auto xs = axis_data(x);
    if (!xs) return std::nullopt;
    auto ys = shared_floats(y);
    if (!ys) return std::nullopt;
    auto style = line_style(std::move(label), color, dash, width);
    if (!style) return std::nullopt;
    // The closure owns every converted value. edit_axes_at applies it only after the axes is
    // found, so an argument conversion error is raised before an out-of-range row or col is
    // reported.
    return [x = std::move(*xs), y = std::move(*ys), s = std::move(*style)](AxesMut& axes) {
      return (axes.*method.operation)(x, y, s);
    };
  });
}

// scatter and stem share add_points because their parameters are the same.
constexpr FamilyMethod kScatter{
    panel_signature("scatter", {"x", "y", "label", "color", "marker", "size"},
                    "Adds a scatter series."),
    &AxesMut::scatter};
constexpr FamilyMethod kStem{
    panel_signature("stem", {"x", "y", "label", "color", "marker", "size"},
                    "Adds stems from the baseline with a marker at each value."),
    &AxesMut::stem};

template <const auto& method>
PyObject* add_points(PyObject* self, PyObject* args, PyObject* kwargs) {
  // This follows the same shape as add_line, but the fifth argument is a Marker code and the style
  // becomes a PointStyle.
  return edit_panel(self, args, kwargs, method, [](const Parsed<8>& a) -> std::optional<Edit> {
    auto in =
        read_arguments<PyObject*, PyObject*, std::string, ColorTuple, std::int64_t, SizeTuple>(a,
                                                                                               2);
    if (!in) return std::nullopt;
    auto& [x, y, label, color, marker, size] = *in;
    auto xs = axis_data(x);
    if (!xs) return std::nullopt;
    auto ys = shared_floats(y);
    if (!ys) return std::nullopt;
    auto spec = color_spec(color);
    if (!spec) return std::nullopt;
    // marker is an integer code checked by enum_code<Marker> only after x, y and colour have
    // converted.
    auto shape = enum_code<Marker>(marker);
    if (!shape) return std::nullopt;
    auto points = size_spec(size);
    if (!points) return std::nullopt;
    PointStyle style{std::move(label), *spec, *shape, *points};
    return [x = std::move(*xs), y = std::move(*ys), style](AxesMut& axes) {
      return (axes.*method.operation)(x, y, style);
    };
  });
}

// kStep is a plain Signature rather than a FamilyMethod, since step has the extra position
// parameter and a single operation.
constexpr auto kStep =
    panel_signature("step", {"x", "y", "position", "label", "color", "dash", "width"},
                    "Adds a step line; `position` is a `Step` value.");

PyObject* step(PyObject* self, PyObject* args, PyObject* kwargs) {
  // Parsed<9> holds the seven step parameters plus row and col.
  return edit_panel(self, args, kwargs, kStep, [](const Parsed<9>& a) -> std::optional<Edit> {
    auto in = read_arguments<PyObject*, PyObject*, std::int64_t, std::string, ColorTuple,
                             std::int64_t, SizeTuple>(a, 2);
    if (!in) return std::nullopt;
    auto& [x, y, position, label, color, dash, width] = *in;
    auto xs = axis_data(x);
    if (!xs) return std::nullopt;
    auto ys = shared_floats(y);
    if (!ys) return std::nullopt;
    // position is the integer code of a Step value, checked after x and y are converted and before
    // the line style.
    auto where = enum_code<Step>(position);
    if (!where) return std::nullopt;
    auto style = line_style(std::move(label), color, dash, width);
    if (!style) return std::nullopt;
    return [x = std::move(*xs), y = std::move(*ys), p = *where,
            s = std::move(*style)](AxesMut& axes) { return axes.step(x, y, p, s); };
  });
}

constexpr auto kBubbles =
    panel_signature("bubbles", {"x", "y", "sizes", "label", "color", "marker"},
                    "Adds bubbles sharing an area scale on these axes.");

PyObject* bubbles(PyObject* self, PyObject* args, PyObject* kwargs) {
  // Parsed<8> holds six parameters plus row and col.
  return edit_panel(self, args, kwargs, kBubbles, [](const Parsed<8>& a) -> std::optional<Edit> {
    auto in =
        read_arguments<PyObject*, PyObject*, PyObject*, std::string, ColorTuple, std::int64_t>(a,
                                                                                               2);
    if (!in) return std::nullopt;
    auto& [x, y, sizes, label, color, marker] = *in;
    // Unlike line and scatter, bubbles reads x with shared_floats, so category names are not
    // accepted for x.
    auto xs = shared_floats(x);
    if (!xs) return std::nullopt;
    auto ys = shared_floats(y);
    if (!ys) return std::nullopt;
    // sizes become a third float list that goes to axes.bubbles; this converter does not compare
    // its length with x or y.
    auto areas = shared_floats(sizes);
    if (!areas) return std::nullopt;
    auto spec = color_spec(color);
    if (!spec) return std::nullopt;
    auto shape = enum_code<Marker>(marker);
    if (!shape) return std::nullopt;
    return [x = std::move(*xs), y = std::move(*ys), s = std::move(*areas), l = std::move(label),
            c = *spec, m = *shape](AxesMut& axes) { return axes.bubbles(x, y, s, l, c, m); };
  });
}

constexpr auto kBar = panel_signature("bar", {"categories", "heights", "label", "color"},
                                      "Adds bars, one per category.");

PyObject* bar(PyObject* self, PyObject* args, PyObject* kwargs) {
  return edit_panel(self, args, kwargs, kBar, [](const Parsed<6>& a) -> std::optional<Edit> {
    auto in = read_arguments<PyObject*, PyObject*, std::string, ColorTuple>(a, 2);
    if (!in) return std::nullopt;
    auto& [categories, heights, label, color] = *in;
    // categories go straight through names, so bar accepts only category names and never numeric
    // positions.
    auto names_list = names(categories);
    if (!names_list) return std::nullopt;
    auto values = shared_floats(heights);
    if (!values) return std::nullopt;
    auto style = filled_style(std::move(label), color);
    if (!style) return std::nullopt;
    // share_names runs inside the capture list, so the names are wrapped only once every
    // conversion has succeeded.
    return [c = share_names(std::move(*names_list)), h = std::move(*values),
            s = std::move(*style)](AxesMut& axes) { return axes.bar(c, h, s); };
  });
}

// grouped_bar and stacked_bar take the same categories and series, so add_bar_group serves both.
constexpr FamilyMethod kGroupedBar{
    panel_signature("grouped_bar", {"categories", "series"},
                    "Adds grouped bars: in each category, one bar per series."),
    &AxesMut::grouped_bar};
constexpr FamilyMethod kStackedBar{
    panel_signature("stacked_bar", {"categories", "series"},
                    "Adds stacked bars: in each category, one stack of the series."),
    &AxesMut::stacked_bar};

template <const auto& method>
PyObject* add_bar_group(PyObject* self, PyObject* args, PyObject* kwargs) {
  return edit_panel(self, args, kwargs, method, [](const Parsed<4>& a) -> std::optional<Edit> {
    // The series argument arrives already read as SeriesTuple values with its types checked.
    // series_values then reads each values buffer and colour.
    auto in = read_arguments<PyObject*, std::vector<SeriesTuple>>(a, 2);
    if (!in) return std::nullopt;
    auto names_list = names(std::get<0>(*in));
    if (!names_list) return std::nullopt;
    auto series = series_values(std::get<1>(*in));
    if (!series) return std::nullopt;
    return [c = share_names(std::move(*names_list)), s = std::move(*series)](AxesMut& axes) {
      // The braces give the operation's third parameter a value-initialised argument.
      return (axes.*method.operation)(c, s, {});
    };
  });
}

constexpr auto kStackedArea = panel_signature(
    "stacked_area", {"x", "series"}, "Adds non-negative area series stacked over shared x values.");

PyObject* stacked_area(PyObject* self, PyObject* args, PyObject* kwargs) {
  return edit_panel(self, args, kwargs, kStackedArea,
                    [](const Parsed<4>& a) -> std::optional<Edit> {
                      auto in = read_arguments<PyObject*, std::vector<SeriesTuple>>(a, 2);
                      if (!in) return std::nullopt;
                      // stacked_area reads x with shared_floats, so it takes numbers only.
                      auto xs = shared_floats(std::get<0>(*in));
                      if (!xs) return std::nullopt;
                      auto series = series_values(std::get<1>(*in));
                      if (!series) return std::nullopt;
                      return [x = std::move(*xs), s = std::move(*series)](AxesMut& axes) {
                        return axes.stacked_area(x, s);
                      };
                    });
}

constexpr FamilyMethod kBoxPlot{
    panel_signature("box_plot", {"categories", "groups", "label", "color"},
                    "Adds a box plot for each category."),
    &AxesMut::box_plot};
constexpr FamilyMethod kViolin{panel_signature("violin", {"categories", "groups", "label", "color"},
                                               "Adds a violin for each category."),
                               &AxesMut::violin};

template <const auto& method>
PyObject* add_boxes(PyObject* self, PyObject* args, PyObject* kwargs) {
  return edit_panel(self, args, kwargs, method, [](const Parsed<6>& a) -> std::optional<Edit> {
    // groups arrive as one reference per category and are converted by sample_groups, after the
    // category names.
    auto in = read_arguments<PyObject*, std::vector<PyRef>, std::string, ColorTuple>(a, 2);
    if (!in) return std::nullopt;
    auto& [categories, groups, label, color] = *in;
    auto names_list = names(categories);
    if (!names_list) return std::nullopt;
    auto samples = sample_groups(groups);
    if (!samples) return std::nullopt;
    auto style = filled_style(std::move(label), color);
    if (!style) return std::nullopt;
    return [c = share_names(std::move(*names_list)), g = std::move(*samples),
            s = std::move(*style)](AxesMut& axes) { return (axes.*method.operation)(c, g, s); };
  });
}

constexpr FamilyMethod kGroupedBoxPlot{
    panel_signature("grouped_box_plot", {"categories", "distributions"},
                    "Adds distributions side by side in each category."),
    &AxesMut::grouped_box_plot};
constexpr FamilyMethod kGroupedViolin{
    panel_signature("grouped_violin", {"categories", "distributions"},
                    "Adds distributions side by side in each category."),
    &AxesMut::grouped_violin};

template <const auto& method>
PyObject* add_box_group(PyObject* self, PyObject* args, PyObject* kwargs) {
  return edit_panel(self, args, kwargs, method, [](const Parsed<4>& a) -> std::optional<Edit> {
    // distributions arrive as DistributionTuple values. distribution_values converts each one's
    // groups and colour after the names are read.
    auto in = read_arguments<PyObject*, std::vector<DistributionTuple>>(a, 2);
    if (!in) return std::nullopt;
    auto names_list = names(std::get<0>(*in));
    if (!names_list) return std::nullopt;
    auto distributions = distribution_values(std::get<1>(*in));
    if (!distributions) return std::nullopt;
    return [c = share_names(std::move(*names_list)), d = std::move(*distributions)](AxesMut& axes) {
      return (axes.*method.operation)(c, d);
    };
  });
}

constexpr auto kHist = panel_signature("hist", {"values", "bins", "label", "color"},
                                       "Adds a histogram of `values` in `bins` bins.");

PyObject* hist(PyObject* self, PyObject* args, PyObject* kwargs) {
  return edit_panel(self, args, kwargs, kHist, [](const Parsed<6>& a) -> std::optional<Edit> {
    // Parsed<6> holds four parameters plus row and col.
    auto in = read_arguments<PyObject*, std::int64_t, std::string, ColorTuple>(a, 2);
    if (!in) return std::nullopt;
    auto& [values, bins, label, color] = *in;
    auto samples = shared_floats(values);
    if (!samples) return std::nullopt;
    auto style = filled_style(std::move(label), color);
    if (!style) return std::nullopt;
    // bins reaches axes.hist as it was read; this converter does no range check on it.
    return [v = std::move(*samples), b = bins, s = std::move(*style)](AxesMut& axes) {
      return axes.hist(v, b, s);
    };
  });
}

constexpr auto kBand = panel_signature("band", {"x", "low", "high", "label", "color"},
                                       "Adds a band between the curves `low` and `high` over `x`.");

PyObject* band(PyObject* self, PyObject* args, PyObject* kwargs) {
  return edit_panel(self, args, kwargs, kBand, [](const Parsed<7>& a) -> std::optional<Edit> {
    auto in = read_arguments<PyObject*, PyObject*, PyObject*, std::string, ColorTuple>(a, 2);
    if (!in) return std::nullopt;
    auto& [x, low, high, label, color] = *in;
    // x, low and high are all read as plain float lists, in that order, so the first failing one
    // stops the call.
    auto xs = shared_floats(x);
    if (!xs) return std::nullopt;
    auto lows = shared_floats(low);
    if (!lows) return std::nullopt;
    auto highs = shared_floats(high);
    if (!highs) return std::nullopt;
    auto style = filled_style(std::move(label), color);
    if (!style) return std::nullopt;
    return [x = std::move(*xs), l = std::move(*lows), h = std::move(*highs),
            s = std::move(*style)](AxesMut& axes) { return axes.band(x, l, h, s); };
  });
}

// Error bars: the positions, their limits and the bars' looks, before the positions' kind is
// known to the operation.
struct ErrorBarValues {
  // Holds no positions: those stay with the caller, which converts x or y differently for each
  // direction.
  SharedFloats low, high;
  ColorSpec color;
  SizeSpec width;
};

// Converts low, high, colour and width in that order, stopping at the first failure.
std::optional<ErrorBarValues> error_bar_values(PyObject* low, PyObject* high,
                                               const ColorTuple& color, const SizeTuple& width) {
  auto lows = shared_floats(low);
  if (!lows) return std::nullopt;
  auto highs = shared_floats(high);
  if (!highs) return std::nullopt;
  auto spec = color_spec(color);
  if (!spec) return std::nullopt;
  auto size = size_spec(width);
  if (!size) return std::nullopt;
  return ErrorBarValues{std::move(*lows), std::move(*highs), *spec, *size};
}

using ErrorBarArguments =
    std::tuple<PyObject*, PyObject*, PyObject*, std::string, ColorTuple, SizeTuple, bool>;

// Both error-bar methods read the same seven argument types from index 2. The position stays a raw
// PyObject*, so each caller chooses its own conversion.
template <std::size_t N>
std::optional<ErrorBarArguments> read_error_bars(const Parsed<N>& a) {
  return read_arguments<PyObject*, PyObject*, PyObject*, std::string, ColorTuple, SizeTuple, bool>(
      a, 2);
}

constexpr auto kYErrorBars =
    panel_signature("y_error_bars", {"x", "low", "high", "label", "color", "width", "caps"},
                    "Adds vertical error bars at `x` between the limits `low` and `high`.");

PyObject* y_error_bars(PyObject* self, PyObject* args, PyObject* kwargs) {
  return edit_panel(self, args, kwargs, kYErrorBars, [](const Parsed<9>& a) -> std::optional<Edit> {
    auto in = read_error_bars(a);
    if (!in) return std::nullopt;
    auto& [x, low, high, label, color, width, caps] = *in;
    // Vertical bars take x through axis_data, so x may be category names or numbers.
    auto xs = axis_data(x);
    if (!xs) return std::nullopt;
    auto bars = error_bar_values(low, high, color, width);
    if (!bars) return std::nullopt;
    return
        [x = std::move(*xs), b = std::move(*bars), l = std::move(label), c = caps](AxesMut& axes) {
          // b is captured whole, and its fields are passed to the operation one by one.
          return axes.y_error_bars(x, b.low, b.high, l, b.color, b.width, c);
        };
  });
}

constexpr auto kXErrorBars =
    panel_signature("x_error_bars", {"y", "low", "high", "label", "color", "width", "caps"},
                    "Adds horizontal error bars at `y` between the limits `low` and `high`.");

PyObject* x_error_bars(PyObject* self, PyObject* args, PyObject* kwargs) {
  return edit_panel(self, args, kwargs, kXErrorBars, [](const Parsed<9>& a) -> std::optional<Edit> {
    auto in = read_error_bars(a);
    if (!in) return std::nullopt;
    auto& [y, low, high, label, color, width, caps] = *in;
    // Horizontal bars read y with floats and then share_floats, not axis_data, so y has no
    // category path and must be numbers.
    auto ys = floats(y);
    if (!ys) return std::nullopt;
    auto bars = error_bar_values(low, high, color, width);
    if (!bars) return std::nullopt;
    return [y = share_floats(std::move(*ys)), b = std::move(*bars), l = std::move(label),
            c = caps](AxesMut& axes) {
      return axes.x_error_bars(y, b.low, b.high, l, b.color, b.width, c);
    };
  });
}

constexpr auto kHline = panel_signature("hline", {"y", "label", "color", "dash", "width"},
                                        "Adds a horizontal reference line at `y`.");

PyObject* hline(PyObject* self, PyObject* args, PyObject* kwargs) {
  return edit_panel(self, args, kwargs, kHline, [](const Parsed<7>& a) -> std::optional<Edit> {
    // y is read directly as a double; only the line style needs converting.
    auto in = read_arguments<double, std::string, ColorTuple, std::int64_t, SizeTuple>(a, 2);
    if (!in) return std::nullopt;
    auto& [y, label, color, dash, width] = *in;
    auto style = line_style(std::move(label), color, dash, width);
    if (!style) return std::nullopt;
    return [y = y, s = std::move(*style)](AxesMut& axes) { return axes.hline(y, s); };
  });
}

constexpr auto kVline = panel_signature(
    "vline", {"x", "label", "color", "dash", "width"},
    "Adds a vertical reference line at `x`, a `float` or, on a category x axis, a `str`.");

PyObject* vline(PyObject* self, PyObject* args, PyObject* kwargs) {
  return edit_panel(self, args, kwargs, kVline, [](const Parsed<7>& a) -> std::optional<Edit> {
    auto in = read_arguments<PyObject*, std::string, ColorTuple, std::int64_t, SizeTuple>(a, 2);
    if (!in) return std::nullopt;
    auto& [x, label, color, dash, width] = *in;
    // axis_value takes a str as a category name and a float as a number; an int raises TypeError.
    auto value = axis_value(x);
    if (!value) return std::nullopt;
    auto style = line_style(std::move(label), color, dash, width);
    if (!style) return std::nullopt;
    return
        [x = std::move(*value), s = std::move(*style)](AxesMut& axes) { return axes.vline(x, s); };
  });
}

constexpr FamilyMethod kHSpan{
    panel_signature("hspan", {"low", "high", "label", "color"},
                    "Adds a horizontal reference span between the y values `low` and `high`."),
    &AxesMut::hspan};
constexpr FamilyMethod kVSpan{
    panel_signature("vspan", {"low", "high", "label", "color"},
                    "Adds a vertical reference span between the x values `low` and `high`."),
    &AxesMut::vspan};

template <const auto& method>
PyObject* add_span(PyObject* self, PyObject* args, PyObject* kwargs) {
  return edit_panel(self, args, kwargs, method, [](const Parsed<6>& a) -> std::optional<Edit> {
    // low and high are read as plain doubles; this converter does not check their order.
    auto in = read_arguments<double, double, std::string, ColorTuple>(a, 2);
    if (!in) return std::nullopt;
    auto& [low, high, label, color] = *in;
    auto style = filled_style(std::move(label), color);
    if (!style) return std::nullopt;
    return [low = low, high = high, s = std::move(*style)](AxesMut& axes) {
      return (axes.*method.operation)(low, high, s);
    };
  });
}

// Each entry binds a signature to its entry function through keywords_method. The array has no
// null sentinel entry, so its length travels with the span that panel_mark_methods returns.
const PyMethodDef methods[] = {
    keywords_method<kLine, add_line<kLine>>(),
    keywords_method<kArea, add_line<kArea>>(),
    keywords_method<kScatter, add_points<kScatter>>(),
    keywords_method<kBubbles, bubbles>(),
    keywords_method<kStem, add_points<kStem>>(),
    keywords_method<kBar, bar>(),
    keywords_method<kGroupedBar, add_bar_group<kGroupedBar>>(),
    keywords_method<kBoxPlot, add_boxes<kBoxPlot>>(),
    keywords_method<kGroupedBoxPlot, add_box_group<kGroupedBoxPlot>>(),
    keywords_method<kViolin, add_boxes<kViolin>>(),
    keywords_method<kGroupedViolin, add_box_group<kGroupedViolin>>(),
    keywords_method<kStackedBar, add_bar_group<kStackedBar>>(),
    keywords_method<kStackedArea, stacked_area>(),
    keywords_method<kHist, hist>(),
    keywords_method<kStep, step>(),
    keywords_method<kHline, hline>(),
    keywords_method<kVline, vline>(),
    keywords_method<kHSpan, add_span<kHSpan>>(),
    keywords_method<kVSpan, add_span<kVSpan>>(),
    keywords_method<kBand, band>(),
    keywords_method<kYErrorBars, y_error_bars>(),
    keywords_method<kXErrorBars, x_error_bars>(),
};

}  // namespace

// The span refers to the static array, so it stays valid for the life of the process.
std::span<const PyMethodDef> panel_mark_methods() { return methods; }

}  // namespace lodra::python
