// to_pdf(figure, text) and pdf_for_file(figure, text): the figure as a one-page PDF, its text as
// glyph outlines or as editable text in embedded subset fonts, rendered without the interpreter
// lock.
#include <Python.h>

#include <cstdint>
#include <string_view>

#include "entry_points.h"
#include "enum_codes.h"
#include "figure_object.h"
#include "pipeline/figure_output.h"
#include "plus/registry.h"
#include "released_render.h"
#include "typed_arguments.h"

namespace lodra::python {

namespace {

// Takes the figure and the text mode.
struct PdfFunction : Signature<2> {
  std::string_view context;
};

template <const PdfFunction& function>
PyObject* pdf(PyObject*, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, function);
  if (!parsed) return nullptr;
  PyObject* figure = figure_of((*parsed)[0]);
  if (!figure) return nullptr;
  auto code = read<std::int64_t>((*parsed)[1]);
  if (!code) return nullptr;
  auto text = enum_code<SvgText>(*code);
  if (!text) return nullptr;
  return rendered_bytes(figure, function.context,
                        [&](const Figure& copy) { return pipeline::to_pdf(copy, *text); });
}

constexpr PdfFunction kToPdf{
    unbound_signature("to_pdf", {"figure", "text"},
                      "Renders `figure` as a one-page PDF, with text as `text` (an `SvgText` "
                      "value)."),
    "Figure.to_pdf()"};
constexpr PdfFunction kPdfForFile{
    unbound_signature("pdf_for_file", {"figure", "text"},
                      "Renders `figure` as a one-page PDF for `Figure.save_pdf()`, which reports "
                      "its errors."),
    "Figure.save_pdf()"};

const PlusFunctions registered{keywords_method<kToPdf, pdf<kToPdf>>(),
                               keywords_method<kPdfForFile, pdf<kPdfForFile>>()};

}  // namespace

}  // namespace lodra::python
