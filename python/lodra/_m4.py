"""The points a long line keeps when drawn: of each run of points in one x bucket, the first,
the lowest, the highest and the last, as the engine thins lines before drawing them. A band
keeps the points either of its curves keeps.

The bucket of x is computed with the same float64 operations as the engine's, so a chunk of
sorted points reduced here keeps every point the engine would keep of it. Reducing the chunks
of a line one by one and then their concatenation keeps exactly the points the engine keeps
of the whole line: the first, lowest, highest and last point of a run are each the first,
lowest, highest or last of the piece of the run that some chunk holds. The same holds of a
band, curve by curve: a chunk keeping more points than one curve needs (those of the other
curve) still keeps every one the curve needs, and reducing a selection of a curve's points
that holds every kept point keeps the same points, since it holds the first point of every
run (so runs stay apart) and the earliest lowest and highest."""

from __future__ import annotations

import math
from dataclasses import dataclass
from functools import reduce
from typing import Any

import numpy


@dataclass(frozen=True)
class Grid:
    """`buckets` equal x buckets across [`low`, `high`]; x beyond falls into the end buckets."""

    low: float
    high: float
    buckets: int

    def bucket_of(self, xs: Any) -> Any:
        """The bucket number of each x, as the engine computes it."""
        half = 1.0 if math.isfinite(self.high - self.low) else 0.5
        low = self.low * half
        width = self.high * half - low
        with numpy.errstate(invalid="ignore", over="ignore"):
            raw = numpy.floor((xs * half - low) / width * float(self.buckets))
        raw[~(raw > 0)] = 0
        return numpy.minimum(raw, self.buckets - 1)


def kept_positions(xs: Any, ys: Any, grid: Grid) -> Any:
    """The positions of the points of a sorted chunk that thinning on `grid` may keep.

    Runs of points with a missing coordinate are kept as their first, lowest, highest and
    last point too: they break the line wherever they stand, and those four carry their
    contribution to the axis ranges."""
    count = len(xs)
    if count == 0:
        return numpy.empty(0, dtype=numpy.int64)
    finite = numpy.isfinite(xs) & numpy.isfinite(ys)
    # Missing points share the key -1, so a run of them is one run.
    keys = numpy.where(finite, grid.bucket_of(xs), -1.0)
    starts = numpy.flatnonzero(numpy.r_[True, (keys[1:] != keys[:-1])
                                        | (finite[1:] != finite[:-1])])
    ends = numpy.r_[starts[1:], count] - 1
    run_of = numpy.repeat(numpy.arange(len(starts)), numpy.diff(numpy.r_[starts, count]))
    lowest = _first_where(ys, run_of, numpy.fmin.reduceat(ys, starts))
    highest = _first_where(ys, run_of, numpy.fmax.reduceat(ys, starts))
    return numpy.unique(numpy.concatenate((starts, ends, lowest, highest)))


def _first_where(ys: Any, run_of: Any, extreme_of_run: Any) -> Any:
    """The first position of each run whose y equals the run's extreme (none for a run with
    no y at all)."""
    hits = numpy.flatnonzero(ys == extreme_of_run[run_of])
    runs = run_of[hits]
    return hits[numpy.r_[True, runs[1:] != runs[:-1]]] if len(hits) else hits


def reduced(xs: Any, values: dict[str, Any], grid: Grid) -> tuple[Any, dict[str, Any]]:
    """The points of a sorted chunk that thinning on `grid` keeps of any of its curves (x
    with each column of `values`), as x and the value columns (float64 arrays)."""
    kept = reduce(numpy.union1d, (kept_positions(xs, ys, grid) for ys in values.values()))
    return xs[kept], {name: ys[kept] for name, ys in values.items()}
