"""Columns that live elsewhere: Dask series and arrays (reduced partition by partition on
whatever scheduler Dask uses, a distributed cluster included), Polars lazy frames (reduced
by a Polars query) and DuckDB relations (reduced by DuckDB queries). Each library is imported only when the caller passed one of its objects."""

from __future__ import annotations

import sys
from collections.abc import Callable
from functools import reduce
from typing import Any

import numpy

from lodra._arguments import describe
from lodra._chunk_summary import Summary, summary
from lodra._data import numbers
from lodra._errors import DataError
from lodra._foreign import column, is_partitioned, library_of
from lodra._bins import Bins
from lodra._grid import NO_EXTENT, DensityGrid, Extent, Side, edge_step
from lodra._m4 import Grid, reduced


class Source:
    """The x and y columns of a line, reduced where they live."""

    def summary(self, y_log: bool) -> Summary:
        raise NotImplementedError

    def reduced(self, grid: Grid) -> tuple[Any, Any]:
        """The points thinning on `grid` keeps, as float64 arrays."""
        raise NotImplementedError

    def gathered(self) -> tuple[Any, Any]:
        """Every point, as float64 arrays."""
        raise NotImplementedError

    def bin_counts(self, bins: Bins) -> Any:
        """The count of each of `bins` of the finite x values, as int64."""
        raise NotImplementedError

    def finite_extent(self) -> Extent:
        """The extent of the points finite on both sides; NO_EXTENT when there are none."""
        raise NotImplementedError

    def grid_counts(self, grid: DensityGrid) -> Any:
        """The points counted in `grid` (float64, row by row)."""
        raise NotImplementedError


def source_of(x: Any, y: Any, data: Any, call: str) -> Source:
    """The source of a line given as two Dask columns, or as two column names of `data`."""
    if data is not None:
        if not (isinstance(x, str) and isinstance(y, str)):
            raise TypeError(f"{call}: with data=, x and y are column names; got "
                            f"{describe(x)} and {describe(y)}.")
        if library_of(data) == "dask":
            return DaskSource(data[x], data[y], call)
        if library_of(data) == "duckdb":
            from lodra._duckdb_source import DuckdbSource  # it builds on this module
            return DuckdbSource(data, x, y, call)
        if is_partitioned(data):
            return PolarsSource(data, x, y, call)
        raise TypeError(f"{call}: data is {describe(data)}; pass a Dask data frame, a Polars "
                        "lazy frame or a DuckDB relation, or pass the columns themselves.")
    if library_of(x) == "dask" and library_of(y) == "dask":
        return DaskSource(x, y, call)
    raise TypeError(f"{call}: x is {describe(x)} and y is {describe(y)}; pass both as Dask "
                    "columns, or both as column names with data=.")


MOST_SCATTER_POINTS = 1_000_000


def refusal(refused: tuple[str, float, str], call: str, name: str | None = None) -> DataError:
    """The error for a value the axes refuse, found while reading partitioned data: (argument,
    value, reason), the argument shown as `name` when given."""
    argument, value, reason = refused
    error = DataError(f"{call}: {name or argument} holds {value:g}; {reason}.")
    error._lodra_parameter = name or argument
    return error


def gathered_points(source: Source, call: str) -> tuple[Any, Any]:
    """Every point of a partitioned scatter, when there are few enough to draw one marker
    each: a scatter is not reduced, since a sample would hide the outliers it is drawn for."""
    count = source.summary(False).count
    if count > MOST_SCATTER_POINTS:
        raise ValueError(f"{call}: x and y hold {count:,} points, more than the "
                         f"{MOST_SCATTER_POINTS:,} a scatter reads from partitioned columns; "
                         "draw their density (Axes.density counts them where they "
                         "live), or select or aggregate them first.")
    return source.gathered()


def chunk_values(part: Any, call: str, arg: str) -> Any:
    """A chunk of a column as a float64 numpy array (missing values NaN)."""
    foreign = column(part)
    return numpy.asarray(numbers(part if foreign is None else foreign, call, arg),
                         dtype=numpy.float64)


