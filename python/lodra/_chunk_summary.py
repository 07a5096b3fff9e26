"""What one pass over the chunks of a partitioned line learns: its size, its ranges, whether x
never decreases, and the first value the axes would refuse."""

from __future__ import annotations

import math
from dataclasses import dataclass
from typing import Any

import numpy

_LARGEST = 1e300
_SMALLEST_ON_LOG = 1e-300
_NONE = (math.inf, -math.inf)


@dataclass(frozen=True)
class Summary:
    """Of a run of chunks in order: the number of points; the smallest and largest finite x
    and y; the first and last x that is not NaN; whether x (NaN aside) never decreases; and
    the first refused value as (argument, value, reason), or None."""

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


def summary(xs: Any, ys: Any, y_log: bool) -> Summary:
    """The summary of one chunk (float64 arrays of equal length)."""
    present = xs[~numpy.isnan(xs)]
    return Summary(
        len(xs), _range(xs), _range(ys),
        float(present[0]) if len(present) else math.nan,
        float(present[-1]) if len(present) else math.nan,
        bool(numpy.all(present[1:] >= present[:-1])),
        _refused("x", xs, False) or _refused("y", ys, y_log))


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
