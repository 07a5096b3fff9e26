"""A density of partitioned points, counted where they live: one pass for the extent of the
points finite on both sides, one pass counting them in the grid the engine places over all of
them (per Dask partition, or by a Polars or DuckDB query). Counts of disjoint parts add up to
the counts of the whole, so the heatmap is byte for byte the one the same points draw from
memory."""

from __future__ import annotations

from typing import Any

import numpy

from lodra import _lodra_plus
from lodra._grid import DensityGrid, Request
from lodra._partitioned import source_of


def partitioned_density(x: Any, y: Any, data: Any, call: str, x_request: Request,
                        y_request: Request) -> tuple[Any, Any, Any]:
    """As `_lodra_plus.density_counts` of the gathered points: the counts (float64, row by
    row) and the sides of the grid, refused as the gathered points would be."""
    source = source_of(x, {"y": y}, data, call)
    x_low, x_high, y_low, y_high = source.finite_extent()
    found = x_low <= x_high
    x_grid = _limited(x_request, x_low, x_high) if found else x_request
    y_grid = _limited(y_request, y_low, y_high) if found else y_request
    empty = numpy.empty(0)
    # The grid of no points with the data's limits: the sides, or the refusal, of all of them.
    _, x_side, y_side = _lodra_plus.density_counts(empty, empty, *x_grid, *y_grid)
    return source.grid_counts(DensityGrid(x_grid, y_grid, x_side, y_side)), x_side, y_side


def _limited(request: Request, low: float, high: float) -> Request:
    """The request with the data's limits where it gives none."""
    bins, size, given_low, given_high = request
    return (bins, size, low if given_low is None else given_low,
            high if given_high is None else given_high)
