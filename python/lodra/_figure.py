"""Figures: a page with a grid of axes, rendered as SVG, PNG or PDF."""

from __future__ import annotations

import os
from typing import Any, Literal

from lodra import _lodra, _plus_loader  # noqa: F401  (registers lodra._lodra_plus)
from lodra import _lodra_plus
from lodra._arguments import integer, number, string
from lodra._axes import Axes
from lodra._enums import Legend, Share, SvgText, code
from lodra._files import write_atomically
from lodra._native_log import Call, NativeLog
from lodra._scale import LOG_KIND, TIME_KIND, Scale, ScaleLike, scale_spec
from lodra._theme import Theme, to_theme

_AUTO_INDEX, _GIVEN_INDEX = 0, 1
# The scale kind with which the second module's axes_at takes the axes' scale as it is.
_ANY_KIND = -1
DEFAULT_DPI = 100


class Figure:
    """A figure: a page of `width` × `height` inches (by default 6 × 4 per grid cell), a
    theme, and a grid of `rows` × `cols` cells holding axes.

    >>> from lodra import Figure
    >>> fig = Figure(theme="graphite")
    >>> ax = fig.add_axes(x="category")
    >>> ax.bar(["north", "south", "east"], [4, 7, 5])
    >>> fig.to_svg().startswith("<svg")
    True

    A grid whose panels share their y axes, filled in reading order:

    >>> fig = Figure(rows=2, cols=2, share_y="row")
    >>> for row, col in fig.cells(4):
    ...     fig.add_axes(row, col).line([0, 1, 2], [row, col, row + col])
    """

    __slots__ = ("_native", "_theme", "_rows", "_cols", "notebook_format", "_x_from_data")


    def __init__(self, width: float | None = None, height: float | None = None, *,
                 theme: Theme | str | None = None, rows: int = 1, cols: int = 1,
                 share_x: Share | str = Share.NONE, share_y: Share | str = Share.NONE,
                 legend: Legend | str = Legend.MERGED) -> None:
        call = "Figure()"
        self._theme = to_theme(theme, call)
        self._rows = integer(rows, call, "rows")
        self._cols = integer(cols, call, "cols")
        self._native = NativeLog(
            None if width is None else number(width, call, "width"),
            None if height is None else number(height, call, "height"),
            self._theme._native, self._rows, self._cols, code(Share, share_x, call, "share_x"),
            code(Share, share_y, call, "share_y"), code(Legend, legend, call, "legend"))
        self.notebook_format: Literal["svg", "png"] = "svg"
        """What a notebook shows of this figure: "svg" (the default) or "png"."""
        # The cells of axes whose x scale the caller left to their first mark's data.
        self._x_from_data: set[tuple[int, int]] = set()

    @property
    def theme(self) -> Theme:
        """The theme the figure was made with."""
        return self._theme

    @property
    def grid(self) -> tuple[int, int]:
        """The (rows, cols) of the grid."""
        return (self._rows, self._cols)

    def add_axes(self, row: int | None = None, col: int | None = None, *, row_span: int = 1,
                 col_span: int = 1, x: ScaleLike | None = None,
                 y: ScaleLike = Scale.linear()) -> Axes:
        """Adds axes covering `row_span` × `col_span` cells from (`row`, `col`), with the
        scales `x` and `y`; a row or column left as None is the next free cell's. An x scale
        left as None is linear, or a time axis when the first mark brings dates (or when the
        axes shares x with a time axis).

        >>> import datetime
        >>> from lodra import Figure
        >>> ax = Figure().add_axes()
        >>> ax.line([datetime.date(2024, 1, 1), datetime.date(2024, 3, 1)], [1.0, 2.0])
        """
        call = "Figure.add_axes()"
        at = self._cell(call, row, col)
        spans = (integer(row_span, call, "row_span"), integer(col_span, call, "col_span"))
        given = x if x is not None else self._shared_x_scale(at)
        scales = self._scales(call, given, y)
        cell: tuple[int, int]
        if TIME_KIND in (scales[0], scales[2]):
            cell = self._native.plus("add_axes", *at, *spans, *scales)
        else:
            cell = self._native.add_axes(*at, *spans, *scales)
        if x is None:
            self._x_from_data.add(cell)
        axes = Axes(self, self._native, cell[0], cell[1], _log_scales(scales))
        axes.xtick_labels("auto")
        return axes

    def axes_at(self, row: int | None = None, col: int | None = None, *,
                x: ScaleLike | None = None, y: ScaleLike = Scale.linear()) -> Axes:
        """The axes covering the cell (`row`, `col`), which must have been added with the
        scales `x` and `y`; an x left as None takes the axes' x scale as it is."""
        call = "Figure.axes_at()"
        scales = self._scales(call, Scale.linear() if x is None else x, y)
        query = ((_ANY_KIND, 10.0) if x is None else scales[:2]) + scales[2:]
        cell: tuple[int, int] = self._native.read("axes_at", *self._cell(call, row, col),
                                                  *query)
        return Axes(self, self._native, cell[0], cell[1], _log_scales(scales))

    def cells(self, count: int) -> list[tuple[int, int]]:
        """The first `count` cells of the grid in reading order, as (row, col)."""
        return _lodra.grid_cells(self._rows, self._cols, integer(count, "Figure.cells()", "count"))

    def title(self, text: str) -> None:
        """Sets the figure title, above every panel."""
        self._native.figure_title(string(text, "Figure.title()", "text"))

    def subtitle(self, text: str) -> None:
        """Sets the figure subtitle, below its title."""
        self._native.figure_subtitle(string(text, "Figure.subtitle()", "text"))

    def clone(self) -> Figure:
        """An independent copy of this figure; marks added to either later stay apart."""
        copy = Figure.__new__(Figure)
        copy._native = self._native.clone()
        copy._theme, copy._rows, copy._cols = self._theme, self._rows, self._cols
        copy.notebook_format = self.notebook_format
        copy._x_from_data = set(self._x_from_data)
        return copy

    def to_png(self, dpi: int = DEFAULT_DPI) -> bytes:
        """The figure as a PNG image at `dpi` pixels per inch."""
        png: bytes = self._native.to_png(integer(dpi, "Figure.to_png()", "dpi"))
        return png

    def to_svg(self, text: SvgText | str = SvgText.OUTLINES) -> str:
        """The figure as an SVG document, its text as glyph outlines or as editable text."""
        svg: str = self._native.to_svg(code(SvgText, text, "Figure.to_svg()", "text"))
        return svg

    def to_pdf(self, text: SvgText | str = SvgText.OUTLINES) -> bytes:
        """The figure as a one-page PDF of its size, vector throughout. Its text is drawn as
        glyph outlines (the default: the document needs no fonts, but its text cannot be
        selected) or, with `text="editable"`, as text whose glyphs are embedded as subset fonts,
        so that readers select, search and copy it. The same figure gives the same bytes."""
        mode = code(SvgText, text, "Figure.to_pdf()", "text")
        pdf: bytes = _lodra_plus.to_pdf(self._native.drawable(), mode)
        return pdf

    def save_png(self, path: str | os.PathLike[str], dpi: int = DEFAULT_DPI) -> None:
        """Writes the figure to `path` as a PNG image at `dpi` pixels per inch."""
        call = "Figure.save_png()"
        write_atomically(path, self._native.png_for_file(integer(dpi, call, "dpi")), call)

    def save_svg(self, path: str | os.PathLike[str],
                 text: SvgText | str = SvgText.OUTLINES) -> None:
        """Writes the figure to `path` as an SVG document in UTF-8."""
        call = "Figure.save_svg()"
        document = self._native.svg_for_file(code(SvgText, text, call, "text"))
        write_atomically(path, document.encode("utf-8"), call)

    def save_pdf(self, path: str | os.PathLike[str],
                 text: SvgText | str = SvgText.OUTLINES) -> None:
        """Writes the figure to `path` as a one-page PDF, its text as `text` (see `to_pdf`)."""
        call = "Figure.save_pdf()"
        pdf = _lodra_plus.pdf_for_file(self._native.drawable(), code(SvgText, text, call, "text"))
        write_atomically(path, pdf, call)

    def save(self, path: str | os.PathLike[str], *, dpi: int = DEFAULT_DPI,
             text: SvgText | str = SvgText.OUTLINES) -> None:
        """Writes the figure to `path` in the format its suffix names: ".png" (at `dpi`),
        ".svg" or ".pdf" (each with `text`), in any case."""
        suffix = os.path.splitext(os.fspath(path))[1].lower()
        if suffix == ".png":
            self.save_png(path, dpi)
        elif suffix == ".svg":
            self.save_svg(path, text)
        elif suffix == ".pdf":
            self.save_pdf(path, text)
        else:
            raise ValueError(f"Figure.save(): path {os.fspath(path)!r} ends in "
                             f"{suffix or 'no suffix'!r}; use .png, .svg or .pdf, or call "
                             "Figure.save_png(), Figure.save_svg() or Figure.save_pdf().")

    def _repr_mimebundle_(self, include: Any = None, exclude: Any = None) -> dict[str, Any]:
        return {"image/svg+xml": self.to_svg()} if self.notebook_format == "svg" else {
            "image/png": self.to_png()}

    def _repr_svg_(self) -> str | None:
        return self.to_svg() if self.notebook_format == "svg" else None

    def _repr_png_(self) -> bytes | None:
        return self.to_png() if self.notebook_format == "png" else None

    def __reduce__(self) -> tuple[Any, ...]:
        # A pickled figure carries its calls and their data (partitioned columns reduced), and
        # is built again when loaded.
        arguments = (*self._native.arguments[:2], self._theme, *self._native.arguments[3:])
        return (_rebuilt, (arguments, self._native.portable_calls(), self._rows, self._cols,
                           self.notebook_format, self._x_from_data))

    def __repr__(self) -> str:
        return f"<lodra.Figure with a {self._rows}×{self._cols} grid, {self._theme!r}>"

    @staticmethod
    def _cell(call: str, row: int | None, col: int | None) -> tuple[int, int, int, int]:
        def index(value: int | None, arg: str) -> tuple[int, int]:
            return (_AUTO_INDEX, 0) if value is None else (_GIVEN_INDEX, integer(value, call, arg))

        return (*index(row, "row"), *index(col, "col"))

    def _shared_x_scale(self, at: tuple[int, int, int, int]) -> Scale:
        """A time scale when the axes at `at` would share x with a time axis, else linear."""
        share = self._native.arguments[5]
        cell = (at[1], at[3])
        for cells, x, _, _ in self._native.read("axes_summary"):
            if x[0] == TIME_KIND and _same_group(share, cell, cells[:2]):
                return Scale.time()
        return Scale.linear()

    @staticmethod
    def _scales(call: str, x: ScaleLike, y: ScaleLike) -> tuple[int, float, int, float]:
        return (*scale_spec(x, call, "x"), *scale_spec(y, call, "y"))


def _same_group(share: int, cell: tuple[int, int], other: tuple[int, int]) -> bool:
    """Whether axes with these top-left cells share x under the share mode `share`."""
    if share == Share.ALL.value:
        return True
    if share == Share.ROW.value:
        return cell[0] == other[0]
    if share == Share.COL.value:
        return cell[1] == other[1]
    return cell == other


def _log_scales(scales: tuple[int, float, int, float]) -> tuple[bool, bool]:
    return (scales[0] == LOG_KIND, scales[2] == LOG_KIND)


def _rebuilt(arguments: tuple[Any, ...], calls: list[Call], rows: int, cols: int,
             notebook_format: Literal["svg", "png"],
             x_from_data: set[tuple[int, int]] | None = None) -> Figure:
    figure = Figure.__new__(Figure)
    theme: Theme = arguments[2]
    figure._native = NativeLog.rebuilt((*arguments[:2], theme._native, *arguments[3:]), calls)
    figure._theme, figure._rows, figure._cols = theme, rows, cols
    figure.notebook_format = notebook_format
    figure._x_from_data = set(x_from_data or ())
    return figure