class DaskSource(Source):
    """Two Dask series of one frame, or two Dask arrays chunked alike."""

    def __init__(self, x: Any, y: Any, call: str) -> None:
        self._call = call
        xs, ys = x.to_delayed(), y.to_delayed()
        xs, ys = getattr(xs, "ravel", lambda: xs)(), getattr(ys, "ravel", lambda: ys)()
        if len(xs) != len(ys) or getattr(x, "chunks", None) != getattr(y, "chunks", None):
            raise ValueError(f"{call}: x and y are split differently ({len(xs)} and {len(ys)} "
                             "parts); pass two columns of one frame, or arrays chunked alike.")
        self._parts = list(zip(xs, ys))

    def summary(self, y_log: bool) -> Summary:
        return reduce(Summary.then, self.computed(_chunk_summary, y_log), Summary())

    def reduced(self, grid: Grid) -> tuple[Any, Any]:
        return reduced(*_joined(self.computed(_chunk_reduced, grid)), grid)

    def gathered(self) -> tuple[Any, Any]:
        return _joined(self.computed(chunk_points))

    def bin_counts(self, bins: Bins) -> Any:
        return sum(self.computed(_chunk_counts, bins), numpy.zeros(bins.count, numpy.int64))

    def finite_extent(self) -> Extent:
        extents = self.computed(_chunk_extent)
        return (min(e[0] for e in extents), max(e[1] for e in extents),
                min(e[2] for e in extents), max(e[3] for e in extents))

    def grid_counts(self, grid: DensityGrid) -> Any:
        return sum(self.computed(_chunk_grid_counts, grid), numpy.zeros(grid.cells))

    def computed(self, work: Callable[..., Any], *extra: Any) -> list[Any]:
        dask = sys.modules["dask"]
        tasks = [dask.delayed(work)(x, y, self._call, k, *extra)
                 for k, (x, y) in enumerate(self._parts)]
        try:
            return list(dask.compute(*tasks))
        except (TypeError, ValueError):
            raise
        except Exception as error:
            raise RuntimeError(f"{self._call}: the cluster failed while reducing the data "
                               f"({type(error).__name__}: {error}); nothing was drawn.") from error


def chunk_points(x: Any, y: Any, call: str, part: int) -> tuple[Any, Any]:
    xs = chunk_values(x, call, f"x (partition {part})")
    ys = chunk_values(y, call, f"y (partition {part})")
    if len(xs) != len(ys):
        raise ValueError(f"{call}: partition {part} of x has {len(xs)} values but y has "
                         f"{len(ys)}; "
                         "x and y must have the same length.")
    return xs, ys


def _chunk_summary(x: Any, y: Any, call: str, part: int, y_log: bool) -> Summary:
    return summary(*chunk_points(x, y, call, part), y_log)


def _chunk_reduced(x: Any, y: Any, call: str, part: int, grid: Grid) -> tuple[Any, Any]:
    return reduced(*chunk_points(x, y, call, part), grid)


def _chunk_counts(x: Any, y: Any, call: str, part: int, bins: Bins) -> Any:
    return bins.counted(chunk_values(x, call, f"x (partition {part})"))


def _chunk_extent(x: Any, y: Any, call: str, part: int) -> Extent:
    xs, ys = chunk_points(x, y, call, part)
    both = numpy.isfinite(xs) & numpy.isfinite(ys)
    if not both.any():
        return NO_EXTENT
    xs, ys = xs[both], ys[both]
    return float(xs.min()), float(xs.max()), float(ys.min()), float(ys.max())


def _chunk_grid_counts(x: Any, y: Any, call: str, part: int, grid: DensityGrid) -> Any:
    return grid.counted(*chunk_points(x, y, call, part))


def _joined(parts: list[tuple[Any, Any]]) -> tuple[Any, Any]:
    empty = numpy.empty(0)
    return (numpy.concatenate([p[0] for p in parts] or [empty]),
            numpy.concatenate([p[1] for p in parts] or [empty]))


