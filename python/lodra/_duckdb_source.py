"""Columns of a DuckDB relation, reduced by DuckDB queries: the thinning runs inside the
database, and only the points it keeps reach Python.

A relation is drawn in the order of its rows as DuckDB reads them (the order of its table or
frame, or the order its query sets with ORDER BY), so x must not decrease along it, as with
the other partitioned sources. Each query mirrors a numpy step of `_chunk_summary` and `_m4`
with the same float64 operations, so it keeps the same points."""

from __future__ import annotations

import math
import sys
from collections.abc import Callable
from typing import Any

from lodra._chunk_summary import Summary, ordering
from lodra._m4 import Grid
from lodra._bins import Bins
from lodra._grid import NO_EXTENT, DensityGrid, Extent, Side, edge_step
from lodra._partitioned import (Points, Source, known_range, listed, or_nan, placed,
                                value_range)

# Every query reads the relation as the view `points`: the row number `i` (in DuckDB's reading
# order) and x and the value columns (named as the mark names them) as doubles, NULL read as
# NaN.
_POINTS = "SELECT row_number() OVER () AS i, {columns} FROM line"
_COLUMN = "coalesce(CAST({column} AS DOUBLE), 'NaN'::DOUBLE) AS {name}"

# The range of each value column follows.
_SUMMARY = """
SELECT count(*),
       min(x) FILTER (WHERE isfinite(x)), max(x) FILTER (WHERE isfinite(x)),
       arg_min(x, i) FILTER (WHERE NOT isnan(x)), arg_max(x, i) FILTER (WHERE NOT isnan(x)),
       (SELECT coalesce(bool_and(rises), true)
        FROM (SELECT x >= lag(x) OVER (ORDER BY i) AS rises FROM points WHERE NOT isnan(x))),
       {ranges}
FROM points
"""
_RANGE = "min({v}) FILTER (WHERE isfinite({v})), max({v}) FILTER (WHERE isfinite({v}))"

# NaN sorts above every number in DuckDB, so each test excludes NaN itself.
_REFUSALS = [
    ("isinf({v})", "values must be finite", False),
    ("NOT isnan({v}) AND abs({v}) > 1e300", "magnitudes must not exceed 1e300", False),
    ("NOT isnan({v}) AND {v} <= 0", "values must be positive", True),
    ("NOT isnan({v}) AND {v} < 1e-300", "values must be at least 1e-300", True),
]

# A value above the next value column's in the same row (NaN on either side passes).
_DISORDER = "NOT isnan({v}) AND NOT isnan({w}) AND {v} > {w}"

# Of each run of points of the curve of x and the value column {v} in one bucket (missing
# points share the key -1), the first, last, first lowest and first highest row, as
# `_m4.kept_positions` keeps them.
_KEPT = """
WITH keyed AS (
  SELECT i,
         CASE WHEN NOT (isfinite(x) AND isfinite({v})) THEN -1.0
              ELSE least(CASE WHEN raw > 0 THEN raw ELSE 0.0 END, {last_bucket}) END AS key,
         CASE WHEN isfinite({v}) THEN {v} END AS known
  FROM (SELECT *, floor((x * {half} - {low}) / {width} * {buckets}) AS raw FROM points)),
starts AS (
  SELECT *, CASE WHEN key IS DISTINCT FROM lag(key) OVER (ORDER BY i) THEN 1 ELSE 0 END
            AS starts_run
  FROM keyed),
runs AS (SELECT *, sum(starts_run) OVER (ORDER BY i) AS run FROM starts),
extremes AS (
  SELECT *, min(known) OVER (PARTITION BY run) AS lowest,
            max(known) OVER (PARTITION BY run) AS highest
  FROM runs),
kept AS (
  SELECT unnest([min(i), max(i), min(i) FILTER (WHERE known = lowest),
                 min(i) FILTER (WHERE known = highest)]) AS i
  FROM extremes GROUP BY run)
SELECT i FROM kept
"""

# The bin of each finite x by division, and whether the drawn edges may disagree with it (a
# value at a bin's edge); those few are placed in numpy by the edges themselves.
_BINNED = """
WITH estimated AS (
  SELECT x, CASE WHEN raw > 0 THEN least(raw, {last}) ELSE 0.0 END AS bin
  FROM (SELECT x, floor((x - {low}) / {width}) AS raw FROM points WHERE isfinite(x)))
SELECT x, bin, (bin > 0 AND x < {low} + bin * {width})
               OR (bin < {last} AND x >= {low} + (bin + 1.0) * {width}) AS doubtful
FROM estimated
"""

_EXTENT = """
SELECT min(x), max(x), min(y), max(y) FROM points WHERE isfinite(x) AND isfinite(y)
"""

# The cell of each point in the grid by estimate, and whether the cell's edges (as the engine
# computes them) hold it; NaN sorts above every number, so the range test leaves it out.
_CELLS = """
WITH estimated AS (
  SELECT x, y, least(greatest(floor((x - {x_low}) * {x_factor}), 0.0), {x_last}) AS cx,
               least(greatest(floor((y - {y_low}) * {y_factor}), 0.0), {y_last}) AS cy
  FROM points WHERE x >= {x_low} AND x <= {x_high} AND y >= {y_low} AND y <= {y_high})
SELECT x, y, cx, cy,
       x >= cx * {x_width} + {x_low} AND (cx = {x_last} OR x < (cx + 1.0) * {x_width} + {x_low})
       AND y >= cy * {y_width} + {y_low}
       AND (cy = {y_last} OR y < (cy + 1.0) * {y_width} + {y_low}) AS sure
FROM estimated
"""


