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
from lodra._chunk_summary import Summary, ordering, summary
from lodra._data import numbers
from lodra._errors import DataError
from lodra._foreign import column, is_partitioned, library_of
from lodra._bins import Bins
from lodra._grid import NO_EXTENT, DensityGrid, Extent, Side, edge_step
from lodra._m4 import Grid, reduced

# Points: x and the value columns by name, as float64 arrays of equal length.
Points = tuple[Any, dict[str, Any]]


class Source:
    """The x column and the value columns of a mark, by name (the "y" of a line, the "low"
    and "high" of a band), reduced where they live."""

    def __init__(self, values: dict[str, Any]) -> None:
        self.value_names = list(values)

    @property
    def value_count(self) -> int:
        return len(self.value_names)

    def summary(self, y_log: bool) -> Summary:
        raise NotImplementedError

    def reduced(self, grid: Grid) -> Points:
        """The points thinning on `grid` keeps of any of the curves."""
        raise NotImplementedError

    def gathered(self) -> Points:
        """Every point."""
        raise NotImplementedError

    def bin_counts(self, bins: Bins) -> Any:
        """The count of each of `bins` of the finite x values, as int64."""
        raise NotImplementedError

    def finite_extent(self) -> Extent:
        """The extent of the points finite in x and y; NO_EXTENT when there are none."""
        raise NotImplementedError

    def grid_counts(self, grid: DensityGrid) -> Any:
        """The points (x, y) counted in `grid` (float64, row by row)."""
        raise NotImplementedError


def source_of(x: Any, values: dict[str, Any], data: Any, call: str) -> Source:
    """The source of a mark whose x and value columns (by name) are Dask columns, or column
    names of `data`."""
    columns = {"x": x, **values}
    every = "both" if len(columns) == 2 else "all"
    if data is not None:
        if not all(isinstance(c, str) for c in columns.values()):
            raise TypeError(f"{call}: with data=, {listed(columns)} are column names; got "
                            f"{listed([describe(c) for c in columns.values()])}.")
        if library_of(data) == "dask":
            return DaskSource(data[x], {name: data[c] for name, c in values.items()}, call)
        if library_of(data) == "duckdb":
            from lodra._duckdb_source import DuckdbSource  # it builds on this module
            return DuckdbSource(data, x, values, call)
        if is_partitioned(data):
            return PolarsSource(data, x, values, call)
        raise TypeError(f"{call}: data is {describe(data)}; pass a Dask data frame, a Polars "
                        "lazy frame or a DuckDB relation, or pass the columns themselves.")
    if all(library_of(c) == "dask" for c in columns.values()):
        return DaskSource(x, values, call)
    found = listed([f"{name} is {describe(c)}" for name, c in columns.items()])
    raise TypeError(f"{call}: {found}; pass {every} as Dask columns, or {every} as column "
                    "names with data=.")


def listed(words: Any) -> str:
    """Words joined as in a sentence: "x", "x and y", "x, low and high"."""
    *first, last = list(words)
    return f"{', '.join(first)} and {last}" if first else last


MOST_SCATTER_POINTS = 1_000_000


def refusal(refused: tuple[str, float, str], call: str, name: str | None = None) -> DataError:
    """The error for a value the axes refuse, found while reading partitioned data: (argument,
    value, reason), the argument shown as `name` when given."""
    argument, value, reason = refused
    error = DataError(f"{call}: {name or argument} holds {value:g}; {reason}.")
    error._lodra_parameter = name or argument
    return error


