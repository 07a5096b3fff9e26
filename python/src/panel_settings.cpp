/*
 * Binds the setters that a Python panel object offers. Each entry in the method table pairs a
 * signature built by panel_signature with a function that hands edit_panel a converter. The
 * converter reads the parsed arguments from index 2 on and returns std::nullopt as soon as one
 * conversion fails. Otherwise it returns an Edit closure that captures the converted values and
 * calls an AxesMut member when edit_panel applies it. The templated setters take a FamilyMethod
 * whose operation member pointer picks the x or y variant, so one body serves both axes, and
 * panel_setting_methods exposes the table as a span.
 */
#include <string>
#include <utility>
#include <vector>

#include "entry_points.h"
#include "enum_codes.h"
#include "panel_edit.h"
#include "panel_methods.h"

namespace lodra::python {

namespace {

// Each FamilyMethod pairs a signature with a pointer to the AxesMut member it calls; the setters
// reach that member through method.operation.
constexpr FamilyMethod kTitle{panel_signature("title", {"text"}, "Sets the title."),
                              &AxesMut::title};
constexpr FamilyMethod kSubtitle{panel_signature("subtitle", {"text"}, "Sets the subtitle."),
                                 &AxesMut::subtitle};
constexpr FamilyMethod kXLabel{panel_signature("xlabel", {"text"}, "Sets the x axis label."),
                               &AxesMut::xlabel};
constexpr FamilyMethod kYLabel{panel_signature("ylabel", {"text"}, "Sets the y axis label."),
                               &AxesMut::ylabel};

// method is a reference template parameter, so each instantiation is bound to one constexpr
// FamilyMethod, and the lambdas below can name it without capturing it.
template <const auto& method>
PyObject* set_text(PyObject* self, PyObject* args, PyObject* kwargs) {
  // A signature with one named argument gives Parsed<3>; the named arguments start at index 2, so
  // the text is read there.
  return edit_panel(self, args, kwargs, method, [](const Parsed<3>& a) -> std::optional<Edit> {
    auto in = read_arguments<std::string>(a, 2);
    if (!in) return std::nullopt;
    // The text is copied into the closure, so the edit runs later from its own copy; the closure
    // returns a default Status rather than anything from the setter.
    return [text = std::get<0>(*in)](AxesMut& axes) {
      (axes.*method.operation)(text);
      return Status{};
    };
  });
}

constexpr FamilyMethod kXLim{panel_signature("xlim", {"low", "high"}, "Sets the x limits."),
                             &AxesMut::xlim};
constexpr FamilyMethod kYLim{panel_signature("ylim", {"low", "high"}, "Sets the y limits."),
                             &AxesMut::ylim};

template <const auto& method>
PyObject* set_limits(PyObject* self, PyObject* args, PyObject* kwargs) {
  // Two named arguments make four slots; low and high are read together from index 2 as doubles
  // and captured by value.
  return edit_panel(self, args, kwargs, method, [](const Parsed<4>& a) -> std::optional<Edit> {
    auto in = read_arguments<double, double>(a, 2);
    if (!in) return std::nullopt;
    auto [low, high] = *in;
    // The limits go to the member as given, and the closure returns that member's Status as the
    // edit's result.
    return [=](AxesMut& axes) { return (axes.*method.operation)(low, high); };
  });
}

constexpr FamilyMethod kXTicks{
    panel_signature("xticks", {"positions"}, "Replaces the x ticks with ticks at `positions`."),
    &AxesMut::xticks};
constexpr FamilyMethod kYTicks{
    panel_signature("yticks", {"positions"}, "Replaces the y ticks with ticks at `positions`."),
    &AxesMut::yticks};

template <const auto& method>
PyObject* set_ticks(PyObject* self, PyObject* args, PyObject* kwargs) {
  // The positions object is converted by floats straight from the raw slot rather than through
  // read_arguments.
  return edit_panel(self, args, kwargs, method, [](const Parsed<3>& a) -> std::optional<Edit> {
    auto positions = floats(a[2].object);
    if (!positions) return std::nullopt;
    // The vector is moved into the closure, so the edit owns its positions.
    return [p = std::move(*positions)](AxesMut& axes) { return (axes.*method.operation)(p); };
  });
}

constexpr FamilyMethod kXTicksLabeled{
    panel_signature("xticks_labeled", {"positions", "labels"},
                    "Replaces the x ticks with ticks at `positions`, each with the label at its "
                    "index."),
    &AxesMut::xticks_labeled};
constexpr FamilyMethod kYTicksLabeled{
    panel_signature("yticks_labeled", {"positions", "labels"},
                    "Replaces the y ticks with ticks at `positions`, each with the label at its "
                    "index."),
    &AxesMut::yticks_labeled};

template <const auto& method>
PyObject* set_labeled_ticks(PyObject* self, PyObject* args, PyObject* kwargs) {
  // Positions are converted before labels, so a bad positions argument ends the call before the
  // labels are looked at.
  return edit_panel(self, args, kwargs, method, [](const Parsed<4>& a) -> std::optional<Edit> {
    auto positions = floats(a[2].object);
    if (!positions) return std::nullopt;
    auto labels = names(a[3].object);
    if (!labels) return std::nullopt;
    return [p = std::move(*positions), l = std::move(*labels)](AxesMut& axes) {
      return (axes.*method.operation)(p, l);
    };
  });
}

constexpr FamilyMethod kXTickFormat{
    panel_signature("xtick_format", {"format"}, "Sets the format of the x tick labels."),
    &AxesMut::xtick_format};
constexpr FamilyMethod kYTickFormat{
    panel_signature("ytick_format", {"format"}, "Sets the format of the y tick labels."),
    &AxesMut::ytick_format};

template <const auto& method>
PyObject* set_tick_format(PyObject* self, PyObject* args, PyObject* kwargs) {
  return edit_panel(self, args, kwargs, method, [](const Parsed<3>& a) -> std::optional<Edit> {
    // The format arrives as a TickFormatTuple, and tick_format turns it into the value the setter
    // takes; either step can fail and end the call with nullopt.
    auto in = read_arguments<TickFormatTuple>(a, 2);
    if (!in) return std::nullopt;
    auto format = tick_format(std::get<0>(std::move(*in)));
    if (!format) return std::nullopt;
    return [f = std::move(*format)](AxesMut& axes) { return (axes.*method.operation)(f); };
  });
}

// The legend setters have no x and y pair, so they use plain signatures and call AxesMut directly
// instead of going through a FamilyMethod.
constexpr auto kLegend =
    panel_signature("legend", {"style"}, "Sets the legend style (a `LegendStyle` value).");

PyObject* legend(PyObject* self, PyObject* args, PyObject* kwargs) {
  return edit_panel(self, args, kwargs, kLegend, [](const Parsed<3>& a) -> std::optional<Edit> {
    auto in = read_arguments<std::int64_t>(a, 2);
    if (!in) return std::nullopt;
    // The integer code becomes a LegendStyle through enum_code; when it cannot, nullopt ends the
    // call.
    auto style = enum_code<LegendStyle>(std::get<0>(*in));
    if (!style) return std::nullopt;
    // As with the text setters, the closure returns a default Status rather than the result of
    // legend.
    return [s = *style](AxesMut& axes) {
      axes.legend(s);
      return Status{};
    };
  });
}

constexpr auto kLegendAt = panel_signature(
    "legend_at", {"style", "position"},
    "Sets the legend style and position (`LegendStyle` and `LegendPosition` values).");

PyObject* legend_at(PyObject* self, PyObject* args, PyObject* kwargs) {
  return edit_panel(self, args, kwargs, kLegendAt, [](const Parsed<4>& a) -> std::optional<Edit> {
    // Style and position are read together but converted one at a time, style first, so a call
    // with both codes bad fails on the style.
    auto in = read_arguments<std::int64_t, std::int64_t>(a, 2);
    if (!in) return std::nullopt;
    auto style = enum_code<LegendStyle>(std::get<0>(*in));
    if (!style) return std::nullopt;
    auto position = enum_code<LegendPosition>(std::get<1>(*in));
    if (!position) return std::nullopt;
    return [s = *style, p = *position](AxesMut& axes) { return axes.legend_at(s, p); };
  });
}

// The x and y entries of each family share one template body and differ only in the FamilyMethod
// they are instantiated with.
const PyMethodDef methods[] = {
    keywords_method<kTitle, set_text<kTitle>>(),
    keywords_method<kSubtitle, set_text<kSubtitle>>(),
    keywords_method<kXLabel, set_text<kXLabel>>(),
    keywords_method<kYLabel, set_text<kYLabel>>(),
    keywords_method<kXLim, set_limits<kXLim>>(),
    keywords_method<kYLim, set_limits<kYLim>>(),
    keywords_method<kXTicks, set_ticks<kXTicks>>(),
    keywords_method<kYTicks, set_ticks<kYTicks>>(),
    keywords_method<kXTicksLabeled, set_labeled_ticks<kXTicksLabeled>>(),
    keywords_method<kYTicksLabeled, set_labeled_ticks<kYTicksLabeled>>(),
    keywords_method<kXTickFormat, set_tick_format<kXTickFormat>>(),
    keywords_method<kYTickFormat, set_tick_format<kYTickFormat>>(),
    keywords_method<kLegend, legend>(),
    keywords_method<kLegendAt, legend_at>(),
};

}  // namespace

// The span views a namespace-scope array with static storage, so callers may keep it for the life
// of the program.
std::span<const PyMethodDef> panel_setting_methods() { return methods; }

}  // namespace lodra::python
