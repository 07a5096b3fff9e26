"""The bins of a histogram, placed as the engine places them: equal bins across the range of
the finite values (a range too narrow to draw widened around its middle), each value in the bin
whose drawn edges hold it. Counting with these bins where the values live gives the counts the
engine would count of the same values gathered in one place."""

from __future__ import annotations

from dataclasses import dataclass
from typing import Any

import numpy

_LARGEST = 1e300


@dataclass(frozen=True)
class Bins:
    """`count` equal bins across [`low`, `high`]; bin k covers [edge(k), edge(k + 1)), the
    last one its upper edge too."""

    low: float
    high: float
    count: int

    @staticmethod
    def over(low: float, high: float, count: int) -> Bins:
        """The bins of values whose finite ones span [low, high], widened as the engine
        widens a range a linear axis cannot show."""
        magnitude = max(abs(low), abs(high))
        if high - low >= max(1e-10 * magnitude, 1e-290):
            return Bins(low, high, count)
        middle = high * 0.5 + low * 0.5
        half = max(abs(middle) * 1e-9, 0.5)
        return Bins(max(middle - half, -_LARGEST), min(middle + half, _LARGEST), count)

    @property
    def width(self) -> float:
        return (self.high - self.low) / float(self.count)

    @property
    def last(self) -> int:
        return self.count - 1

    def estimated(self, values: Any) -> Any:
        """The bin each finite value falls in by division, before the edges have their say."""
        raw = numpy.floor((values - self.low) / self.width)
        return numpy.where(raw > 0, numpy.minimum(raw, float(self.last)), 0.0)

    def counted(self, values: Any) -> Any:
        """The count of each bin, of the finite values among `values` (float64)."""
        finite = values[numpy.isfinite(values)]
        bins = self.estimated(finite)
        width = self.width
        while True:  # each value steps towards the bin whose drawn edges hold it
            down = (bins > 0) & (finite < self.low + bins * width)
            up = (bins < self.last) & (finite >= self.low + (bins + 1.0) * width)
            if not (down.any() or up.any()):
                break
            bins = bins - down + up
        return numpy.bincount(bins.astype(numpy.int64), minlength=self.count)
