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
#include "pipeline/figure_output.h"
#include "released_render.h"
#include "typed_arguments.h"

namespace lodra::python {

namespace {

template <const RenderMethod& method>
PyObject* png(PyObject* self, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, method);
  if (!parsed) return nullptr;
  auto dpi = read<std::int64_t>((*parsed)[0]);
  if (!dpi) return nullptr;
  return rendered_bytes(self, method.context,
                        [&](const Figure& copy) { return pipeline::to_png(copy, *dpi); });
}

template <const RenderMethod& method>
PyObject* svg(PyObject* self, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, method);
  if (!parsed) return nullptr;
  auto code = read<std::int64_t>((*parsed)[0]);
  if (!code) return nullptr;
  auto mode = enum_code<SvgText>(*code);
  if (!mode) return nullptr;
  std::optional<Figure> figure = snapshot(self);
  if (!figure) return nullptr;
  auto text = render_released<std::string>(
      *figure, method.context, [&](const Figure& copy) { return pipeline::to_svg(copy, *mode); });
  if (!text) return nullptr;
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

const PyMethodDef methods[] = {
    keywords_method<kToPng, png<kToPng>>(),
    keywords_method<kPngForFile, png<kPngForFile>>(),
    keywords_method<kToSvg, svg<kToSvg>>(),
    keywords_method<kSvgForFile, svg<kSvgForFile>>(),
};

}  // namespace

std::span<const PyMethodDef> render_methods() { return methods; }

}  // namespace lodra::python