class PolarsSource(Source):
    """Two columns of a Polars lazy frame, reduced by one Polars query each time."""

    def __init__(self, frame: Any, x: str, y: str, call: str) -> None:
        polars = sys.modules["polars"]
        names = frame.collect_schema().names()
        for name in (x, y):
            if name not in names:
                raise ValueError(f"{call}: {name!r} is not a column of the frame; it has "
                                 f"{', '.join(map(repr, names))}.")
        self._call = call
        self._frame = frame.select(x=_float_column(polars, x), y=_float_column(polars, y))

    def summary(self, y_log: bool) -> Summary:
        xs, ys = self._query_columns()
        stats = self._frame.select(
            count=polars_len(), x_low=xs.filter(xs.is_finite()).min(),
            x_high=xs.filter(xs.is_finite()).max(), y_low=ys.filter(ys.is_finite()).min(),
            y_high=ys.filter(ys.is_finite()).max(),
            first_x=xs.filter(xs.is_not_nan()).first(),
            last_x=xs.filter(xs.is_not_nan()).last(),
            sorted=(xs.filter(xs.is_not_nan()).diff() >= 0).all()).collect().row(0)
        count, x_low, x_high, y_low, y_high, first_x, last_x, is_sorted = stats
        refused = self._refused(y_log)
        return Summary(count, known_range(x_low, x_high), known_range(y_low, y_high),
                       or_nan(first_x), or_nan(last_x), bool(is_sorted), refused)

    def reduced(self, grid: Grid) -> tuple[Any, Any]:
        polars = sys.modules["polars"]
        xs, ys = self._query_columns()
        half = 1.0 if numpy.isfinite(grid.high - grid.low) else 0.5
        low, width = grid.low * half, grid.high * half - grid.low * half
        raw = ((xs * half - low) / width * float(grid.buckets)).floor()
        finite = xs.is_finite() & ys.is_finite()
        bucket = polars.when(~finite).then(-1.0).when(raw > 0).then(
            raw.clip(upper_bound=grid.buckets - 1)).otherwise(0.0)
        # Each run of one bucket (or of missing points) keeps its first, lowest, highest
        # and last row.
        y_known = polars.when(ys.is_finite()).then(ys)
        index = polars.col("index")
        runs = (self._frame.with_row_index("index")
                .with_columns(run=(bucket != bucket.shift()).fill_null(True).cum_sum(),
                              y_known=y_known))
        y_run = polars.col("y_known")
        kept = runs.group_by("run").agg(
            index.first().alias("a"), index.last().alias("b"),
            index.filter(y_run == y_run.min()).first().alias("c"),
            index.filter(y_run == y_run.max()).first().alias("d")).select(
            index=polars.concat_list("a", "b", "c", "d").explode().drop_nulls().unique())
        points = runs.join(kept, on="index", how="semi").sort("index").select(
            "x", "y").collect()
        return points["x"].to_numpy(), points["y"].to_numpy()

    def gathered(self) -> tuple[Any, Any]:
        points = self._frame.collect()
        return points["x"].to_numpy(), points["y"].to_numpy()

    def bin_counts(self, bins: Bins) -> Any:
        polars = sys.modules["polars"]
        xs, width, last = polars.col("x"), bins.width, float(bins.last)
        raw = ((xs - bins.low) / width).floor()
        estimate = polars.when(raw > 0).then(raw.clip(upper_bound=last)).otherwise(0.0)
        # Values at a bin's edge, where division and the drawn edges may disagree, are
        # placed in numpy by the edges themselves.
        doubtful = (((polars.col("bin") > 0) & (xs < bins.low + polars.col("bin") * width))
                    | ((polars.col("bin") < last)
                       & (xs >= bins.low + (polars.col("bin") + 1.0) * width)))
        binned = (self._frame.filter(xs.is_finite()).with_columns(bin=estimate)
                  .with_columns(doubtful=doubtful))
        sure = binned.filter(~polars.col("doubtful")).group_by("bin").len().collect()
        unsure = binned.filter(polars.col("doubtful")).select("x").collect()["x"].to_numpy()
        return placed(sure["bin"].to_numpy(), sure["len"].to_numpy(), bins) + bins.counted(unsure)

    def finite_extent(self) -> Extent:
        xs, ys = self._query_columns()
        row = self._frame.filter(xs.is_finite() & ys.is_finite()).select(
            x_low=xs.min(), x_high=xs.max(), y_low=ys.min(), y_high=ys.max()).collect().row(0)
        return NO_EXTENT if row[0] is None else (row[0], row[1], row[2], row[3])

    def grid_counts(self, grid: DensityGrid) -> Any:
        polars = sys.modules["polars"]
        xs, ys = self._query_columns()
        column, x_inside, x_sure = _polars_bin(polars, xs, grid.x)
        row, y_inside, y_sure = _polars_bin(polars, ys, grid.y)
        cells = self._frame.filter(x_inside & y_inside).with_columns(
            column=column, row=row, sure=x_sure & y_sure)
        sure = cells.filter(polars.col("sure")).group_by("column", "row").len().collect()
        # Points at a cell's edge, where the estimate and the edges may disagree, are placed
        # by the engine itself.
        doubtful = cells.filter(~polars.col("sure")).select("x", "y").collect()
        return (grid.placed(sure["column"].to_numpy(), sure["row"].to_numpy(),
                            sure["len"].to_numpy())
                + grid.counted(doubtful["x"].to_numpy(), doubtful["y"].to_numpy()))

    def _query_columns(self) -> tuple[Any, Any]:
        polars = sys.modules["polars"]
        return polars.col("x"), polars.col("y")

    def _refused(self, y_log: bool) -> tuple[str, float, str] | None:
        polars = sys.modules["polars"]
        tests = [("x", polars.col("x"), False), ("y", polars.col("y"), y_log)]
        for name, values, log in tests:
            conditions = [(values.is_infinite(), "values must be finite"),
                          (values.abs() > 1e300, "magnitudes must not exceed 1e300")]
            if log:
                conditions += [(values <= 0, "values must be positive"),
                               (values < 1e-300, "values must be at least 1e-300")]
            for condition, reason in conditions:
                present = values.is_not_nan()  # NaN compares above every number in Polars
                hit = self._frame.select(values.filter(present & condition).first()).collect().item()
                if hit is not None:
                    return (name, float(hit), reason)
        return None


