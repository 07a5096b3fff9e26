"""Helpers shared by the tests of the public package."""

import math
from collections.abc import Sequence
from typing import Any


def wrong(value: object) -> Any:
    """`value`, typed so that a call which does not take it still type-checks; the tests use it
    to see such values refused at run time."""
    return value


def floats(buffer: Any) -> list[float]:
    """The values of a float buffer (a list of names is returned as it is)."""
    if isinstance(buffer, list):
        return buffer
    return [float(v) for v in memoryview(buffer)]


def same(left: Sequence[float], right: Sequence[float]) -> bool:
    """Whether two lists of numbers are equal, NaN equal to NaN."""
    return len(left) == len(right) and all(
        a == b or (math.isnan(a) and math.isnan(b)) for a, b in zip(left, right))