def gathered_points(source: Source, call: str) -> Points:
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
    """Dask series of one frame, or Dask arrays chunked alike."""

    def __init__(self, x: Any, values: dict[str, Any], call: str) -> None:
        super().__init__(values)
        self._call = call
        xs = _delayed_parts(x)
        parts = {name: _delayed_parts(column) for name, column in values.items()}
        for name, column in values.items():
            if len(parts[name]) != len(xs) or (getattr(column, "chunks", None)
                                               != getattr(x, "chunks", None)):
                raise ValueError(f"{call}: x and {name} are split differently ({len(xs)} and "
                                 f"{len(parts[name])} parts); pass columns of one frame, or "
                                 "arrays chunked alike.")
        self._parts = [(x_part, {name: parts[name][k] for name in values})
                       for k, x_part in enumerate(xs)]

    def summary(self, y_log: bool) -> Summary:
        return reduce(Summary.then, self.computed(_chunk_summary, y_log), Summary())

    def reduced(self, grid: Grid) -> Points:
        return reduced(*_joined(self.computed(_chunk_reduced, grid)), grid)

    def gathered(self) -> Points:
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
        tasks = [dask.delayed(work)(x, values, self._call, k, *extra)
                 for k, (x, values) in enumerate(self._parts)]
        try:
            return list(dask.compute(*tasks))
        except (TypeError, ValueError):
            raise
        except Exception as error:
            raise RuntimeError(f"{self._call}: the cluster failed while reducing the data "
                               f"({type(error).__name__}: {error}); nothing was drawn.") from error


def _delayed_parts(column: Any) -> list[Any]:
    """The parts of a Dask series or array, in order, as delayed objects."""
    parts = column.to_delayed()
    return list(getattr(parts, "ravel", lambda: parts)())


def chunk_points(x: Any, values: dict[str, Any], call: str, part: int) -> Points:
    xs = chunk_values(x, call, f"x (partition {part})")
    columns = {name: chunk_values(v, call, f"{name} (partition {part})")
               for name, v in values.items()}
    for name, column in columns.items():
        if len(column) != len(xs):
            raise ValueError(f"{call}: partition {part} of x has {len(xs)} values but {name} "
                             f"has {len(column)}; x and {name} must have the same length.")
    return xs, columns


def _chunk_summary(x: Any, values: dict[str, Any], call: str, part: int,
                   y_log: bool) -> Summary:
    return summary(*chunk_points(x, values, call, part), y_log)


def _chunk_reduced(x: Any, values: dict[str, Any], call: str, part: int, grid: Grid) -> Points:
    return reduced(*chunk_points(x, values, call, part), grid)


def _chunk_counts(x: Any, values: dict[str, Any], call: str, part: int, bins: Bins) -> Any:
    return bins.counted(chunk_values(x, call, f"x (partition {part})"))


def _chunk_xy(x: Any, values: dict[str, Any], call: str, part: int) -> tuple[Any, Any]:
    xs, columns = chunk_points(x, values, call, part)
    return xs, columns["y"]


def _chunk_extent(x: Any, values: dict[str, Any], call: str, part: int) -> Extent:
    xs, ys = _chunk_xy(x, values, call, part)
    both = numpy.isfinite(xs) & numpy.isfinite(ys)
    if not both.any():
        return NO_EXTENT
    xs, ys = xs[both], ys[both]
    return float(xs.min()), float(xs.max()), float(ys.min()), float(ys.max())


def _chunk_grid_counts(x: Any, values: dict[str, Any], call: str, part: int,
                       grid: DensityGrid) -> Any:
    return grid.counted(*_chunk_xy(x, values, call, part))


def _joined(parts: list[Points]) -> Points:
    """The points of all parts in order (there is at least one part: a Dask collection has
    a partition even when empty)."""
    return (numpy.concatenate([p[0] for p in parts]),
            {name: numpy.concatenate([p[1][name] for p in parts]) for name in parts[0][1]})


