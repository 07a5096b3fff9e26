"""A line, area or band whose points live in partitioned columns, reduced to the points the
engine would draw of them.

The guarantee: the figure draws exactly the picture (byte for byte) it would draw with every
point in memory. The engine keeps, of a long line, the first, lowest, highest and last point
of each run of points in one of B equal x buckets across the x window [low, high] (of a band,
the points either of its curves keeps); the reduction keeps the same points, so it needs B,
low and high exactly:
- low and high: a panel of lines, areas, steps and bands spans exactly its data (or its x
  limits), which the first pass over the columns gives; panels whose x axis is rounded to
  ticks (a scatter or a histogram shares it) are refused when the figure is drawn.
- B follows from the plot width, which the layout decides: the figure is laid out once with
  the mark replaced by a probe of its kind over the same ranges whose every bucket keeps three
  points, and B is the number of points drawn over three (over six for a band, whose outline
  runs along both curves)."""

from __future__ import annotations

import math
import re
from typing import Any

import numpy

from lodra import _lodra
from lodra._chunk_summary import Summary
from lodra._enums import SvgText
from lodra._errors import DataError, UsageError
from lodra._m4 import Grid
from lodra._native_log import Call, Deferred, NativeLog
from lodra._partitioned import Source, refusal

_PROBE_COLOR = (2, 0x010203FF, 1.0)
# A band draws only a fill; every other line-like mark draws its line as a stroke.
_PROBE_PATHS = {"band": re.compile(r'<path d="([^"]*)"[^>]*fill="#010203"')}
_PROBE_STROKE = re.compile(r'<path d="([^"]*)"[^>]*stroke="#010203"')
_PRINT_DPI = 300
_LINES = frozenset({"line", "area", "step", "band", "stacked_area"})
_SPANS = {"vline": 1, "vspan": 2}
_ROUNDING = frozenset({"scatter", "stem", "bubbles", "y_error_bars", "x_error_bars", "hist"})
_SHARE_NONE, _SHARE_ROW, _SHARE_COL = 0, 1, 2


class PartitionedLine(Deferred):
    """The x and value columns of a line-like mark, read once for their ranges and checks
    when the mark is added, and reduced when the figure is drawn."""

    def __init__(self, source: Source, call: str, x_is_log: bool, y_is_log: bool) -> None:
        if x_is_log:
            raise UsageError(f"{call}: the x axis is a log axis; partitioned columns are "
                             "drawn on linear x axes.")
        self.source = source
        self.call = call
        self.summary = _checked(source.summary(y_is_log), call)
        self._reductions: dict[Grid, tuple[Any, ...]] = {}

    def stand_in(self) -> tuple[Any, ...]:
        """Two points spanning the ranges, every value column alike (so a band's low does not
        exceed its high)."""
        (x_low, x_high), (y_low, y_high) = self.summary.x_range, self.summary.y_range
        values = self.source.value_count
        if x_low > x_high:
            return (numpy.array([math.nan]),) * (1 + values)
        ys = [y_low, y_high] if y_low <= y_high else [math.nan, math.nan]
        return (numpy.array([x_low, x_high]), *(numpy.array(ys) for _ in range(values)))

    def resolve(self, figure: NativeLog, call: Call) -> tuple[Any, ...]:
        grid = self._grid(figure, call)
        if grid not in self._reductions:
            xs, values = (self.source.gathered() if self.summary.count <= 4 * grid.buckets
                          else self.source.reduced(grid))
            self._reductions[grid] = (xs, *values.values())
        return self._reductions[grid]

    def _grid(self, figure: NativeLog, call: Call) -> Grid:
        (x_low, x_high), (y_low, y_high) = self.summary.x_range, self.summary.y_range
        if x_low > x_high or y_low > y_high or x_low == x_high:
            # Nothing to draw, or every point in one bucket whatever the grid.
            return Grid(0.0, 1.0, 1)
        low, high = _x_window(figure, call, self)
        if x_low < low or x_high > high:
            raise UsageError(f"{self.call}: the x limits {low:g} to {high:g} cut the "
                             "partitioned line; drawn points must lie within the x limits.")
        return Grid(low, high, _buckets(figure, call, self, low, high))


