"""The enumerations lodra takes, as Python enums whose values are the native module's codes.

Each class is checked against the module's own member table when lodra is imported, so the
two can never drift apart. Wherever a member is expected, its name as a string is accepted
too, in any case ("dashed", "top_right").
"""

from __future__ import annotations

import enum
from typing import TypeVar

from lodra import _lodra
from lodra._arguments import describe


class Dash(enum.Enum):
    """The dash pattern of a line.

    >>> Dash.DASHED.value
    1
    """

    SOLID = 0
    DASHED = 1
    DOTTED = 2


class Marker(enum.Enum):
    """The shape of a point marker."""

    CIRCLE = 0
    SQUARE = 1
    TRIANGLE = 2
    DIAMOND = 3
    CROSS = 4


class Font(enum.Enum):
    """One of the built-in font families."""

    SOURCE_SERIF_4 = 0
    IBM_PLEX_SANS = 1
    GEIST = 2
    INTER = 3
    JETBRAINS_MONO = 4


class LegendStyle(enum.Enum):
    """How a legend names its series: a header row, labels at the data, chips, or not at all."""

    HEADER = 0
    DIRECT = 1
    CHIPS = 2
    NONE = 3


class FillStyle(enum.Enum):
    """How areas and bars are filled: one flat colour or a gradient."""

    SOLID = 0
    GRADIENT = 1


class GridLines(enum.Enum):
    """Which gridlines a panel draws."""

    HORIZONTAL = 0
    VERTICAL = 1
    BOTH = 2
    NONE = 3


class SvgText(enum.Enum):
    """How an SVG or PDF holds its text: as glyph outlines (exact everywhere) or as editable
    text (in a PDF, its glyphs embedded as subset fonts)."""

    OUTLINES = 0
    EDITABLE = 1


class Share(enum.Enum):
    """Which panels of a grid share an axis: none, each row, each column or all of them."""

    NONE = 0
    ROW = 1
    COL = 2
    ALL = 3


class Legend(enum.Enum):
    """Whether a grid shows one merged legend or one legend per panel."""

    MERGED = 0
    PER_PANEL = 1


class LegendPosition(enum.Enum):
    """Where a panel's legend goes; BEST picks the corner the data leaves free."""

    TOP_LEFT = 0
    TOP_RIGHT = 1
    RIGHT = 2
    BOTTOM = 3
    BEST = 4


class Align(enum.Enum):
    """The horizontal alignment of a title."""

    LEFT = 0
    CENTER = 1
    RIGHT = 2


class Step(enum.Enum):
    """Where a step line changes level: after each point, before it, or halfway."""

    POST = 0
    PRE = 1
    MID = 2


ENUMS: tuple[type[enum.Enum], ...] = (
    Dash, Marker, Font, LegendStyle, FillStyle, GridLines, SvgText, Share, Legend,
    LegendPosition, Align, Step,
)


def _check_against_native() -> None:
    tables = _lodra.enum_members()
    ours = {cls.__name__: [(m.name, m.value) for m in cls] for cls in ENUMS}
    if ours != tables:
        raise ImportError("lodra's enumerations do not match its native module; reinstall lodra")


_check_against_native()

E = TypeVar("E", bound=enum.Enum)


def member(cls: type[E], value: E | str, call: str, arg: str) -> E:
    """The member of `cls` that `value` is or names (case-insensitively)."""
    if isinstance(value, cls):
        return value
    if isinstance(value, str):
        found = cls.__members__.get(value.upper())
        if found is not None:
            return found
        names = ", ".join(repr(name.lower()) for name in cls.__members__)
        raise ValueError(f"{call}: {arg} is {value!r}; a {cls.__name__} is one of {names}.")
    raise TypeError(
        f"{call}: {arg} is {describe(value)}; pass a {cls.__name__} or its name as a string.")


def code(cls: type[E], value: E | str, call: str, arg: str) -> int:
    """The native code of the member `value` is or names."""
    if type(value) is cls:
        result: int = value._value_
        return result
    return int(member(cls, value, call, arg)._value_)

