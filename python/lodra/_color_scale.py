"""Continuous colour scales: values mapped onto a palette, for heatmaps and colouring by value."""

from __future__ import annotations

import enum
from typing import Any, TypeAlias

from lodra import _lodra_plus
from lodra._arguments import describe, number, valid_text
from lodra._data import Numbers, numbers
from lodra._enums import member


class Palette(enum.Enum):
    """The palettes of continuous colour scales. Both were designed in a perceptual colour
    space: lightness changes evenly and in one direction (for TIDE, from each end towards its
    light centre), equal steps of value look like equal steps of colour, and the order stays
    readable under red-green and blue-yellow colour blindness.

    DUSK (sequential) runs from deep indigo through magenta and orange to pale yellow; TIDE
    (diverging) from deep blue through light grey to deep rust.
    """

    DUSK = 0
    TIDE = 1


class ColorScale:
    """How values become colours: a palette, linear or log, clipped at `limits`.

    `limits` is `(low, high)`; either may be None to take it from the data's finite values.
    `center` (default: the middle of the limits, their geometric mean when `log`) gets the
    palette's middle colour, so that a diverging palette turns there. Values beyond the limits
    take the end colours; NaN has no colour.

    >>> scale = ColorScale("tide", limits=(-1, 1))
    >>> scale.colors([-1.0, 0.0, 1.0, float("nan")])
    ['#18448c', '#eeeeee', '#7e2401', None]
    >>> ColorScale("dusk", log=True, limits=(1, None))
    ColorScale('dusk', log=True, limits=(1.0, None))

    Limits out of order, not finite, or not positive on a log scale, and a centre outside the
    limits, are refused with a StyleError when the scale is made.
    """

    __slots__ = ("_palette", "_log", "_limits", "_center")

    def __init__(self, palette: Palette | str = Palette.DUSK, *, log: bool = False,
                 limits: tuple[float | None, float | None] | None = None,
                 center: float | None = None) -> None:
        call = "ColorScale()"
        self._palette = member(Palette, palette, call, "palette")
        if not isinstance(log, bool):
            raise TypeError(f"{call}: log is {describe(log)}; pass True or False.")
        self._log = log
        self._limits = _limits(limits, call)
        self._center = None if center is None else number(center, call, "center")
        _lodra_plus.check_color_scale(*self._spec())

    def colors(self, values: Numbers) -> list[str | None]:
        """The colour of each value as "#rrggbb"; None for NaN."""
        data = numbers(values, "ColorScale.colors()", "values")
        packed, _ = _lodra_plus.map_colors(data, *self._spec())
        return [f"#{rgba >> 8:06x}" if rgba & 0xFF else None for rgba in packed]

    def _spec(self) -> tuple[int, bool, float | None, float | None, float | None]:
        """The (palette, log, low, high, center) the native module takes."""
        low, high = self._limits
        return (self._palette.value, self._log, low, high, self._center)

    def __repr__(self) -> str:
        parts = [repr(self._palette.name.lower())]
        if self._log:
            parts.append("log=True")
        if self._limits != (None, None):
            parts.append(f"limits={self._limits!r}")
        if self._center is not None:
            parts.append(f"center={self._center!r}")
        return f"ColorScale({', '.join(parts)})"

    def __eq__(self, other: object) -> bool:
        return isinstance(other, ColorScale) and self._spec() == other._spec()

    def __hash__(self) -> int:
        return hash(self._spec())


ColorScaleLike: TypeAlias = ColorScale | Palette | str
"""A `ColorScale`, or a palette (or its name) with the data's limits."""


def color_scale(value: ColorScaleLike, call: str, arg: str) -> ColorScale:
    """The colour scale an argument is or names."""
    if isinstance(value, ColorScale):
        return value
    if isinstance(value, (Palette, str)):
        return ColorScale(member(Palette, value, call, arg))
    raise TypeError(f"{call}: {arg} is {describe(value)}; pass a ColorScale or a palette name.")


def color_bar(value: bool | str, call: str) -> str | None:
    """The title of the colour bar a `colorbar` argument asks for ("" for none), or None for
    no colour bar."""
    if isinstance(value, bool):
        return "" if value else None
    if isinstance(value, str):
        return valid_text(value, call, "colorbar")
    raise TypeError(f"{call}: colorbar is {describe(value)}; pass True, False or the colour "
                    "bar's title.")


def _limits(value: Any, call: str) -> tuple[float | None, float | None]:
    if value is None:
        return (None, None)
    if not isinstance(value, tuple) or len(value) != 2:
        raise TypeError(f"{call}: limits is {describe(value)}; pass (low, high), either may be "
                        "None.")
    low, high = (None if v is None else number(v, call, "limits") for v in value)
    return (low, high)


