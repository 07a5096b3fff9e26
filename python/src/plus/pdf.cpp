// to_pdf(figure) and pdf_for_file(figure): the figure as a one-page PDF, text as glyph outlines,
// rendered without the interpreter lock.
#include <Python.h>

#include "entry_points.h"
#include "figure_object.h"
#include "pipeline/figure_output.h"
#include "plus/registry.h"
#include "released_render.h"

namespace lodra::python {

namespace {

template <const RenderMethod& function>
PyObject* pdf(PyObject*, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, function);
  if (!parsed) return nullptr;
  PyObject* figure = figure_of((*parsed)[0]);
  if (!figure) return nullptr;
  return rendered_bytes(figure, function.context,
                        [](const Figure& copy) { return pipeline::to_pdf(copy); });
}

constexpr RenderMethod kToPdf{
    unbound_signature("to_pdf", {"figure"},
                      "Renders `figure` as a one-page PDF, its text as glyph outlines."),
    "Figure.to_pdf()"};
constexpr RenderMethod kPdfForFile{
    unbound_signature("pdf_for_file", {"figure"},
                      "Renders `figure` as a one-page PDF for `Figure.save_pdf()`, which reports "
                      "its errors."),
    "Figure.save_pdf()"};

const PlusFunctions registered{keywords_method<kToPdf, pdf<kToPdf>>(),
                               keywords_method<kPdfForFile, pdf<kPdfForFile>>()};

}  // namespace

}  // namespace lodra::python
