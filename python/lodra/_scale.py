"""The scale of an axis: linear, logarithmic, categories or time."""

from __future__ import annotations

from typing import TypeAlias

from lodra import _lodra
from lodra._arguments import describe, number
from lodra._value import NativeValue, number_text

_LINEAR, _LOG, _CATEGORY, _TIME = 0, 1, 2, 3
LINEAR_KIND, LOG_KIND, TIME_KIND = _LINEAR, _LOG, _TIME


class Scale(NativeValue):
    """How an axis maps values to positions; the strings "linear", "log", "category" and
    "time" work wherever a scale is taken.

    >>> Scale.log(2)
    Scale.log(2)
    >>> Scale.category() == Scale.category()
    True
    """

    __slots__ = ("_kind", "_base")

    def __init__(self, kind: int, base: float) -> None:
        # Private: use the constructors below, which check their values.
        self._kind = kind
        self._base = base

    @classmethod
    def linear(cls) -> Scale:
        """Evenly spaced numbers."""
        return cls(_LINEAR, 10.0)

    @classmethod
    def log(cls, base: float = 10) -> Scale:
        """Positive numbers on a logarithmic scale of `base`."""
        base = number(base, "Scale.log()", "base")
        _lodra.check_log_base(base)
        return cls(_LOG, base)

    @classmethod
    def category(cls) -> Scale:
        """Named categories, in the order the marks first give them."""
        return cls(_CATEGORY, 10.0)

    @classmethod
    def time(cls) -> Scale:
        """Dates and times (numpy datetime64, pandas, polars or Python dates) with calendar
        ticks; values with a time zone are drawn in that zone's wall-clock time."""
        return cls(_TIME, 10.0)

    def _spec(self) -> tuple[int, float]:
        """The (kind, base) pair the native module takes."""
        return (self._kind, self._base)

    def __repr__(self) -> str:
        if self._kind == _LOG:
            return f"Scale.log({number_text(self._base)})"
        return {_LINEAR: "Scale.linear()", _CATEGORY: "Scale.category()",
                _TIME: "Scale.time()"}[self._kind]


ScaleLike: TypeAlias = Scale | str
"""A `Scale`, or one of the strings "linear", "log", "category" and "time"."""

_BY_NAME = {"linear": Scale.linear, "log": Scale.log, "category": Scale.category,
            "time": Scale.time}


def scale_spec(value: ScaleLike, call: str, arg: str) -> tuple[int, float]:
    """The native pair for a scale argument."""
    if isinstance(value, Scale):
        return value._spec()
    if isinstance(value, str):
        make = _BY_NAME.get(value.lower())
        if make is not None:
            return make()._spec()
        raise ValueError(
            f"{call}: {arg} is {value!r}; a scale is 'linear', 'log', 'category' or 'time'.")
    raise TypeError(f"{call}: {arg} is {describe(value)}; pass a Scale or its name.")