def _polars_bin(polars: Any, values: Any, side: Side) -> tuple[Any, Any, Any]:
    """Of each value on one side of a grid: its bin by estimate, whether it lies in the grid,
    and whether the bin's edges (as the engine computes them) hold it."""
    low, high, bins = side
    factor, width = edge_step(side)
    last = float(bins - 1)
    estimate = ((values - low) * factor).floor().clip(lower_bound=0.0, upper_bound=last)
    inside = (values >= low) & (values <= high)  # NaN lies above every number in Polars
    held = (values >= estimate * width + low) & (
        (estimate == last) | (values < (estimate + 1.0) * width + low))
    return estimate, inside, held


def placed(bin_numbers: Any, counts: Any, bins: Bins) -> Any:
    """Counts given per bin number, as one count per bin."""
    every = numpy.zeros(bins.count, numpy.int64)
    every[numpy.asarray(bin_numbers, dtype=numpy.int64)] = counts
    return every


def polars_len() -> Any:
    return sys.modules["polars"].len()


def _float_column(polars: Any, name: str) -> Any:
    return polars.col(name).cast(polars.Float64).fill_null(float("nan"))


def known_range(low: float | None, high: float | None) -> tuple[float, float]:
    return (float("inf"), float("-inf")) if low is None or high is None else (low, high)


def or_nan(value: float | None) -> float:
    return float("nan") if value is None else float(value)
