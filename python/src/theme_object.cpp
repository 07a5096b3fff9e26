/*
 * Defines the immutable Python Theme type: every method leaves its own theme untouched and returns
 * a new Theme made by a Theme member function. Arguments are parsed and converted first (colours
 * to concrete Rgba, integers to enum members, numbers to doubles), and a failure at any step
 * returns null. Three static methods make the presets. Themes compare by value for == and !=,
 * cannot be hashed, and cannot be made by calling the type; new_theme and theme_of wrap and unwrap
 * them for the rest of the module.
 */
#include "theme_object.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "entry_points.h"
#include "enum_codes.h"
#include "errors.h"
#include "owned_object.h"
#include "values.h"

namespace lodra::python {

namespace {

// clang-format off
struct ThemeObject {
  PyObject_HEAD
  Theme* theme;  // owned
};
// clang-format on

using Owned = OwnedObject<ThemeObject, Theme, &ThemeObject::theme>;

// Wraps a Result from a Theme member that can fail, as the number and palette setters use. It
// returns a new Theme object, or null once value_or_raise has raised the error.
PyObject* theme_or_raise(Result<Theme>&& result) {
  auto theme = value_or_raise(std::move(result));
  return theme ? new_theme(std::move(*theme)) : nullptr;
}

// Every setter but with_palette takes one argument named `value`.
constexpr Signature<1> value_setter(const char* name, const char* summary) {
  return signature(name, {"value"}, summary);
}

// with_background and the other colour setters: the value must be a concrete colour.
struct ColorSetter : Signature<1> {
  // The method name that messages from concrete() are reported under, for example
  // "Theme.with_background()".
  std::string_view context;
  // The Theme member that returns the changed copy. It returns a plain Theme, not a Result, so
  // set_color wraps its result directly.
  Theme (Theme::*apply)(Rgba) const;
};

// Shared by the five colour setters. The argument is read as a colour tuple, turned into a colour
// spec, and then required to be concrete, with `value` named in any message; only then does
// `apply` make the new theme.
template <const ColorSetter& setter>
PyObject* set_color(PyObject* self, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, setter);
  if (!parsed) return nullptr;
  auto color = color_tuple((*parsed)[0]);
  if (!color) return nullptr;
  auto requested = color_spec(*color);
  if (!requested) return nullptr;
  auto rgba = value_or_raise(concrete(*requested, setter.context, "value", "value"));
  if (!rgba) return nullptr;
  return new_theme((Owned::value(self).*setter.apply)(*rgba));
}

// The enumeration that an enumeration setter takes.
template <class Apply>
struct SetterMember;
// Matches a member pointer of the form Theme (Theme::*)(E) const and extracts E, so set_enum finds
// the enumeration from the member alone. A member of any other shape has no specialization and
// fails to compile.
template <class E>
struct SetterMember<Theme (Theme::*)(E) const> {
  using type = E;
};

// Shared by the eight enumeration setters. enum_code checks the integer against the member's
// enumeration, so an unknown code fails before the member is called. These members return a Theme,
// so the result is wrapped directly.
template <const auto& setter>
PyObject* set_enum(PyObject* self, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, setter);
  if (!parsed) return nullptr;
  auto code = to_int64((*parsed)[0]);
  if (!code) return nullptr;
  auto member = enum_code<typename SetterMember<decltype(setter.operation)>::type>(*code);
  if (!member) return nullptr;
  return new_theme((Owned::value(self).*setter.operation)(*member));
}

// Shared by the seven number setters. Their members return a Result, so a value the Theme rejects
// raises through theme_or_raise.
template <const auto& setter>
PyObject* set_number(PyObject* self, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, setter);
  if (!parsed) return nullptr;
  auto value = to_double((*parsed)[0]);
  if (!value) return nullptr;
  return theme_or_raise((Owned::value(self).*setter.operation)(*value));
}

constexpr auto kPalette = signature(
    "with_palette", {"colors"},
    "This theme with the palette `colors`, each of which must be concrete. The message of a\n"
    "color that is not concrete names its index, e.g. `colors[2]`.");

