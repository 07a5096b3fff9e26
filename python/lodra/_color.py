"""Colours as a figure takes them: automatic, a palette entry, or one exact colour."""

from __future__ import annotations

from typing import ClassVar, TypeAlias

from lodra import _lodra
from lodra._css_colors import CSS_COLORS
from lodra._errors import style_error
from lodra._arguments import describe, integer, number, string
from lodra._value import NativeValue

_AUTOMATIC, _PALETTE, _CONCRETE = 0, 1, 2


class Color(NativeValue):
    """A colour: `Color.AUTO`, a palette entry, or one exact colour with its opacity.

    Wherever a colour is taken, a string works too: one of lodra's named colours ("teal",
    in any case), a CSS colour name ("tomato") or a hex code ("#1f77b4", "#1f77b4cc").

    >>> Color.hex("#1f77b4")
    Color.hex('#1f77b4')
    >>> Color.rgb(255, 99, 71).alpha(0.5)
    Color.hex('#ff634780')
    >>> Color.palette(2)
    Color.palette(2)
    >>> Color.TEAL == Color.parse("teal")
    True
    """

    __slots__ = ("_kind", "_value", "_alpha")

    AUTO: ClassVar[Color]
    BLACK: ClassVar[Color]
    WHITE: ClassVar[Color]
    GRAY: ClassVar[Color]
    RED: ClassVar[Color]
    ORANGE: ClassVar[Color]
    YELLOW: ClassVar[Color]
    GREEN: ClassVar[Color]
    TEAL: ClassVar[Color]
    BLUE: ClassVar[Color]
    PURPLE: ClassVar[Color]
    PINK: ClassVar[Color]
    BROWN: ClassVar[Color]

    def __init__(self, kind: int, value: int, alpha: float) -> None:
        # Private: use the constructors below, which check their values.
        self._kind = kind
        self._value = value
        self._alpha = alpha

    @classmethod
    def hex(cls, code: str) -> Color:
        """The colour of a code "#RRGGBB" or "#RRGGBBAA" (digits in any case)."""
        return cls(_CONCRETE, _lodra.color_hex(string(code, "Color.hex()", "code")), 1.0)

    @classmethod
    def rgb(cls, r: int, g: int, b: int) -> Color:
        """An opaque colour from three channels, each from 0 to 255."""
        channels = [integer(v, "Color.rgb()", name) for v, name in ((r, "r"), (g, "g"), (b, "b"))]
        return cls(_CONCRETE, _lodra.color_rgb(*channels), 1.0)

    @classmethod
    def palette(cls, index: int) -> Color:
        """Entry `index` of the theme's palette, counting from 0 and wrapping around."""
        index = integer(index, "Color.palette()", "index")
        _lodra.check_palette_index(index)
        return cls(_PALETTE, index, 1.0)

    @classmethod
    def parse(cls, value: Color | str) -> Color:
        """The colour a string names: a named colour, a CSS colour name or a hex code."""
        return to_color(value, "Color.parse()", "value")

    def alpha(self, a: float) -> Color:
        """This colour with the opacity `a`, from 0.0 (transparent) to 1.0 (opaque)."""
        a = number(a, "Color.alpha()", "a")
        if self._kind == _CONCRETE:
            return Color(_CONCRETE, _lodra.color_with_alpha(self._value, a), 1.0)
        _lodra.check_alpha(a)
        return Color(self._kind, self._value, a)

    def _spec(self) -> tuple[int, int, float]:
        """The (kind, value, alpha) triple the native module takes."""
        return (self._kind, self._value, self._alpha)

    def __repr__(self) -> str:
        if self._kind == _CONCRETE:
            red_green_blue, alpha = divmod(self._value, 256)
            code = f"#{red_green_blue:06x}" + ("" if alpha == 255 else f"{alpha:02x}")
            return f"Color.hex({code!r})"
        base = "Color.AUTO" if self._kind == _AUTOMATIC else f"Color.palette({self._value})"
        return base if self._alpha == 1.0 else f"{base}.alpha({self._alpha!r})"


Color.AUTO = Color(_AUTOMATIC, 0, 1.0)
_NAMED: dict[str, Color] = {}
for _name, _packed in _lodra.named_colors():
    _NAMED[_name.lower()] = Color(_CONCRETE, _packed, 1.0)
    setattr(Color, _name, _NAMED[_name.lower()])

ColorLike: TypeAlias = Color | str
"""A `Color`, or a string naming one."""


def to_color(value: ColorLike, call: str, arg: str) -> Color:
    """The `Color` that `value` is or names; refusals name `call` and `arg`."""
    if isinstance(value, Color):
        return value
    if not isinstance(value, str):
        raise TypeError(f"{call}: {arg} is {describe(value)}; pass a Color or a color name.")
    if value.startswith("#"):
        return Color.hex(value)
    name = value.lower()
    named = _NAMED.get(name)
    if named is not None:
        return named
    css = CSS_COLORS.get(name)
    if css is not None:
        return Color(_CONCRETE, css * 256 + 255, 1.0)
    raise style_error(
        call, arg, f"{arg} is {value!r}, which is not a color name.",
        "use Color.hex(), Color.rgb() or a named color.")


def color_spec(value: ColorLike, call: str, arg: str) -> tuple[int, int, float]:
    """The native triple for a colour argument."""
    if isinstance(value, Color):
        return value._spec()
    return to_color(value, call, arg)._spec()
