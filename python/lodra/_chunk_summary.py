"""What one pass over the chunks of a partitioned mark learns: its size, its ranges, whether x
never decreases, and the first value the axes would refuse."""

from __future__ import annotations

import math
from dataclasses import dataclass
from functools import reduce
from typing import Any

import numpy

_LARGEST = 1e300
_SMALLEST_ON_LOG = 1e-300
_NONE = (math.inf, -math.inf)


@dataclass(frozen=True)
class Summary:
    """Of a run of chunks in order: the number of points; the smallest and largest finite x,
    and finite value of all value columns; the first and last x that is not NaN; whether x
    (NaN aside) never decreases; and the first refused value as (argument, value, reason),
    or None."""

    count: int = 0
    x_range: tuple[float, float] = _NONE
    y_range: tuple[float, float] = _NONE
    first_x: float = math.nan
    last_x: float = math.nan
    sorted: bool = True
    refused: tuple[str, float, str] | None = None

    def then(self, later: Summary) -> Summary:
        """The summary of this run of chunks followed by `later`."""
        return Summary(
            self.count + later.count, _union(self.x_range, later.x_range),
            _union(self.y_range, later.y_range),
            self.first_x if not math.isnan(self.first_x) else later.first_x,
            later.last_x if not math.isnan(later.last_x) else self.last_x,
            self.sorted and later.sorted and not self.last_x > later.first_x,
            self.refused or later.refused)


def summary(xs: Any, values: dict[str, Any], y_log: bool) -> Summary:
    """The summary of one chunk: its x and its value columns by name (float64 arrays of equal
    length), each value column refused where it exceeds the next (a band's low its high)."""
    present = xs[~numpy.isnan(xs)]
    ranges = [_range(v) for v in values.values()]
    refusals = (_refused("x", xs, False),
                *(_refused(name, v, y_log) for name, v in values.items()),
                *_disorders(values))
    return Summary(
        len(xs), _range(xs), reduce(_union, ranges, _NONE),
        float(present[0]) if len(present) else math.nan,
        float(present[-1]) if len(present) else math.nan,
        bool(numpy.all(present[1:] >= present[:-1])),
        next((r for r in refusals if r is not None), None))


def _range(values: Any) -> tuple[float, float]:
    finite = values[numpy.isfinite(values)]
    return (float(finite.min()), float(finite.max())) if len(finite) else _NONE


def _union(a: tuple[float, float], b: tuple[float, float]) -> tuple[float, float]:
    return (min(a[0], b[0]), max(a[1], b[1]))


def _refused(name: str, values: Any, log: bool) -> tuple[str, float, str] | None:
    """The first value the axes refuse, with the reason, as the engine words it."""
    present = values[~numpy.isnan(values)]
    checks = [(numpy.isinf(present), "values must be finite"),
              (numpy.abs(present) > _LARGEST, "magnitudes must not exceed 1e300")]
    if log:
        checks += [(present <= 0, "values must be positive"),
                   (present < _SMALLEST_ON_LOG, "values must be at least 1e-300")]
    for failed, reason in checks:
        hits = numpy.flatnonzero(failed)
        if len(hits):
            return (name, float(present[hits[0]]), reason)
    return None


def _disorders(values: dict[str, Any]) -> list[tuple[str, float, str] | None]:
    """Of each value column and the next, the first value above the next column's value in
    the same row (NaN on either side passes)."""
    names = list(values)
    found: list[tuple[str, float, str] | None] = []
    for name, after in zip(names, names[1:]):
        hits = numpy.flatnonzero(values[name] > values[after])
        found.append(ordering(name, float(values[name][hits[0]]), after,
                              float(values[after][hits[0]])) if len(hits) else None)
    return found


def ordering(name: str, value: float, after: str, next_value: float) -> tuple[str, float, str]:
    """The refusal of `value` of column `name` above `next_value` of column `after`."""
    return (name, value, f"{after} holds {next_value:g} there, and {name} must not exceed {after}")
