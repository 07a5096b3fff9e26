// Tick formats beyond the first module's four kinds: grouped thousands (4 with the decimals the
// ticks need, 5 with fixed decimals), compact units (6), powers of ten (7) and plain numbers
// where short with powers where long (8). Kinds 0 to 3 are read as the first module reads them.
#include <Python.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "entry_points.h"
#include "plus/axes_edit.h"
#include "plus/registry.h"
#include "values.h"

namespace lodra::python {

namespace {

// Kinds 4 to 8 map to the new formats, and every other kind, 0 to 3 and any out of range, goes to
// plain_tick_format. Kinds 4 and 5 pass through value_or_raise because grouped() returns a Result;
// 4 gives it no decimals, while 5 gives it the tuple's decimals.
std::optional<TickFormat> any_plain_tick_format(const TickFormatTuple& format) {
  switch (format.kind) {
    case 4: return value_or_raise(TickFormat::grouped(std::nullopt));
    case 5: return value_or_raise(TickFormat::grouped(format.decimals));
    case 6: return TickFormat::compact();
    case 7: return TickFormat::powers();
    case 8: return TickFormat::short_or_powers();
    default: return plain_tick_format(format);
  }
}

constexpr auto kCheckTickFormat = unbound_signature(
    "check_tick_format", {"format"},
    "Checks a `(kind, decimals, prefix, suffix)` tick format of any kind (0 to 8) without using\n"
    "it: the decimals of fixed, percent and grouped formats, and the text of the affixes.");

PyObject* check_tick_format(PyObject*, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, kCheckTickFormat);
  if (!parsed) return nullptr;
  // Uses the same converter as the two setters below, any_plain_tick_format, so the check and the
  // setters read every kind alike.
  return none_if_tick_format((*parsed)[0], any_plain_tick_format);
}

// Pairs the signature with the AxesMut member that the shared template calls; kYTickFormat differs
// only in its name and member.
constexpr FamilyMethod kXTickFormat{
    unbound_signature("xtick_format", {"figure", "row", "col", "format"},
                      "Sets the format of the x tick labels of the axes at (row, col), of any "
                      "kind (0 to 8)."),
    &AxesMut::xtick_format};
constexpr FamilyMethod kYTickFormat{
    unbound_signature("ytick_format", {"figure", "row", "col", "format"},
                      "Sets the format of the y tick labels of the axes at (row, col), of any "
                      "kind (0 to 8)."),
    &AxesMut::ytick_format};

// One template serves both axes through `method.operation`, a pointer to an AxesMut member. The
// format is converted and checked while the arguments are read, so a bad kind or bad decimals fail
// before the edit closure is built.
template <const auto& method>
PyObject* set_tick_format(PyObject*, PyObject* args, PyObject* kwargs) {
  return edit_axes(args, kwargs, method, [](const Parsed<4>& a) -> std::optional<Edit> {
    auto in = read_arguments<TickFormatTuple>(a, 3);
    if (!in) return std::nullopt;
    auto format = tick_format(std::get<0>(std::move(*in)), any_plain_tick_format);
    if (!format) return std::nullopt;
    return [f = std::move(*format)](AxesMut& axes) { return (axes.*method.operation)(f); };
  });
}

const PlusFunctions registered{
    keywords_method<kCheckTickFormat, check_tick_format>(),
    keywords_method<kXTickFormat, set_tick_format<kXTickFormat>>(),
    keywords_method<kYTickFormat, set_tick_format<kYTickFormat>>(),
};

}  // namespace

}  // namespace lodra::python
