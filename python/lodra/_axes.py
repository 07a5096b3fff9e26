"""Axes: one panel of a figure, with a method for every mark and setting."""

from __future__ import annotations

import math
from array import array
from collections.abc import Iterator, Mapping, Sequence
from contextlib import contextmanager
from typing import TYPE_CHECKING, Any, Literal, cast, get_args

from lodra import _lodra_plus
from lodra._arguments import describe, flag, integer, number, string, valid_text
from lodra._color import Color, ColorLike, color_spec
from lodra._color_scale import ColorScale, ColorScaleLike, Palette, color_bar, color_scale
from lodra._data import Names, Numbers, XValues, names, numbers, x_values
from lodra._dates import Dates, Duration, Moment, holds_dates, micros_of
from lodra._enums import Dash, LegendPosition, LegendStyle, Marker, Step, code
from lodra._foreign import is_partitioned
from lodra._errors import data_error, style_error, style_error
from lodra._lodra import MAX_BINS
from lodra._matrix import (
    Cells, Matrix, edges, grid_edges, grid_side, matrix, names_or_edges, row_names)
from lodra._native_log import NativeLog
from lodra._positions import along, along_one
from lodra._scale import LINEAR_KIND, TIME_KIND
from lodra._series import (
    DistributionData, SeriesData, groups_of, keyed_distributions, keyed_series)
from lodra._size import Size, SizeLike, size_spec
from lodra._tick_format import TickFormat, tick_format_spec
from lodra._whiskers import Whiskers, whisker_entries

if TYPE_CHECKING:
    from lodra._figure import Figure


_LABEL_FITS = {"one_line": 0, "wrap": 1, "rotate": 2, "auto": 3}
_ANGLE = 4

AnnotationAlign = Literal["center", "left", "right", "top", "bottom", "top_left", "top_right",
                          "bottom_left", "bottom_right"]
"""The point of an annotation's text that lands on its (offset) position."""
_ANCHORS: tuple[str, ...] = get_args(AnnotationAlign)


def _anchor_code(align: str, call: str) -> int:
    if isinstance(align, str) and align in _ANCHORS:
        return _ANCHORS.index(align)
    names = ", ".join(repr(name) for name in _ANCHORS)
    if isinstance(align, str):
        raise style_error(call, "align", f"align is {align!r}; no alignment has that name.",
                          f"pass one of {names}.")
    raise TypeError(f"{call}: align is {describe(align)}; pass one of {names}.")


