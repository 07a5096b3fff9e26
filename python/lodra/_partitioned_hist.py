"""A histogram of a partitioned column, counted where the values live: one pass for the range
of the finite values (and the values the engine refuses), one pass counting the bins as the
engine places them, per partition or by a query. The engine then draws the counts, so the
histogram is byte for byte the one the same values draw from memory."""

from __future__ import annotations

from typing import Any

import numpy

from lodra._bins import Bins
from lodra._partitioned import refusal, source_of


def partitioned_counts(values: Any, data: Any, call: str,
                       bins: int) -> tuple[Any, float, float] | None:
    """The counts (as float64), low and high of the histogram of `values` (a Dask column, or
    a column name of `data`); None when no value is finite."""
    source = source_of(values, {"y": values}, data, call)
    summary = source.summary(False)
    if summary.refused is not None:
        raise refusal(summary.refused, call, "values")
    low, high = summary.x_range
    if low > high:
        return None
    placed = Bins.over(low, high, bins)
    return (numpy.asarray(source.bin_counts(placed), dtype=numpy.float64), placed.low,
            placed.high)
