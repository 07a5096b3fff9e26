"""Sizes of lines and markers: the theme's own, a multiple of it, or points."""

from __future__ import annotations

from typing import ClassVar, TypeAlias

from lodra import _lodra
from lodra._arguments import describe, number
from lodra._value import NativeValue, number_text

_AUTOMATIC, _TIMES, _POINTS = 0, 1, 2


class Size(NativeValue):
    """A line width or marker size; a plain number wherever a size is taken means points.

    >>> Size.pt(2)
    Size.pt(2)
    >>> Size.times(1.5)
    Size.times(1.5)
    >>> Size.AUTO
    Size.AUTO
    """

    __slots__ = ("_kind", "_value")

    AUTO: ClassVar[Size]

    def __init__(self, kind: int, value: float) -> None:
        # Private: use the constructors below, which check their values.
        self._kind = kind
        self._value = value

    @classmethod
    def pt(cls, points: float) -> Size:
        """An absolute size in points, above 0 and at most 72."""
        points = number(points, "Size.pt()", "points")
        _lodra.check_size_points(points)
        return cls(_POINTS, points)

    @classmethod
    def times(cls, factor: float) -> Size:
        """The theme's size for that use times `factor`, above 0 and at most 10."""
        factor = number(factor, "Size.times()", "factor")
        _lodra.check_size_times(factor)
        return cls(_TIMES, factor)

    def _spec(self) -> tuple[int, float]:
        """The (kind, value) pair the native module takes."""
        return (self._kind, self._value)

    def __repr__(self) -> str:
        if self._kind == _AUTOMATIC:
            return "Size.AUTO"
        return f"Size.{'pt' if self._kind == _POINTS else 'times'}({number_text(self._value)})"


Size.AUTO = Size(_AUTOMATIC, 0.0)

SizeLike: TypeAlias = Size | float
"""A `Size`, or a number of points."""


def size_spec(value: SizeLike, call: str, arg: str) -> tuple[int, float]:
    """The native pair for a size argument; a number is points, checked as `Size.pt()`."""
    if isinstance(value, Size):
        return value._spec()
    if isinstance(value, (int, float)) and not isinstance(value, bool):
        return (_POINTS, float(value))
    raise TypeError(f"{call}: {arg} is {describe(value)}; pass a Size or a number of points.")
