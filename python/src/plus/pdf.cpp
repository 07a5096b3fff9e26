// to_pdf(figure) and pdf_for_file(figure): the figure as a one-page PDF, text as glyph outlines,
// rendered without the interpreter lock.
#include <Python.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "entry_points.h"
#include "figure_object.h"
#include "plus/registry.h"
#include "released_render.h"

namespace lodra::python {

namespace {

// A PDF function: its description and the context its errors are raised under.
struct PdfFunction : Signature<1> {
  std::string_view context;
};

template <const PdfFunction& function>
PyObject* pdf(PyObject*, PyObject* args, PyObject* kwargs) {
  auto parsed = parse_arguments(args, kwargs, function);
  if (!parsed) return nullptr;
  PyObject* figure = figure_of((*parsed)[0]);
  if (!figure) return nullptr;
  std::optional<Figure> copy = snapshot(figure);
  if (!copy) return nullptr;
  auto bytes = render_released<std::vector<std::uint8_t>>(
      *copy, function.context, [](const Figure& page) { return page.to_pdf(); });
  if (!bytes) return nullptr;
  return PyBytes_FromStringAndSize(reinterpret_cast<const char*>(bytes->data()),
                                   static_cast<Py_ssize_t>(bytes->size()));
}

constexpr PdfFunction kToPdf{
    unbound_signature("to_pdf", {"figure"},
                      "Renders `figure` as a one-page PDF, its text as glyph outlines."),
    "Figure.to_pdf()"};
constexpr PdfFunction kPdfForFile{
    unbound_signature("pdf_for_file", {"figure"},
                      "Renders `figure` as a one-page PDF for `Figure.save_pdf()`, which reports "
                      "its errors."),
    "Figure.save_pdf()"};

const PlusFunctions registered{keywords_method<kToPdf, pdf<kToPdf>>(),
                               keywords_method<kPdfForFile, pdf<kPdfForFile>>()};

}  // namespace

}  // namespace lodra::python