def _checked(summary: Summary, call: str) -> Summary:
    if summary.refused is not None:
        raise refusal(summary.refused, call)
    if not summary.sorted:
        error = DataError(f"{call}: x decreases somewhere; a partitioned line needs x in "
                          "non-decreasing order across all its partitions.")
        error._lodra_parameter = "x"
        error._lodra_hint = "sort the frame by x first (for Dask, set_index or sort_values)."
        raise error
    return summary


def _x_window(figure: NativeLog, call: Call, line: PartitionedLine) -> tuple[float, float]:
    """The x window of the panel of `call`: its limits, or the range of the x data of its
    share group when only lines, areas, steps, bands and reference lines set it."""
    group = [c for c in figure.calls if _shares_x(figure, c, call)]
    limits = [c[1][2:4] for c in group if c[0] == "xlim"]
    if limits:
        return float(limits[-1][0]), float(limits[-1][1])
    rounding = sorted({c[0] for c in group if c[0] in _ROUNDING})
    if rounding:
        raise UsageError(
            f"{line.call}: the x axis also holds {', '.join(rounding)}, which round it to "
            "ticks; partitioned lines are drawn on x axes that span their data, or set "
            "Axes.xlim().")
    values = [v for c in group for v in _x_numbers(c)]
    finite = [v for v in values if math.isfinite(v)]
    return min(finite), max(finite)


def _x_numbers(call: Call) -> list[float]:
    name, arguments = call
    if name in _SPANS:
        return [a for a in arguments[2:2 + _SPANS[name]] if isinstance(a, float)]
    if name in ("xticks", "xticks_labeled"):
        return list(numpy.asarray(arguments[2], dtype=numpy.float64))
    if name not in _LINES:
        return []
    x = arguments[2]
    if isinstance(x, PartitionedLine):
        return [v for v in x.summary.x_range if math.isfinite(v)]
    if isinstance(x, list):
        return []
    values = numpy.asarray(x, dtype=numpy.float64)
    finite = values[numpy.isfinite(values)]
    return [float(finite.min()), float(finite.max())] if len(finite) else []


def _shares_x(figure: NativeLog, candidate: Call, call: Call) -> bool:
    if len(candidate[1]) < 2 or not all(isinstance(a, int) for a in candidate[1][:2]):
        return False
    share = figure.arguments[5]
    (row, col), (other_row, other_col) = call[1][:2], candidate[1][:2]
    return bool({_SHARE_NONE: (row, col) == (other_row, other_col), _SHARE_ROW: row == other_row,
                 _SHARE_COL: col == other_col}.get(share, True))


def _buckets(figure: NativeLog, call: Call, line: PartitionedLine, low: float,
             high: float) -> int:
    """The number of buckets the engine thins this panel's lines into, read off a probe."""
    width = figure.arguments[0] or _lodra.grid_auto_size(figure.arguments[3],
                                                         figure.arguments[4])[0]
    count = 8 * (math.ceil(width * _PRINT_DPI) + 1)
    (y_low, y_high) = line.summary.y_range
    xs = numpy.linspace(low, high, count)
    xs[0], xs[-1] = low, high
    ys = numpy.where(numpy.arange(count) % 2 == 0, y_low, y_high)
    # Every curve of the probe is the same zigzag: a band's outline draws its points twice.
    curves = line.source.value_count
    drawn_per_bucket = (3 if y_low < y_high else 2) * curves

    def probing(other: Call) -> tuple[Any, ...]:
        if other is call:
            row, col, _, *rest = other[1]
            return (row, col, xs, *(ys for _ in range(curves)), *_with_probe_color(rest))
        return tuple(p for a in other[1] for p in (
            a.stand_in() if isinstance(a, Deferred) else (a,)))

    svg = figure.replayed(probing).to_svg(SvgText.OUTLINES.value)
    path = _PROBE_PATHS.get(call[0], _PROBE_STROKE).search(svg)
    drawn = len(re.findall(r"[ML]", path.group(1))) if path else 0
    if drawn == 0 or drawn % drawn_per_bucket:
        raise RuntimeError(f"{line.call}: could not read the plot width of the layout "
                           f"({drawn} probe points drawn).")
    return drawn // drawn_per_bucket


def _with_probe_color(rest: list[Any]) -> list[Any]:
    # The colour is the second argument after the data for lines, areas and bands.
    at = next(i for i, a in enumerate(rest) if isinstance(a, tuple) and len(a) == 3)
    return rest[:at] + [_PROBE_COLOR] + rest[at + 1:]