// Colours are converted in list order and the first failure wins, before the length check.
PyObject* set_palette(PyObject* self, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, kPalette);
  const Arg& colors = (*parsed)[0];
  auto items = sequence_items(colors, "color tuples");
  if (!items) return nullptr;
  std::vector<ColorTuple> tuples;
  tuples.reserve(items->size());
  // A first pass converts every item to a colour tuple, so a malformed tuple anywhere fails before
  // any colour is checked for concreteness.
  for (std::size_t i = 0; i < items->size(); ++i) {
    auto tuple = color_tuple(colors.item(static_cast<Py_ssize_t>(i), (*items)[i].get()));
    if (!tuple) return nullptr;
    tuples.push_back(*tuple);
  }
  std::vector<Rgba> palette;
  palette.reserve(tuples.size());
  // A second pass requires each colour to be concrete and names the failing item by position; a
  // non-concrete first colour is reported as colors[0].
  for (std::size_t i = 0; i < tuples.size(); ++i) {
    auto requested = color_spec(tuples[i]);
    if (!requested) return nullptr;
    auto rgba = value_or_raise(
        concrete(*requested, "Theme.with_palette()", "colors", cat("colors[", i, "]")));
    if (!rgba) return nullptr;
    palette.push_back(*rgba);
  }
  // Any check that with_palette makes itself comes only after every colour has passed, and it
  // raises through theme_or_raise.
  return theme_or_raise(Owned::value(self).with_palette(std::move(palette)));
}

// One function per preset, instantiated with the Theme static function that builds it. They are
// registered with METH_STATIC, so they are called on the type.
template <Theme (*preset)()>
PyObject* make_preset(PyObject*) {
  return new_theme(preset());
}

constexpr auto kPigment = unbound_signature(
    "pigment", "The default theme: warm paper, serif titles, dotted horizontal grid.");
constexpr auto kGraphite =
    unbound_signature("graphite", "A clean white theme with a navy-led palette.");
constexpr auto kMidnight =
    unbound_signature("midnight", "A dark theme with a monospaced body font.");

// The colour setters; each context is the name used in messages about a colour that is not
// concrete.
constexpr ColorSetter kBackground{
    value_setter("with_background", "This theme with the background color `value`."),
    "Theme.with_background()", &Theme::with_background};
constexpr ColorSetter kTextColor{
    value_setter("with_text_color", "This theme with the text color `value`."),
    "Theme.with_text_color()", &Theme::with_text_color};
constexpr ColorSetter kMutedColor{
    value_setter("with_muted_color", "This theme with the muted text color `value`."),
    "Theme.with_muted_color()", &Theme::with_muted_color};
constexpr ColorSetter kGridColor{
    value_setter("with_grid_color", "This theme with the gridline color `value`."),
    "Theme.with_grid_color()", &Theme::with_grid_color};
constexpr ColorSetter kBaselineColor{
    value_setter("with_baseline_color", "This theme with the baseline color `value`."),
    "Theme.with_baseline_color()", &Theme::with_baseline_color};

// The enumeration setters; set_enum reads each enumeration type from the parameter of the member
// pointer.
constexpr FamilyMethod kGridLines{
    value_setter("with_grid_lines", "This theme with the gridlines `value` (a `GridLines` value)."),
    &Theme::with_grid_lines};
constexpr FamilyMethod kGridDash{
    value_setter("with_grid_dash", "This theme with the gridline dash `value` (a `Dash` value)."),
    &Theme::with_grid_dash};
constexpr FamilyMethod kTitleFont{
    value_setter("with_title_font", "This theme with the title font `value` (a `Font` value)."),
    &Theme::with_title_font};
constexpr FamilyMethod kTitleAlign{
    value_setter("with_title_align",
                 "This theme with the title alignment `value` (an `Align` value)."),
    &Theme::with_title_align};
constexpr FamilyMethod kBodyFont{
    value_setter("with_body_font", "This theme with the body font `value` (a `Font` value)."),
    &Theme::with_body_font};
constexpr FamilyMethod kLegendStyle{
    value_setter("with_legend_style",
                 "This theme with the legend style `value` (a `LegendStyle` value)."),
    &Theme::with_legend_style};
constexpr FamilyMethod kLegendPosition{
    value_setter("with_legend_position",
                 "This theme with the panel legend position `value` (a `LegendPosition` value)."),
    &Theme::with_legend_position};
constexpr FamilyMethod kFillStyle{
    value_setter("with_fill_style",
                 "This theme with the fill style `value` (a `FillStyle` value)."),
    &Theme::with_fill_style};

// The number setters; each member returns a Result, so any range check on the value is made by
// Theme.
constexpr FamilyMethod kFontScale{
    value_setter("with_font_scale", "This theme with the font scale `value`."),
    &Theme::with_font_scale};
constexpr FamilyMethod kLineWidth{
    value_setter("with_line_width", "This theme with the line width `value`, in points."),
    &Theme::with_line_width};
constexpr FamilyMethod kMarkerSize{
    value_setter("with_marker_size", "This theme with the marker size `value`, in points."),
    &Theme::with_marker_size};
constexpr FamilyMethod kMarkerAlpha{
    value_setter("with_marker_alpha", "This theme with the marker opacity `value`."),
    &Theme::with_marker_alpha};
constexpr FamilyMethod kBaselineWidth{
    value_setter("with_baseline_width", "This theme with the baseline width `value`, in points."),
    &Theme::with_baseline_width};