def _side_literals(name: str, side: Side) -> dict[str, str]:
    low, high, bins = side
    factor, width = edge_step(side)
    values = {"low": low, "high": high, "factor": factor, "width": width, "last": bins - 1.0}
    return {f"{name}_{key}": _literal(value) for key, value in values.items()}


class DuckdbSource(Source):
    """Columns of a DuckDB relation: x and the value columns, by name."""

    def __init__(self, relation: Any, x: str, values: dict[str, str], call: str) -> None:
        names = list(relation.columns)
        for name in (x, *values.values()):
            if name not in names:
                raise ValueError(f"{call}: {name!r} is not a column of the relation; it has "
                                 f"{', '.join(map(repr, names))}.")
        columns = {"x": x, **values}
        self._points = relation.query("line", _POINTS.format(columns=", ".join(
            _COLUMN.format(column=_quoted(column), name=name)
            for name, column in columns.items())))
        super().__init__(values)
        self._names = list(columns)
        self._call = call

    def summary(self, y_log: bool) -> Summary:
        ranges = ", ".join(_RANGE.format(v=name) for name in self.value_names)
        count, x_low, x_high, first_x, last_x, is_sorted, *bounds = self._rows(
            _SUMMARY.format(ranges=ranges))[0]
        return Summary(count, known_range(x_low, x_high), value_range(bounds),
                       or_nan(first_x), or_nan(last_x), bool(is_sorted), self._refusal(y_log))

    def reduced(self, grid: Grid) -> Points:
        half = 1.0 if math.isfinite(grid.high - grid.low) else 0.5
        low = grid.low * half
        kept = " UNION ".join(
            "SELECT i FROM (" + _KEPT.format(
                v=name, half=_literal(half), low=_literal(low),
                width=_literal(grid.high * half - low), buckets=_literal(float(grid.buckets)),
                last_bucket=_literal(float(grid.buckets - 1))) + ")"
            for name in self.value_names)
        return self._columns_of(f"SELECT {', '.join(self._names)} FROM points "
                                f"WHERE i IN ({kept}) ORDER BY i")

    def gathered(self) -> Points:
        return self._columns_of(f"SELECT {', '.join(self._names)} FROM points ORDER BY i")

    def bin_counts(self, bins: Bins) -> Any:
        binned = _BINNED.format(low=_literal(bins.low), width=_literal(bins.width),
                                last=_literal(float(bins.last)))
        sure = self._fetched(f"SELECT bin, count(*) AS n FROM ({binned}) WHERE NOT doubtful "
                             "GROUP BY bin", lambda result: result.fetchnumpy())
        unsure = self._fetched(f"SELECT x FROM ({binned}) WHERE doubtful",
                               lambda result: result.fetchnumpy())
        return (placed(sure["bin"], sure["n"], bins)
                + bins.counted(unsure["x"].astype("float64")))

    def finite_extent(self) -> Extent:
        row = self._rows(_EXTENT)[0]
        return NO_EXTENT if row[0] is None else (row[0], row[1], row[2], row[3])

    def grid_counts(self, grid: DensityGrid) -> Any:
        cells = _CELLS.format(**_side_literals("x", grid.x), **_side_literals("y", grid.y))
        sure = self._fetched(f"SELECT cx, cy, count(*) AS n FROM ({cells}) WHERE sure "
                             "GROUP BY cx, cy", lambda result: result.fetchnumpy())
        # Points at a cell's edge, where the estimate and the edges may disagree, are placed
        # by the engine itself.
        doubtful = self._fetched(f"SELECT x, y FROM ({cells}) WHERE NOT sure",
                                 lambda result: result.fetchnumpy())
        return (grid.placed(sure["cx"], sure["cy"], sure["n"])
                + grid.counted(doubtful["x"].astype("float64"),
                               doubtful["y"].astype("float64")))

    def _refusal(self, y_log: bool) -> tuple[str, float, str] | None:
        """The first value refused: of x, of each value column, then of the value columns'
        order."""
        for name, log in [("x", False), *((name, y_log) for name in self.value_names)]:
            if refused := self._refused(name, log):
                return refused
        for name, after in zip(self.value_names, self.value_names[1:]):
            hit = self._rows(f"SELECT {name}, {after} FROM points WHERE "
                             f"{_DISORDER.format(v=name, w=after)} ORDER BY i LIMIT 1")
            if hit:
                return ordering(name, float(hit[0][0]), after, float(hit[0][1]))
        return None

    def _refused(self, name: str, log: bool) -> tuple[str, float, str] | None:
        for test, reason, needs_log in _REFUSALS:
            if needs_log and not log:
                continue
            hit = self._rows(f"SELECT {name} FROM points WHERE {test.format(v=name)} "
                             "ORDER BY i LIMIT 1")
            if hit:
                return (name, float(hit[0][0]), reason)
        return None

    def _fetched(self, sql: str, fetch: Callable[[Any], Any]) -> Any:
        duckdb = sys.modules["duckdb"]
        try:
            return fetch(self._points.query("points", sql))
        except duckdb.ConversionException as error:
            raise TypeError(f"{self._call}: {listed(self._names)} must hold numbers; DuckDB "
                            f"could not read them as such ({error}).") from None

    def _rows(self, sql: str) -> list[Any]:
        return list(self._fetched(sql, lambda result: result.fetchall()))

    def _columns_of(self, sql: str) -> Points:
        """The x and value columns a query selects."""
        columns = self._fetched(sql, lambda result: result.fetchnumpy())
        return (columns["x"].astype("float64"),
                {name: columns[name].astype("float64") for name in self.value_names})


def _quoted(name: str) -> str:
    return '"' + name.replace('"', '""') + '"'


def _literal(value: float) -> str:
    """A double literal that reads back as exactly `value`."""
    return f"CAST('{value!r}' AS DOUBLE)"
