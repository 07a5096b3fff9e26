"""A density of two partitioned Dask columns, counted where the points live: one pass for the
extent of the points finite on both sides, one pass counting each partition in the grid the
engine places over all of them. Counts of disjoint parts add up to the counts of the whole, so
the heatmap is byte for byte the one the same points draw from memory."""

from __future__ import annotations

import math
from typing import Any

import numpy

from lodra import _lodra_plus
from lodra._partitioned import DaskSource, chunk_points, source_of

# One side of the grid as asked for: bins, bin size, low and high limits (None: the data's).
Request = tuple[int, float | None, float | None, float | None]
Extent = tuple[float, float, float, float]  # x low, x high, y low, y high
_NOTHING: Extent = (math.inf, -math.inf, math.inf, -math.inf)


def partitioned_density(x: Any, y: Any, data: Any, call: str, x_request: Request,
                        y_request: Request) -> tuple[Any, Any, Any]:
    """As `_lodra_plus.density_counts` of the gathered points: the counts (float64, row by
    row) and the sides of the grid, refused as the gathered points would be."""
    source = source_of(x, y, data, call)
    if not isinstance(source, DaskSource):
        raise TypeError(f"{call}: data is {type(data).__name__}; a density counts partitioned "
                        "points of Dask columns, so pass a Dask frame, or the collected "
                        "columns themselves.")
    extents = source.computed(_chunk_extent)
    x_low, x_high, y_low, y_high = (min(e[0] for e in extents), max(e[1] for e in extents),
                                    min(e[2] for e in extents), max(e[3] for e in extents))
    found = x_low <= x_high
    x_grid = _limited(x_request, x_low, x_high) if found else x_request
    y_grid = _limited(y_request, y_low, y_high) if found else y_request
    empty = numpy.empty(0)
    # The grid of no points with the data's limits: the sides, or the refusal, of all of them.
    _, x_side, y_side = _lodra_plus.density_counts(empty, empty, *x_grid, *y_grid)
    counts = sum(source.computed(_chunk_counts, x_grid, y_grid),
                 numpy.zeros(x_side[2] * y_side[2]))
    return counts, x_side, y_side


def _limited(request: Request, low: float, high: float) -> Request:
    """The request with the data's limits where it gives none."""
    bins, size, given_low, given_high = request
    return (bins, size, low if given_low is None else given_low,
            high if given_high is None else given_high)


def _chunk_extent(x: Any, y: Any, call: str, part: int) -> Extent:
    xs, ys = chunk_points(x, y, call, part)
    both = numpy.isfinite(xs) & numpy.isfinite(ys)
    if not both.any():
        return _NOTHING
    xs, ys = xs[both], ys[both]
    return float(xs.min()), float(xs.max()), float(ys.min()), float(ys.max())


def _chunk_counts(x: Any, y: Any, call: str, part: int, x_grid: Request,
                  y_grid: Request) -> Any:
    xs, ys = chunk_points(x, y, call, part)
    counted = _lodra_plus.density_counts(xs, ys, *x_grid, *y_grid)[0]
    return numpy.frombuffer(counted, dtype=numpy.float64)