constexpr FamilyMethod kBarCornerRadius{
    value_setter("with_bar_corner_radius",
                 "This theme with the bar corner radius `value`, in points."),
    &Theme::with_bar_corner_radius};
constexpr FamilyMethod kHistGap{
    value_setter("with_hist_gap",
                 "This theme with the gap between histogram bars `value`, in points."),
    &Theme::with_hist_gap};

// Closed by a null entry, which marks the end of a Py_tp_methods table.
PyMethodDef methods[] = {
    no_args_method<kPigment, make_preset<&Theme::pigment>>(METH_STATIC),
    no_args_method<kGraphite, make_preset<&Theme::graphite>>(METH_STATIC),
    no_args_method<kMidnight, make_preset<&Theme::midnight>>(METH_STATIC),
    keywords_method<kPalette, set_palette>(),
    keywords_method<kBackground, set_color<kBackground>>(),
    keywords_method<kTextColor, set_color<kTextColor>>(),
    keywords_method<kMutedColor, set_color<kMutedColor>>(),
    keywords_method<kGridColor, set_color<kGridColor>>(),
    keywords_method<kBaselineColor, set_color<kBaselineColor>>(),
    keywords_method<kGridLines, set_enum<kGridLines>>(),
    keywords_method<kGridDash, set_enum<kGridDash>>(),
    keywords_method<kTitleFont, set_enum<kTitleFont>>(),
    keywords_method<kTitleAlign, set_enum<kTitleAlign>>(),
    keywords_method<kBodyFont, set_enum<kBodyFont>>(),
    keywords_method<kLegendStyle, set_enum<kLegendStyle>>(),
    keywords_method<kLegendPosition, set_enum<kLegendPosition>>(),
    keywords_method<kFillStyle, set_enum<kFillStyle>>(),
    keywords_method<kFontScale, set_number<kFontScale>>(),
    keywords_method<kLineWidth, set_number<kLineWidth>>(),
    keywords_method<kMarkerSize, set_number<kMarkerSize>>(),
    keywords_method<kMarkerAlpha, set_number<kMarkerAlpha>>(),
    keywords_method<kBaselineWidth, set_number<kBaselineWidth>>(),
    keywords_method<kBarCornerRadius, set_number<kBarCornerRadius>>(),
    keywords_method<kHistGap, set_number<kHistGap>>(),
    {nullptr, nullptr, 0, nullptr},
};

// Only == and != between two Themes are answered, by comparing the held values. Any other operator
// or operand type gives NotImplemented, so Python falls back to its defaults: identity for ==
// against a non-Theme, and TypeError for <.
PyObject* compare(PyObject* self, PyObject* other, int op) {
  if ((op != Py_EQ && op != Py_NE) || !PyObject_TypeCheck(other, Py_TYPE(self))) {
    Py_RETURN_NOTIMPLEMENTED;
  }
  const bool equal = Owned::value(self) == Owned::value(other);
  // equal == (op == Py_EQ) inverts the answer for !=, so two equal themes give False for !=.
  return PyBool_FromLong(equal == (op == Py_EQ));
}

// compare runs inside guarded, which lets this slot entry be declared noexcept.
PyObject* compare_entry(PyObject* self, PyObject* other, int op) noexcept {
  return guarded([&] { return compare(self, other, op); });
}

// Because instantiation is disallowed, Theme() from Python fails, and themes come only from the
// presets and setters. PyObject_HashNotImplemented makes hash(theme) raise TypeError.
PyObject* create_type() {
  return Owned::create_type(
      "lodra._lodra.Theme", Py_TPFLAGS_DISALLOW_INSTANTIATION,
      {
          {Py_tp_doc, const_cast<char*>("An immutable theme. Equal themes compare equal; themes "
                                        "are not hashable.")},
          {Py_tp_methods, methods},
          {Py_tp_richcompare, reinterpret_cast<void*>(compare_entry)},
          {Py_tp_hash, reinterpret_cast<void*>(PyObject_HashNotImplemented)},
      });
}

}  // namespace

// Made once by class_once and shared by every caller.
PyObject* theme_type() { return class_once<create_type>(); }

// Returns null when the type cannot be made or Owned::create fails.
PyObject* new_theme(Theme theme) {
  auto* type = reinterpret_cast<PyTypeObject*>(theme_type());
  return type ? Owned::create(type, std::move(theme)) : nullptr;
}

// Returns null when is_instance rejects the argument; otherwise returns a pointer to the Theme
// held inside the object.
const Theme* theme_of(const Arg& arg) {
  return is_instance(arg, theme_type(), "Theme") ? &Owned::value(arg.object) : nullptr;
}

}  // namespace lodra::python