class PolarsSource(Source):
    """Columns of a Polars lazy frame, reduced by one Polars query each time."""

    def __init__(self, frame: Any, x: str, values: dict[str, str], call: str) -> None:
        polars = sys.modules["polars"]
        names = frame.collect_schema().names()
        for name in (x, *values.values()):
            if name not in names:
                raise ValueError(f"{call}: {name!r} is not a column of the frame; it has "
                                 f"{', '.join(map(repr, names))}.")
        super().__init__(values)
        self._call = call
        self._frame = frame.select(x=_float_column(polars, x), **{
            name: _float_column(polars, column) for name, column in values.items()})

    def summary(self, y_log: bool) -> Summary:
        polars = sys.modules["polars"]
        xs = polars.col("x")
        ranges = []
        for name in self.value_names:
            finite = polars.col(name).filter(polars.col(name).is_finite())
            ranges += [finite.min().alias(f"{name}_low"), finite.max().alias(f"{name}_high")]
        stats = self._frame.select(
            polars_len(), xs.filter(xs.is_finite()).min().alias("x_low"),
            xs.filter(xs.is_finite()).max().alias("x_high"),
            xs.filter(xs.is_not_nan()).first().alias("first_x"),
            xs.filter(xs.is_not_nan()).last().alias("last_x"),
            (xs.filter(xs.is_not_nan()).diff() >= 0).all().alias("sorted"),
            *ranges).collect().row(0)
        count, x_low, x_high, first_x, last_x, is_sorted, *bounds = stats
        return Summary(count, known_range(x_low, x_high), value_range(bounds),
                       or_nan(first_x), or_nan(last_x), bool(is_sorted), self._refused(y_log))

    def reduced(self, grid: Grid) -> Points:
        polars = sys.modules["polars"]
        rows = self._frame.with_row_index("row")
        kept = polars.concat([_kept_rows(polars, rows, name, grid)
                              for name in self.value_names]).unique()
        return self._points(rows.join(kept, on="row", how="semi").sort("row"))

    def gathered(self) -> Points:
        return self._points(self._frame)

    def _points(self, frame: Any) -> Points:
        points = frame.select("x", *self.value_names).collect()
        return points["x"].to_numpy(), {name: points[name].to_numpy() for name in self.value_names}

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
        tests = [("x", False), *((name, y_log) for name in self.value_names)]
        for name, log in tests:
            values = polars.col(name)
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
        for name, after in zip(self.value_names, self.value_names[1:]):
            first, second = polars.col(name), polars.col(after)
            above = self._frame.filter(first.is_not_nan() & second.is_not_nan()
                                       & (first > second)).select(name, after).first().collect()
            if len(above):
                return ordering(name, float(above[name][0]), after, float(above[after][0]))
        return None


def _kept_rows(polars: Any, rows: Any, name: str, grid: Grid) -> Any:
    """The rows thinning on `grid` keeps of the curve of x and the column `name` (as
    `_m4.kept_positions`): of each run of rows in one bucket, or of missing points, the first,
    the last, and the first lowest and highest."""
    xs, ys = polars.col("x"), polars.col(name)
    half = 1.0 if numpy.isfinite(grid.high - grid.low) else 0.5
    low, width = grid.low * half, grid.high * half - grid.low * half
    raw = ((xs * half - low) / width * float(grid.buckets)).floor()
    finite = xs.is_finite() & ys.is_finite()
    bucket = polars.when(~finite).then(-1.0).when(raw > 0).then(
        raw.clip(upper_bound=grid.buckets - 1)).otherwise(0.0)
    row, known = polars.col("row"), polars.col("known")
    runs = rows.select("row", run=(bucket != bucket.shift()).fill_null(True).cum_sum(),
                       known=polars.when(ys.is_finite()).then(ys))
    return runs.group_by("run").agg(
        row.first().alias("a"), row.last().alias("b"),
        row.filter(known == known.min()).first().alias("c"),
        row.filter(known == known.max()).first().alias("d")).select(
        row=polars.concat_list("a", "b", "c", "d").explode().drop_nulls())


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


def value_range(bounds: list[float | None]) -> tuple[float, float]:
    """The union of the ranges of the value columns, given as low, high, low, high..."""
    ranges = [known_range(low, high) for low, high in zip(bounds[::2], bounds[1::2])]
    return (min(r[0] for r in ranges), max(r[1] for r in ranges))


def or_nan(value: float | None) -> float:
    return float("nan") if value is None else float(value)
