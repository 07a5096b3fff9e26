"""Themes: the three presets and their immutable variations."""

from __future__ import annotations

import enum
from collections.abc import Sequence
from typing import Any, TypeVar

from lodra import _lodra
from lodra._arguments import describe, number
from lodra._color import ColorLike, color_spec
from lodra._enums import (
    Align, Dash, FillStyle, Font, GridLines, LegendPosition, LegendStyle, code)
from lodra._value import number_text

E = TypeVar("E", bound=enum.Enum)


class Theme:
    """An immutable theme: colours, fonts and sizes for every part of a figure.

    Each `with_` method returns a new theme with one value changed; equal themes compare
    equal.

    >>> dark = Theme.midnight().with_line_width(2).with_grid_lines("both")
    >>> dark
    Theme.midnight().with_line_width(2).with_grid_lines(GridLines.BOTH)
    >>> dark == Theme.midnight()
    False
    >>> Theme.pigment() == Theme.pigment()
    True
    """

    __slots__ = ("_native", "_recipe")
    __hash__ = None  # type: ignore[assignment]

    def __init__(self, native: _lodra.Theme, recipe: str) -> None:
        # Private: start from a preset.
        self._native = native
        self._recipe = recipe

    @classmethod
    def pigment(cls) -> Theme:
        """The default theme: warm paper, serif titles, dotted horizontal grid."""
        return cls(_lodra.Theme.pigment(), "Theme.pigment()")

    @classmethod
    def graphite(cls) -> Theme:
        """A clean white theme with a navy-led palette."""
        return cls(_lodra.Theme.graphite(), "Theme.graphite()")

    @classmethod
    def midnight(cls) -> Theme:
        """A dark theme with a monospaced body font."""
        return cls(_lodra.Theme.midnight(), "Theme.midnight()")

    def with_palette(self, colors: Sequence[ColorLike]) -> Theme:
        """This theme with the palette `colors`: 1 to 16 exact colours."""
        call = "Theme.with_palette()"
        if isinstance(colors, str) or not isinstance(colors, Sequence):
            raise TypeError(f"{call}: colors is {describe(colors)}; pass a list of colors.")
        specs = [color_spec(c, call, f"colors[{i}]") for i, c in enumerate(colors)]
        return self._derived("with_palette", self._native.with_palette(specs), repr(colors))

    def with_background(self, value: ColorLike) -> Theme:
        """This theme with the background colour `value`."""
        return self._color("with_background", value)

    def with_text_color(self, value: ColorLike) -> Theme:
        """This theme with the text colour `value`."""
        return self._color("with_text_color", value)

    def with_muted_color(self, value: ColorLike) -> Theme:
        """This theme with the muted text colour `value`."""
        return self._color("with_muted_color", value)

    def with_grid_color(self, value: ColorLike) -> Theme:
        """This theme with the gridline colour `value`."""
        return self._color("with_grid_color", value)

    def with_baseline_color(self, value: ColorLike) -> Theme:
        """This theme with the baseline colour `value`."""
        return self._color("with_baseline_color", value)

    def with_grid_lines(self, value: GridLines | str) -> Theme:
        """This theme with the gridlines `value`."""
        return self._member("with_grid_lines", GridLines, value)

    def with_grid_dash(self, value: Dash | str) -> Theme:
        """This theme with the gridline dash `value`."""
        return self._member("with_grid_dash", Dash, value)

    def with_title_font(self, value: Font | str) -> Theme:
        """This theme with the title font `value`."""
        return self._member("with_title_font", Font, value)

    def with_title_align(self, value: Align | str) -> Theme:
        """This theme with the title alignment `value`."""
        return self._member("with_title_align", Align, value)

    def with_body_font(self, value: Font | str) -> Theme:
        """This theme with the body font `value`."""
        return self._member("with_body_font", Font, value)

    def with_legend_style(self, value: LegendStyle | str) -> Theme:
        """This theme with the legend style `value`."""
        return self._member("with_legend_style", LegendStyle, value)

    def with_legend_position(self, value: LegendPosition | str) -> Theme:
        """This theme with the panel legend position `value`."""
        return self._member("with_legend_position", LegendPosition, value)

    def with_fill_style(self, value: FillStyle | str) -> Theme:
        """This theme with the fill style `value`."""
        return self._member("with_fill_style", FillStyle, value)

    def with_font_scale(self, value: float) -> Theme:
        """This theme with every font size multiplied by `value`."""
        return self._number("with_font_scale", value)

    def with_line_width(self, value: float) -> Theme:
        """This theme with the line width `value`, in points."""
        return self._number("with_line_width", value)

    def with_marker_size(self, value: float) -> Theme:
        """This theme with the marker size `value`, in points."""
        return self._number("with_marker_size", value)

    def with_marker_alpha(self, value: float) -> Theme:
        """This theme with the marker opacity `value`, from 0.0 to 1.0."""
        return self._number("with_marker_alpha", value)

    def with_baseline_width(self, value: float) -> Theme:
        """This theme with the baseline width `value`, in points."""
        return self._number("with_baseline_width", value)

    def with_bar_corner_radius(self, value: float) -> Theme:
        """This theme with the bar corner radius `value`, in points."""
        return self._number("with_bar_corner_radius", value)

    def with_hist_gap(self, value: float) -> Theme:
        """This theme with the gap between histogram bars `value`, in points."""
        return self._number("with_hist_gap", value)

    def _color(self, method: str, value: ColorLike) -> Theme:
        spec = color_spec(value, f"Theme.{method}()", "value")
        return self._derived(method, getattr(self._native, method)(spec), repr(value))

    def _member(self, method: str, cls: type[E], value: E | str) -> Theme:
        member = cls(code(cls, value, f"Theme.{method}()", "value"))
        return self._derived(method, getattr(self._native, method)(member.value), str(member))

    def _number(self, method: str, value: float) -> Theme:
        checked = number(value, f"Theme.{method}()", "value")
        return self._derived(method, getattr(self._native, method)(checked), number_text(checked))

    def _derived(self, method: str, native: _lodra.Theme, shown: str) -> Theme:
        return Theme(native, f"{self._recipe}.{method}({shown})")

    def __eq__(self, other: object) -> bool:
        if not isinstance(other, Theme):
            return NotImplemented
        return self._native == other._native

    def __repr__(self) -> str:
        return self._recipe

    def __reduce__(self) -> tuple[Any, ...]:
        # The recipe is the theme's evaluable repr, so a pickle holds only text.
        return (_from_recipe, (self._recipe,))


PRESETS = {"pigment": Theme.pigment, "graphite": Theme.graphite, "midnight": Theme.midnight}


def to_theme(value: Theme | str | None, call: str) -> Theme:
    """The theme `value` is or names; None is the default theme, pigment."""
    if value is None:
        return Theme.pigment()
    if isinstance(value, Theme):
        return value
    if isinstance(value, str):
        preset = PRESETS.get(value.lower())
        if preset is not None:
            return preset()
        raise ValueError(
            f"{call}: theme is {value!r}; the themes are 'pigment', 'graphite' and 'midnight'.")
    raise TypeError(f"{call}: theme is {describe(value)}; pass a Theme or a theme's name.")


def _from_recipe(recipe: str) -> Theme:
    import lodra

    theme: Theme = eval(recipe, vars(lodra))  # the package's own repr of a theme
    return theme