class Axes:
    """One panel of a figure: its scales, labels, limits, ticks, legend and marks.

    Axes come from `Figure.add_axes()` (or `Figure.axes_at()` for axes already added). Data
    arguments come first; everything else is a keyword with a default.

    >>> from lodra import Figure
    >>> ax = Figure().add_axes()
    >>> ax.line([0, 1, 2, 3], [1.0, 3.0, 2.0, 4.0], label="level", dash="dashed")
    >>> ax.scatter([0, 1, 2, 3], [1.5, 2.5, 2.0, 3.5], color="tomato", size=6)
    >>> ax.title("Two marks")
    """

    __slots__ = ("_figure", "_native", "_row", "_col", "_log_scales")

    def __init__(self, figure: Figure, native: NativeLog, row: int, col: int,
                 log_scales: tuple[bool, bool] = (False, False)) -> None:
        # Private: use Figure.add_axes() or Figure.axes_at().
        self._figure = figure
        self._native = native
        self._row = row
        self._col = col
        self._log_scales = log_scales

    @property
    def figure(self) -> Figure:
        """The figure these axes belong to."""
        return self._figure

    @property
    def cell(self) -> tuple[int, int]:
        """The (row, col) of the top-left grid cell these axes cover."""
        return (self._row, self._col)

    def __repr__(self) -> str:
        return f"<lodra.Axes at row {self._row}, col {self._col}>"

    # Texts, limits, ticks and legend.

    def title(self, text: str) -> None:
        """Sets the panel title."""
        self._native.title(self._row, self._col, string(text, "Axes.title()", "text"))

    def subtitle(self, text: str) -> None:
        """Sets the panel subtitle, below its title."""
        self._native.subtitle(self._row, self._col, string(text, "Axes.subtitle()", "text"))

    def xlabel(self, text: str) -> None:
        """Sets the x axis label."""
        self._native.xlabel(self._row, self._col, string(text, "Axes.xlabel()", "text"))

    def ylabel(self, text: str) -> None:
        """Sets the y axis label."""
        self._native.ylabel(self._row, self._col, string(text, "Axes.ylabel()", "text"))

    def xlim(self, low: Moment, high: Moment) -> None:
        """Sets the x limits (dates on a time axis); given high to low, the axis runs from
        high on the left to low on the right."""
        self._limits_of("xlim", "Axes.xlim()", self._time_axes()[0], low, high)

    def ylim(self, low: Moment, high: Moment) -> None:
        """Sets the y limits (dates on a time axis); given high to low, the axis runs from
        high at the bottom to low at the top."""
        self._limits_of("ylim", "Axes.ylim()", self._time_axes()[1], low, high)

    def xticks(self, positions: Numbers | Dates, labels: Names | None = None) -> None:
        """Puts the x ticks at `positions`, labelled by the tick format or by `labels`."""
        if labels is not None:
            self.xticks_labeled(positions, labels)
            return
        call = "Axes.xticks()"
        time = self._time_axes()[0]
        self._native.xticks(self._row, self._col, along(time, positions, call, "positions"))

    def yticks(self, positions: Numbers | Dates, labels: Names | None = None) -> None:
        """Puts the y ticks at `positions`, labelled by the tick format or by `labels`."""
        if labels is not None:
            self.yticks_labeled(positions, labels)
            return
        call = "Axes.yticks()"
        time = self._time_axes()[1]
        self._native.yticks(self._row, self._col, along(time, positions, call, "positions"))

    def xticks_labeled(self, positions: Numbers | Dates, labels: Names) -> None:
        """Puts the x ticks at `positions`, each with the label at its index; the same as
        `xticks(positions, labels)`."""
        call = "Axes.xticks_labeled()"
        time = self._time_axes()[0]
        self._native.xticks_labeled(self._row, self._col,
                                    along(time, positions, call, "positions"),
                                    names(labels, call, "labels"))

    def yticks_labeled(self, positions: Numbers | Dates, labels: Names) -> None:
        """Puts the y ticks at `positions`, each with the label at its index; the same as
        `yticks(positions, labels)`."""
        call = "Axes.yticks_labeled()"
        time = self._time_axes()[1]
        self._native.yticks_labeled(self._row, self._col,
                                    along(time, positions, call, "positions"),
                                    names(labels, call, "labels"))

    def xtick_format(self, format: TickFormat) -> None:
        """Sets the format of the x tick labels."""
        spec = tick_format_spec(format, "Axes.xtick_format()", "format")
        self._native.plus("xtick_format", self._row, self._col, spec)

    def ytick_format(self, format: TickFormat) -> None:
        """Sets the format of the y tick labels."""
        spec = tick_format_spec(format, "Axes.ytick_format()", "format")
        self._native.plus("ytick_format", self._row, self._col, spec)

    def xtick_labels(self, fit: str | float) -> None:
        """Sets how x tick labels that would collide are made to fit: "auto" (the default)
        breaks them into lines at "\\n" and at spaces, up to three, or when that is not
        enough turns them 45 degrees, else 90; "wrap" only breaks them; "rotate" only turns
        them; a number turns every label that many degrees counter-clockwise (-90 to 90), on
        any x axis. Labels that still collide are thinned to every k-th. "one_line" keeps each
        label on one line as given."""
        call = "Axes.xtick_labels()"
        if isinstance(fit, str) and fit in _LABEL_FITS:
            self._native.plus("xtick_labels", self._row, self._col, _LABEL_FITS[fit], 0.0)
            return
        if isinstance(fit, (str, bool)) or not isinstance(fit, (int, float)):
            raise ValueError(f"{call}: fit is {fit!r}; pass 'auto', 'wrap', 'rotate', "
                             "'one_line' or an angle in degrees.")
        angle = number(fit, call, "fit")
        self._native.plus("xtick_labels", self._row, self._col, _ANGLE, angle)

    def minor_ticks(self, x: bool = True, y: bool = True) -> None:
        """Draws unlabelled ticks between the major ones on the x and y axes (or turns them
        off with False): 2 to 9 times each power on log axes, halves or fifths of the step on
        linear ones (0.2 apart for a step of 1, 1 apart for a step of 2), calendar parts of
        the step on time axes (quarters of a year, hours of a six-hour step). The theme draws
        them as short ticks or as faint grid lines. A category axis has none, so a bar chart
        takes `minor_ticks(x=False)`.

        >>> from lodra import Figure, Scale
        >>> ax = Figure().add_axes(x=Scale.log(), y=Scale.log())
        >>> ax.line([1, 10, 100, 1000], [2.0, 30.0, 400.0, 5000.0])
        >>> ax.minor_ticks()
        """
        call = "Axes.minor_ticks()"
        self._native.plus("minor_ticks", self._row, self._col, flag(x, call, "x"),
                          flag(y, call, "y"))

    def legend(self, style: LegendStyle | str,
               position: LegendPosition | str | None = None) -> None:
        """Sets how this panel's legend names its series and, for a header or chips legend,
        where it goes (the theme's position when None)."""
        call = "Axes.legend()"
        style_code = code(LegendStyle, style, call, "style")
        if position is None:
            self._native.legend(self._row, self._col, style_code)
        else:
            self._native.legend_at(self._row, self._col, style_code,
                                   code(LegendPosition, position, call, "position"))

    # Marks over x and y.

    def line(self, x: XValues | Any, y: Numbers | Any, *, label: str = "",
             color: ColorLike = Color.AUTO, dash: Dash | str = Dash.SOLID,
             width: SizeLike = Size.AUTO, data: Any = None) -> None:
        """Adds a line through the points (x, y); NaN or None in y leaves a gap. x and y may
        be Dask columns, or column names of `data` (a Dask data frame, a Polars lazy frame
        or a DuckDB relation): they are then reduced where they live to the points the line
        draws."""
        call = "Axes.line()"
        self._add_xy("line", call, x, y, data, *self._key(call, label, color),
                     *self._stroke(call, dash, width))

    def area(self, x: XValues | Any, y: Numbers | Any, *, label: str = "",
             color: ColorLike = Color.AUTO, dash: Dash | str = Dash.SOLID,
             width: SizeLike = Size.AUTO, data: Any = None) -> None:
        """Adds an area: a line with the region down to the baseline filled."""
        call = "Axes.area()"
        self._add_xy("area", call, x, y, data, *self._key(call, label, color),
                     *self._stroke(call, dash, width))

    def step(self, x: XValues, y: Numbers, *, position: Step | str = Step.POST,
             label: str = "", color: ColorLike = Color.AUTO, dash: Dash | str = Dash.SOLID,
             width: SizeLike = Size.AUTO) -> None:
        """Adds a step line, changing level at, before or halfway to each point (`position`)."""
        call = "Axes.step()"
        with self._dated(x) as time:
            self._native.step(self._row, self._col, *self._xy(call, x, y, time),
                              code(Step, position, call, "position"),
                              *self._key(call, label, color), *self._stroke(call, dash, width))

    def scatter(self, x: XValues | Any, y: Numbers | Any, *, label: str = "",
                color: ColorLike = Color.AUTO, marker: Marker | str = Marker.CIRCLE,
                size: SizeLike = Size.AUTO, halo: bool | None = None,
                alpha: float | None = None, data: Any = None) -> None:
        """Adds a marker at each point (x, y). Partitioned columns (as for `line`) are read
        whole, up to a million points: every point is drawn, none is sampled.

        `halo` rings each marker in the background colour, which keeps overlapping markers
        apart; `alpha` (0 to 1) sets their opacity instead of the theme's. None chooses by
        the number of points: up to 10 000, a halo and the theme's opacity; beyond, where
        markers pile up and halos would hide how densely, no halo and an opacity of
        2000 / points (at least 0.05), so that a pile reads darker the more points it holds.
        For still more points, `Axes.density` counts them in a grid."""
        call = "Axes.scatter()"
        if data is not None or is_partitioned(x) or is_partitioned(y):
            # Imported here: reading partitioned columns needs numpy.
            from lodra._partitioned import gathered_points, source_of

            x, values = gathered_points(source_of(x, {"y": y}, data, call), call)
            y = values["y"]
        with self._dated(x) as time:
            xs, ys = self._xy(call, x, y, time)
            look = scatter_look(call, halo, alpha, len(memoryview(ys)))
            self._native.scatter(self._row, self._col, xs, ys, *self._key(call, label, color),
                                 *self._marker(call, marker, size))
            if look is not None:
                self._native.plus("scatter_look", self._row, self._col, *look)

    def stem(self, x: XValues, y: Numbers, *, label: str = "", color: ColorLike = Color.AUTO,
             marker: Marker | str = Marker.CIRCLE, size: SizeLike = Size.AUTO) -> None:
        """Adds stems from the baseline with a marker at each value."""
        call = "Axes.stem()"
        with self._dated(x) as time:
            self._native.stem(self._row, self._col, *self._xy(call, x, y, time),
                              *self._key(call, label, color), *self._marker(call, marker, size))

    def bubbles(self, x: Numbers | Any, y: Numbers | Any, sizes: Numbers, *, label: str = "",
                color: ColorLike = Color.AUTO, marker: Marker | str = Marker.CIRCLE) -> None:
        """Adds bubbles whose areas follow `sizes`, on one area scale for the whole panel."""
        call = "Axes.bubbles()"
        with self._dated(x) as (x_time, y_time):
            self._native.bubbles(self._row, self._col, along(x_time, x, call, "x"),
                                 along(y_time, y, call, "y"), numbers(sizes, call, "sizes"),
                                 *self._key(call, label, color),
                                 code(Marker, marker, call, "marker"))

    def band(self, x: Numbers | Any, low: Numbers | Any, high: Numbers | Any, *,
             label: str = "", color: ColorLike = Color.AUTO, data: Any = None) -> None:
        """Adds a band between the curves `low` and `high` over `x`; NaN or None in any of
        them leaves a gap. As for `line`, the three may be Dask columns, or column names of
        `data`: they are then reduced where they live to the points the band draws."""
        call = "Axes.band()"
        if data is not None or any(is_partitioned(v) for v in (x, low, high)):
            self._add_partitioned("band", call, x, {"low": low, "high": high}, data,
                                  *self._key(call, label, color))
            return
        with self._dated(x) as (x_time, y_time):
            self._native.band(self._row, self._col, along(x_time, x, call, "x"),
                              *self._limits(call, low, high, y_time),
                              *self._key(call, label, color))

    def y_error_bars(self, x: XValues, low: Numbers, high: Numbers, *, label: str = "",
                     color: ColorLike = Color.AUTO, width: SizeLike = Size.AUTO,
                     caps: bool = True) -> None:
        """Adds vertical error bars at `x` from `low` to `high`."""
        call = "Axes.y_error_bars()"
        with self._dated(x) as (x_time, y_time):
            self._native.y_error_bars(self._row, self._col, along(x_time, x, call, "x", x_values),
                                      *self._limits(call, low, high, y_time),
                                      *self._key(call, label, color),
                                      size_spec(width, call, "width"), self._flag(call, "caps", caps))

    def x_error_bars(self, y: Numbers, low: Numbers, high: Numbers, *, label: str = "",
                     color: ColorLike = Color.AUTO, width: SizeLike = Size.AUTO,
                     caps: bool = True) -> None:
        """Adds horizontal error bars at `y` from `low` to `high`."""
        call = "Axes.x_error_bars()"
        with self._dated(low) as (x_time, y_time):
            self._native.x_error_bars(self._row, self._col, along(y_time, y, call, "y"),
                                      *self._limits(call, low, high, x_time),
                                      *self._key(call, label, color),
                                      size_spec(width, call, "width"), self._flag(call, "caps", caps))

    def stacked_area(self, x: XValues | Any, series: SeriesData | None = None) -> None:
        """Adds areas stacked over shared x values, one per series. `series` is a mapping
        {label: values}, a list of `Series`, or a data frame whose columns are the series;
        then `x` is the name of the column that holds x, or left out for a pandas index."""
        call = "Axes.stacked_area()"
        keys, specs = keyed_series(x, series, call, "x")
        with self._dated(keys) as time:
            self._native.stacked_area(self._row, self._col, along(time[0], keys, call, "x"),
                                      specs)

    # Marks over categories.

    def bar(self, categories: Names | Dates, heights: Numbers, *, label: str = "",
            color: ColorLike = Color.AUTO, width: Duration | None = None) -> None:
        """Adds one bar per category; or, given dates, one bar per date on a time axis over
        the period from it: `width` long, or one calendar step (the coarsest that every date
        starts and no period runs past the next date: a day, a month, a quarter...). A bar
        covers the middle 0.72 of its period, as a category bar covers its slot."""
        call = "Axes.bar()"
        key = self._key(call, label, color)
        if not holds_dates(categories):
            if width is not None:
                raise TypeError(f"{call}: width is {describe(width)}; only bars on a time "
                                "axis take a width.")
            self._native.bar(self._row, self._col,
                             names(cast(Names, categories), call, "categories"),
                             numbers(heights, call, "heights"), *key)
            return
        with self._dated(categories) as time:
            self._native.plus("period_bars", self._row, self._col,
                              along(time[0], categories, call, "categories"),
                              numbers(heights, call, "heights"),
                              None if width is None else micros_of(width, call, "width"), *key)

    def grouped_bar(self, categories: Names | Any, series: SeriesData | None = None, *,
                    errors: Whiskers | None = None, low: Whiskers | None = None,
                    high: Whiskers | None = None) -> None:
        """Adds grouped bars: in each category, one bar per series. `series` is a mapping
        {label: values}, a list of `Series`, or a data frame whose columns are the series;
        then `categories` is the name of the column that holds them, or left out for a pandas
        index.

        Whiskers stand at the centre of each bar of the series named: `errors` {label:
        errors} from value - error to value + error, or `low` and `high` {label: limits}
        from low to high; each may also be a data frame whose columns are named by series
        labels (row for row with the categories; the categories' column is left out). NaN
        leaves a bar without one.

        >>> from lodra import Figure, Scale
        >>> ax = Figure().add_axes(x=Scale.category())
        >>> ax.grouped_bar(["a", "b"], {"2023": [4, 7], "2024": [6, 8]},
        ...                errors={"2023": [0.5, 1.0], "2024": [0.4, 0.6]})
        """
        self._add_bars("grouped_bar", "Axes.grouped_bar()", categories, series, errors, low,
                       high)

    def stacked_bar(self, categories: Names | Any, series: SeriesData | None = None, *,
                    errors: Whiskers | None = None, low: Whiskers | None = None,
                    high: Whiskers | None = None) -> None:
        """Adds stacked bars: in each category, one stack of the series (as `grouped_bar`).
        Whiskers (as `grouped_bar` takes them) stand at the centre of the stack, as far below
        and above the end of their segment as they reach around its value."""
        self._add_bars("stacked_bar", "Axes.stacked_bar()", categories, series, errors, low,
                       high)

    def hist(self, values: Numbers | Any, *, bins: int = 10, label: str = "",
             color: ColorLike = Color.AUTO, data: Any = None) -> None:
        """Adds a histogram of `values` in `bins` equal bins. `values` may be a Dask column,
        or a column name of `data` (a Dask data frame, a Polars lazy frame or a DuckDB
        relation): the bins are then counted where the values live, and the histogram is the
        one the same values draw from memory.

        >>> from lodra import Figure
        >>> figure = Figure()
        >>> figure.add_axes().hist([1.0, 2.0, 2.5, 4.0], bins=3)
        """
        call = "Axes.hist()"
        count, key = integer(bins, call, "bins"), self._key(call, label, color)
        if data is None and not is_partitioned(values):
            self._native.hist(self._row, self._col, numbers(values, call, "values"), count, *key)
            return
        from lodra._partitioned_hist import partitioned_counts  # needs numpy

        counted = partitioned_counts(values, data, call, count) if 1 <= count <= MAX_BINS else None
        if counted is None:  # no finite value, or bins the engine refuses: it says which
            self._native.hist(self._row, self._col, array("d"), count, *key)
        else:
            self._native.plus("hist_counts", self._row, self._col, *counted, *key)

    def box(self, categories: Names | Mapping[str, Numbers],
            groups: Sequence[Numbers] | None = None, *, label: str = "",
            color: ColorLike = Color.AUTO) -> None:
        """Adds a box plot of each category's samples: `box(categories, groups)` with one
        group per category, or `box({category: samples})`."""
        call = "Axes.box()"
        self._native.box_plot(self._row, self._col, *self._groups(call, categories, groups),
                              *self._key(call, label, color))

    def violin(self, categories: Names | Mapping[str, Numbers],
               groups: Sequence[Numbers] | None = None, *, label: str = "",
               color: ColorLike = Color.AUTO) -> None:
        """Adds a violin of each category's samples (arguments as for `box`)."""
        call = "Axes.violin()"
        self._native.violin(self._row, self._col, *self._groups(call, categories, groups),
                            *self._key(call, label, color))

    def grouped_box(self, categories: Names | Any,
                    distributions: DistributionData | None = None) -> None:
        """Adds box plots side by side in each category, one per distribution.
        `distributions` is a mapping {label: groups}, a list of `Distribution`, or a data
        frame whose columns are the distributions; then `categories` is the name of the
        column giving each sample's category, or left out for a pandas index."""
        call = "Axes.grouped_box()"
        self._native.grouped_box_plot(
            self._row, self._col, *keyed_distributions(categories, distributions, call))

    def grouped_violin(self, categories: Names | Any,
                       distributions: DistributionData | None = None) -> None:
        """Adds violins side by side in each category (arguments as for `grouped_box`)."""
        call = "Axes.grouped_violin()"
        self._native.grouped_violin(
            self._row, self._col, *keyed_distributions(categories, distributions, call))

    # Matrices.

    def heatmap(self, values: Matrix, x: XValues | None = None, y: Numbers | Names | None = None,
                *, colors: ColorScaleLike = Palette.DUSK, colorbar: bool | str = True) -> None:
        """Adds a heatmap: a cell per value of the matrix `values` (a list of rows or a
        two-dimensional array), coloured through `colors` (a ColorScale, or a palette name
        with the limits of the data); NaN leaves a cell empty.

        A colour bar shows the scale: a strip of its colours along the plot with ticks and
        labels as an axis chooses them, right of the plot, or below it when the legend is at
        the bottom (`ax.legend("header", "bottom")`). `colorbar=False` leaves it out; a str also
        titles it (`colorbar="r"`). Of several heatmaps of one axes, the first with a colour
        bar shows it; a legend style of "none" hides it.

        Columns run along x: `x` holds a category name per column on a category axis, or the
        columns' centres (one per column) or edges (one more) on a linear or log axis; None
        centres them on 0, 1, 2, ... Rows run along y the same way, the first row lowest;
        row names instead put the first row at the top, as a table reads, and label each row
        (in place of the y ticks).

        Evenly spaced cells are drawn as one image of a pixel per cell, painted without
        smoothing so that cells keep sharp edges at any size; uneven ones as rectangles.

        >>> from lodra import ColorScale, Figure
        >>> ax = Figure().add_axes(x="category")
        >>> ax.heatmap([[1.0, -0.3], [-0.3, 1.0]], x=["rain", "sun"], y=["rain", "sun"],
        ...            colors=ColorScale("tide", limits=(-1, 1)))
        """
        call = "Axes.heatmap()"
        cells = matrix(values, call, "values")
        scale = color_scale(colors, call, "colors")
        bar = color_bar(colorbar, call)
        x_log, y_log = self._log_scales
        columns = names_or_edges(x, cells.columns, x_log, call, "x")
        labels = row_names(y)
        if labels is None:
            rows = edges(cast("Numbers | None", y), cells.rows, y_log, call, "y")
        else:
            labels = names(labels, call, "y")
            if len(labels) != cells.rows or y_log:
                raise data_error(call, "y", f"y names {len(labels)} rows of {cells.rows} on a "
                                 f"{'log' if y_log else 'linear'} axis; row names need one per "
                                 "row on a linear y axis.", "give y as row centres or edges.")
            rows = array("d", (cells.rows - 0.5 - i for i in range(cells.rows + 1)))
        self._add_cells(cells, columns, rows, scale, bar)
        if labels is not None:
            self.yticks_labeled(range(cells.rows), labels[::-1])

    def density(self, x: Numbers | Any, y: Numbers | Any, *, bins: int | tuple[int, int] = 50,
                bin_size: float | tuple[float, float] | None = None,
                range: tuple[tuple[float, float], tuple[float, float]] | None = None,
                colors: ColorScaleLike = Palette.DUSK, colorbar: bool | str = True,
                data: Any = None) -> None:
        """Adds a heatmap of how many points (x, y) fall in each cell of a grid of equal bins:
        `bins` along both sides (or a pair, x then y), or bins `bin_size` wide (or a pair),
        which sets their count, over `range` ((x_low, x_high), (y_low, y_high); None: the
        extent of the points finite on both sides). A bin holds its lower edges, the last
        also its upper ones; points outside the range are not counted, as numpy's
        histogram2d counts them. Empty bins take the lowest colour, or stay empty on a log
        colour scale. `x` and `y` may be Dask columns, or column names of `data` (a Dask
        data frame, a Polars lazy frame or a DuckDB relation): the points are then counted
        where they live, and the heatmap is the one the same points draw from memory.
        `colorbar` is the heatmap's: True, False or the colour bar's title.

        >>> from lodra import Figure
        >>> Figure().add_axes().density([0.1, 0.4, 0.5, 0.9], [1.0, 2.0, 2.5, 1.5], bins=2)
        """
        call = "Axes.density()"
        scale = color_scale(colors, call, "colors")
        bar = color_bar(colorbar, call)
        x_request = grid_side(call, 0, bins, bin_size, range)
        y_request = grid_side(call, 1, bins, bin_size, range)
        counts = array("d")
        if data is None and not is_partitioned(x):
            counted, x_side, y_side = _lodra_plus.density_counts(
                numbers(x, call, "x"), numbers(y, call, "y"), *x_request, *y_request)
            counts.frombytes(counted)
        else:
            from lodra._partitioned_density import partitioned_density  # needs numpy

            summed, x_side, y_side = partitioned_density(x, y, data, call, x_request, y_request)
            counts.frombytes(summed.tobytes())
        if scale._spec()[1]:  # a log scale shows no zero: empty bins stay empty
            if not any(counts):
                raise data_error(call, "colors", "no bin holds a point, and a log colour scale "
                                 "leaves empty bins empty.",
                                 "widen the range, or use a linear colour scale.")
            counts = array("d", (c if c else math.nan for c in counts))
        self._add_cells(Cells(counts, y_side[2], x_side[2]), grid_edges(*x_side),
                        grid_edges(*y_side), scale, bar)

    def _add_cells(self, cells: Cells, columns: Any, rows: Any, scale: ColorScale,
                   bar: str | None) -> None:
        self._native.plus("heatmap", self._row, self._col, columns, rows, cells.values,
                          *scale._spec(), bar)

    # Reference rules and spans.

    def hline(self, y: Moment, *, label: str = "", color: ColorLike = Color.AUTO,
              dash: Dash | str = Dash.SOLID, width: SizeLike = Size.AUTO) -> None:
        """Adds a horizontal reference line at `y`."""
        call = "Axes.hline()"
        time = self._time_axes()[1]
        self._native.hline(self._row, self._col, along_one(time, y, call, "y"),
                           *self._key(call, label, color), *self._stroke(call, dash, width))

    def vline(self, x: Moment | str, *, label: str = "", color: ColorLike = Color.AUTO,
              dash: Dash | str = Dash.SOLID, width: SizeLike = Size.AUTO) -> None:
        """Adds a vertical reference line at `x`: a number, a date on a time axis, or a
        category's name."""
        call = "Axes.vline()"
        at = (valid_text(x, call, "x") if isinstance(x, str)
              else along_one(self._time_axes()[0], x, call, "x"))
        self._native.vline(self._row, self._col, at, *self._key(call, label, color),
                           *self._stroke(call, dash, width))

    def hspan(self, low: Moment, high: Moment, *, label: str = "",
              color: ColorLike = Color.AUTO) -> None:
        """Adds a horizontal band between the y values `low` and `high`."""
        call = "Axes.hspan()"
        time = self._time_axes()[1]
        self._native.hspan(self._row, self._col, along_one(time, low, call, "low"),
                           along_one(time, high, call, "high"), *self._key(call, label, color))

    def vspan(self, low: Moment, high: Moment, *, label: str = "",
              color: ColorLike = Color.AUTO) -> None:
        """Adds a vertical band between the x values `low` and `high` (dates on a time
        axis)."""
        call = "Axes.vspan()"
        time = self._time_axes()[0]
        self._native.vspan(self._row, self._col, along_one(time, low, call, "low"),
                           along_one(time, high, call, "high"), *self._key(call, label, color))

    # Annotations.

    def annotate(self, text: str, x: Moment | str, y: Moment, *, dx: float = 0, dy: float = 0,
                 align: AnnotationAlign = "center", arrow: bool = False,
                 backdrop: bool = True, color: ColorLike = Color.AUTO) -> None:
        """Writes the one-line `text` on the plot at the data position (`x`, `y`): `x` a
        number, a date on a time axis or a category's name, `y` a number or a date. The text
        moves `dx` points right and `dy` points up from there, and `align` names the point of
        the text that lands on the moved position: "center", the middle of an edge ("left":
        the text starts there, "right", "top", "bottom") or a corner ("top_left", "top_right",
        "bottom_left", "bottom_right"). `arrow` draws an arrow from the text to the position
        (it needs dx or dy); `backdrop` puts a box of the theme's background behind the text,
        so that it reads over the data. Text and arrow take `color`, by default the theme's
        text colour.

        Annotations belong to the plot: one whose position lies outside the axes' limits is
        not drawn (as a mark there is clipped away), and the text of the others is kept
        inside the plot, moved the least it takes (the arrow still reaches the position). A
        text wider or taller than the plot cannot be kept inside, and drawing the figure then
        fails with a `StyleError`, as any text that does not fit.

        >>> from lodra import Figure
        >>> ax = Figure().add_axes()
        >>> ax.line([1, 2, 3, 4], [2.0, 5.0, 3.0, 4.0])
        >>> ax.annotate("peak", 2, 5.0, dx=20, dy=-10, align="left", arrow=True)
        """
        call = "Axes.annotate()"
        x_time, y_time = self._time_axes()
        at = (valid_text(x, call, "x") if isinstance(x, str)
              else along_one(x_time, x, call, "x"))
        self._native.plus("annotate", self._row, self._col, string(text, call, "text"), at,
                          along_one(y_time, y, call, "y"), number(dx, call, "dx"),
                          number(dy, call, "dy"), _anchor_code(align, call),
                          self._flag(call, "arrow", arrow),
                          self._flag(call, "backdrop", backdrop), color_spec(color, call, "color"))

    # Conversions shared by the marks.

    def _add_bars(self, kind: str, call: str, categories: Any, series: SeriesData | None,
                  errors: Whiskers | None, low: Whiskers | None, high: Whiskers | None) -> None:
        keys, specs = keyed_series(categories, series, call, "categories")
        category_names = names(keys, call, "categories")
        key = categories if isinstance(categories, str) else None
        entries = whisker_entries([label for label, _, _ in specs], call, errors, low, high,
                                  key)
        if entries is None:
            getattr(self._native, kind)(self._row, self._col, category_names, specs)
        else:
            self._native.plus(kind, self._row, self._col, category_names, specs, entries)

    def _add_xy(self, kind: str, call: str, x: Any, y: Any, data: Any, *rest: Any) -> None:
        """Adds a mark over x and y: in memory, or from partitioned columns (two Dask
        columns, or two column names of `data`), reduced when the figure is drawn."""
        if data is None and not (is_partitioned(x) or is_partitioned(y)):
            with self._dated(x) as time:
                getattr(self._native, kind)(self._row, self._col, *self._xy(call, x, y, time),
                                            *rest)
            return
        self._add_partitioned(kind, call, x, {"y": y}, data, *rest)

    def _add_partitioned(self, kind: str, call: str, x: Any, values: dict[str, Any], data: Any,
                         *rest: Any) -> None:
        """Adds a mark whose x and value columns (by name) are partitioned columns, or column
        names of `data`, reduced when the figure is drawn."""
        # Imported here: reductions need numpy, which drawing from memory does not.
        from lodra._partitioned import source_of
        from lodra._partitioned_line import PartitionedLine

        line = PartitionedLine(source_of(x, values, data, call), call, *self._log_scales)
        self._native.deferred(kind, (self._row, self._col, line, *rest))

    def _time_axes(self) -> tuple[bool, bool]:
        """Whether the x and the y axis are time axes."""
        for cells, x, y, _ in self._native.read("axes_summary"):
            if cells[:2] == (self._row, self._col):
                return x[0] == TIME_KIND, y[0] == TIME_KIND
        return False, False

    @contextmanager
    def _dated(self, x: Any) -> Iterator[tuple[bool, bool]]:
        """Whether the x and y axes are time axes for a call whose x positions are `x`. An x
        axis left to the data, on axes without marks, becomes one when `x` holds dates, and
        is linear again when the call is refused."""
        switch = False
        if self.cell in self._figure._x_from_data and holds_dates(x):
            for cells, x_scale, _, marks in self._native.read("axes_summary"):
                if cells[:2] == self.cell:
                    switch = x_scale[0] == LINEAR_KIND and marks == 0
        if switch:
            self._native.plus("time_scale", self._row, self._col, 0, True)
        try:
            yield self._time_axes()
        except BaseException:
            if switch:
                self._native.plus("time_scale", self._row, self._col, 0, False)
            raise

    def _limits_of(self, name: str, call: str, time: bool, low: Moment, high: Moment) -> None:
        """Sets limits through the first module, or high to low through the second."""
        low_value = along_one(time, low, call, "low")
        high_value = along_one(time, high, call, "high")
        if low_value > high_value:
            self._native.plus(name, self._row, self._col, low_value, high_value)
        else:
            getattr(self._native, name)(self._row, self._col, low_value, high_value)

    @staticmethod
    def _xy(call: str, x: XValues, y: Numbers, time: tuple[bool, bool]) -> tuple[Any, Any]:
        for name, value in (("x", x), ("y", y)):
            if is_partitioned(value):
                raise TypeError(f"{call}: {name} is {describe(value)}; partitioned columns are "
                                "taken by Axes.line(), Axes.area(), Axes.band() and "
                                "Axes.scatter(), so collect them first.")
        return along(time[0], x, call, "x", x_values), along(time[1], y, call, "y")

    @staticmethod
    def _limits(call: str, low: Numbers, high: Numbers, time: bool = False) -> tuple[Any, Any]:
        return along(time, low, call, "low"), along(time, high, call, "high")

    @staticmethod
    def _key(call: str, label: str, color: ColorLike) -> tuple[str, tuple[int, int, float]]:
        return string(label, call, "label"), color_spec(color, call, "color")

    @staticmethod
    def _stroke(call: str, dash: Dash | str, width: SizeLike) -> tuple[int, tuple[int, float]]:
        return code(Dash, dash, call, "dash"), size_spec(width, call, "width")

    @staticmethod
    def _marker(call: str, marker: Marker | str, size: SizeLike) -> tuple[int, tuple[int, float]]:
        return code(Marker, marker, call, "marker"), size_spec(size, call, "size")

    @staticmethod
    def _flag(call: str, name: str, value: bool) -> bool:
        if isinstance(value, bool):
            return value
        raise TypeError(f"{call}: {name} is {describe(value)}; pass True or False.")

    @staticmethod
    def _groups(call: str, categories: Names | Mapping[str, Numbers],
                groups: Sequence[Numbers] | None) -> tuple[list[str], list[Any]]:
        if groups is not None and not isinstance(categories, Mapping):
            return names(categories, call, "categories"), groups_of(groups, call, "groups")
        if groups is None and isinstance(categories, Mapping):
            return (names(list(categories), call, "categories"),
                    groups_of(list(categories.values()), call, "groups"))
        raise TypeError(f"{call}: pass one group of samples per category after the "
                        "categories, or only a mapping {category: samples}.")


DENSE_SCATTER = 10_000
"""Beyond this many points, a scatter's defaults turn to showing density."""


def scatter_look(call: str, halo: bool | None, alpha: float | None,
                 count: int) -> tuple[bool, float | None] | None:
    """The halo and opacity a scatter of `count` points paints with, as `Axes.scatter`
    describes them; None for the theme's own look."""
    if halo is not None and not isinstance(halo, bool):
        raise TypeError(f"{call}: halo is {describe(halo)}; pass True, False or None.")
    if alpha is not None:
        alpha = number(alpha, call, "alpha")
        if not 0 <= alpha <= 1:
            raise style_error(call, "alpha", f"alpha is {alpha!r}; it must lie within 0..1.",
                              "give an opacity from 0 to 1.")
    dense = count > DENSE_SCATTER
    if halo is None:
        halo = not dense
    if alpha is None and dense:
        alpha = max(0.05, 2000 / count)
    return None if halo and alpha is None else (halo, alpha)
