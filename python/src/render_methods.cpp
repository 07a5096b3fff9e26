/*
 * Defines the Figure methods that render to PNG or SVG. Each one parses its single argument and
 * converts it, copies the figure under a Read borrow, and renders the copy with the interpreter
 * lock released. It returns bytes for PNG or a str for SVG, and returns null at the first step
 * that fails. The table gives each renderer two descriptions that differ in name, docstring and
 * error context; the *_for_file variants name the save method that users call.
 */
#include "render_methods.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "entry_points.h"
#include "enum_codes.h"
#include "errors.h"
#include "figure_borrow.h"
#include "pipeline/figure_output.h"
#include "py_ref.h"
#include "typed_arguments.h"

namespace lodra::python {

namespace {

// A copy of the figure, taken under a shared borrow that ends before rendering starts, so that
// the figure can be changed again while its copy renders.
std::optional<Figure> snapshot(PyObject* self) {
  FigureBorrow borrow(self, FigureBorrow::Mode::Read);
  if (!borrow) return std::nullopt;
  return borrow.figure();
}

// Renders the copy without the interpreter lock; an error is raised under the method's context
// (an I/O error keeps its own).
template <class T, class Render>
std::optional<T> render_released(const Figure& figure, std::string_view context, Render render) {
  // The lambda scopes GilRelease, so the lock is taken back before `result` is examined and any
  // Python error is raised.
  Result<T> result = [&] {
    GilRelease released;
    return render(figure);
  }();
  if (result) return std::move(*result);
  Error error = std::move(result).error();
  // For example, a failing png_for_file raises with the context "Figure.save_png()", the method
  // the user called.
  if (error.kind != ErrorKind::Io) error.context = context;
  raise_error(error);
  return std::nullopt;
}

// A rendering method: its description and the context its errors are raised under.
struct RenderMethod : Signature<1> {
  std::string_view context;
};

// Shared by to_png and png_for_file. dpi is read and converted before the figure is copied, so a
// bad argument fails without a copy being made.
template <const RenderMethod& method>
PyObject* png(PyObject* self, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, method);
  if (!parsed) return nullptr;
  auto dpi = read<std::int64_t>((*parsed)[0]);
  if (!dpi) return nullptr;
  std::optional<Figure> figure = snapshot(self);
  if (!figure) return nullptr;
  auto bytes = render_released<std::vector<std::uint8_t>>(
      *figure, method.context, [&](const Figure& copy) { return pipeline::to_png(copy, *dpi); });
  if (!bytes) return nullptr;
  return PyBytes_FromStringAndSize(reinterpret_cast<const char*>(bytes->data()),
                                   static_cast<Py_ssize_t>(bytes->size()));
}

template <const RenderMethod& method>
PyObject* svg(PyObject* self, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, method);
  if (!parsed) return nullptr;
  auto code = read<std::int64_t>((*parsed)[0]);
  if (!code) return nullptr;
  // An unknown text code fails here, before the figure is copied.
  auto mode = enum_code<SvgText>(*code);
  if (!mode) return nullptr;
  std::optional<Figure> figure = snapshot(self);
  if (!figure) return nullptr;
  auto text = render_released<std::string>(
      *figure, method.context, [&](const Figure& copy) { return pipeline::to_svg(copy, *mode); });
  if (!text) return nullptr;
  // The SVG comes back as a str, decoded as UTF-8 from the rendered string.
  return PyUnicode_FromStringAndSize(text->data(), static_cast<Py_ssize_t>(text->size()));
}

constexpr RenderMethod kToPng{signature("to_png", {"dpi"}, "Renders the figure as a PNG at `dpi`."),
                              "Figure.to_png()"};
constexpr RenderMethod kPngForFile{
    signature("png_for_file", {"dpi"},
              "Renders the figure as a PNG at `dpi` for `Figure.save_png()`, which reports its "
              "errors."),
    "Figure.save_png()"};
constexpr RenderMethod kToSvg{
    signature("to_svg", {"text"},
              "Renders the figure as an SVG document, with text as `text` (an `SvgText` value)."),
    "Figure.to_svg()"};
constexpr RenderMethod kSvgForFile{
    signature("svg_for_file", {"text"},
              "Renders the figure as an SVG document for `Figure.save_svg()`, which reports its "
              "errors."),
    "Figure.save_svg()"};

// This table has no null terminator: render_methods() hands it out as a span, whose size marks its
// end.
const PyMethodDef methods[] = {
    keywords_method<kToPng, png<kToPng>>(),
    keywords_method<kPngForFile, png<kPngForFile>>(),
    keywords_method<kToSvg, svg<kToSvg>>(),
    keywords_method<kSvgForFile, svg<kSvgForFile>>(),
};

}  // namespace

std::span<const PyMethodDef> render_methods() { return methods; }

}  // namespace lodra::python
