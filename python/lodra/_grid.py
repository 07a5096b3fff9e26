"""The grid of a density, as the engine places it over all the points: counting the points
of disjoint parts in this grid and adding the counts gives the engine's counts of the whole."""

from __future__ import annotations

import math
from dataclasses import dataclass
from typing import Any

import numpy

from lodra import _lodra_plus

# One side as asked for (bins, bin size, low and high limits; None: the data's), and as placed
# (low, high, bins).
Request = tuple[int, float | None, float | None, float | None]
Side = tuple[float, float, int]
# The extent of the points finite on both sides: x low, x high, y low, y high.
Extent = tuple[float, float, float, float]
NO_EXTENT: Extent = (math.inf, -math.inf, math.inf, -math.inf)


@dataclass(frozen=True)
class DensityGrid:
    """The grid asked for with the data's limits filled in, and the sides the engine placed."""

    x_request: Request
    y_request: Request
    x: Side
    y: Side

    @property
    def cells(self) -> int:
        return self.x[2] * self.y[2]

    def counted(self, xs: Any, ys: Any) -> Any:
        """The engine's counts of the points (float64 arrays), row by row."""
        counts = _lodra_plus.density_counts(xs, ys, *self.x_request, *self.y_request)[0]
        return numpy.frombuffer(counts, dtype=numpy.float64)

    def placed(self, columns: Any, rows: Any, counts: Any) -> Any:
        """Counts given per (column, row) cell, as counts row by row."""
        every = numpy.zeros(self.cells)
        cell = (numpy.asarray(rows, dtype=numpy.int64) * self.x[2]
                + numpy.asarray(columns, dtype=numpy.int64))
        every[cell] = counts
        return every


def edge_step(side: Side) -> tuple[float, float]:
    """The factor that estimates a value's bin and the bins' width, as the engine computes
    them: bin i starts at i × width + low."""
    low, high, bins = side
    return bins / (high - low), (high - low) / bins
