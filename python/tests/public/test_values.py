"""The friendly value types: their forms, their refusals, and the tuples they hand over."""

import enum
from collections.abc import Callable
from typing import Any

import pytest
from helpers import wrong

import lodra
from lodra import (
    Color, Dash, DataError, LegendPosition, Scale, Size, StyleError, Theme, TickFormat)

RED = 0xD64933FF


@pytest.mark.parametrize("color, spec", [
    (Color.AUTO, (0, 0, 1.0)),
    (Color.AUTO.alpha(0.5), (0, 0, 0.5)),
    (Color.palette(3), (1, 3, 1.0)),
    (Color.palette(3).alpha(0.25), (1, 3, 0.25)),
    (Color.hex("#1f77b4"), (2, 0x1F77B4FF, 1.0)),
    (Color.hex("#1F77B4CC"), (2, 0x1F77B4CC, 1.0)),
    (Color.rgb(255, 0, 0).alpha(0.5), (2, 0xFF000080, 1.0)),
    (Color.RED, (2, RED, 1.0)),
    (Color.parse("Red"), (2, RED, 1.0)),  # lodra's own red wins over the CSS one
    (Color.parse("tomato"), (2, 0xFF6347FF, 1.0)),
    (Color.parse("#ff634780"), (2, 0xFF634780, 1.0)),
])
def test_color_forms(color: Color, spec: tuple[int, int, float]) -> None:
    assert color._spec() == spec


@pytest.mark.parametrize("make, error, message, parameter", [
    (lambda: Color.hex("#12"), StyleError, 'Color.hex(): "#12" is not a hex color', "code"),
    (lambda: Color.rgb(255, 256, -1), StyleError, "Color.rgb(): g is 256", "g"),
    (lambda: Color.rgb(wrong(1.5), 0, 0), TypeError, "Color.rgb(): r is a float; pass an integer",
     None),
    (lambda: Color.palette(-1), StyleError, "Color.palette(): index is -1", "index"),
    (lambda: Color.RED.alpha(2), StyleError, "Color.alpha(): alpha is 2", "a"),
    (lambda: Color.AUTO.alpha(wrong("half")), TypeError, "Color.alpha(): a is a str", None),
    (lambda: Color.parse("blu"), StyleError, "Color.parse(): value is 'blu', which is not a "
     "color name.", "value"),
    (lambda: Color.parse(wrong(0xFF0000)), TypeError, "Color.parse(): value is an int", None),
])
def test_color_refusals(make: Callable[[], object], error: type[Exception], message: str,
                         parameter: str | None) -> None:
    with pytest.raises(error) as caught:
        make()
    assert str(caught.value).startswith(message)
    assert getattr(caught.value, "parameter", None) == parameter


def test_colors_compare_and_show_by_value() -> None:
    assert Color.hex("#D64933") == Color.RED and hash(Color.hex("#d64933")) == hash(Color.RED)
    assert Color.palette(1) != Color.palette(1).alpha(0.5)
    assert {repr(c) for c in (Color.AUTO, Color.palette(2).alpha(0.5), Color.hex("#ff000080"))} \
        == {"Color.AUTO", "Color.palette(2).alpha(0.5)", "Color.hex('#ff000080')"}
    assert eval(repr(Color.parse("tomato").alpha(0.2)), vars(lodra)) == \
        Color.parse("tomato").alpha(0.2)


@pytest.mark.parametrize("value, spec", [
    (Size.AUTO, (0, 0.0)), (Size.pt(2), (2, 2.0)), (Size.times(1.5), (1, 1.5)),
    (Scale.linear(), (0, 10.0)), (Scale.log(2), (1, 2.0)), (Scale.category(), (2, 10.0)),
    (TickFormat.AUTO, (0, 0, "", "")), (TickFormat.fixed(2), (1, 2, "", "")),
    (TickFormat.percent(1), (2, 1, "", "")), (TickFormat.SCIENTIFIC, (3, 0, "", "")),
    (TickFormat.affix("$"), (0, 0, "$", "")),
    (TickFormat.fixed(1).affix(suffix=" kg"), (1, 1, "", " kg")),
])
def test_size_scale_and_tick_format_forms(value: Any, spec: tuple[object, ...]) -> None:
    assert value._spec() == spec
    assert eval(repr(value), vars(lodra)) == value


@pytest.mark.parametrize("make, error, message, parameter, hint", [
    (lambda: Size.pt(0), StyleError, "Size.pt(): points is 0", "points",
     "use Size.AUTO for the theme's size."),
    (lambda: Size.pt(72.0000001), StyleError, "Size.pt(): points is 72.0000001", "points", None),
    (lambda: Size.times(20), StyleError, "Size.times(): factor is 20", "factor",
     "use Size.pt() for a size in points."),
    (lambda: Size.pt(wrong("2")), TypeError, "Size.pt(): points is a str", None, None),
    (lambda: Scale.log(1), StyleError, "Scale.log(): ", "base", None),
    (lambda: TickFormat.fixed(13), StyleError, "TickFormat.fixed(): decimals is 13", "decimals",
     None),
    (lambda: TickFormat.percent(-1), StyleError, "TickFormat.percent(): decimals is -1",
     "decimals", None),
    (lambda: TickFormat.affix("x" * 1001), StyleError,
     "TickFormat.affix(): prefix has 1,001 characters", "prefix",
     "shorten the text; it would not fit the figure."),
    (lambda: TickFormat.fixed(wrong(2.0)), TypeError, "TickFormat.fixed(): decimals is a float",
     None, None),
])
def test_size_scale_and_tick_format_refusals(make: Callable[[], object], error: type[Exception],
                                              message: str, parameter: str | None,
                                              hint: str | None) -> None:
    with pytest.raises(error) as caught:
        make()
    assert str(caught.value).startswith(message)
    assert getattr(caught.value, "parameter", None) == parameter
    assert getattr(caught.value, "hint", None) == hint


def test_enums_match_the_native_tables_and_take_names() -> None:
    from lodra import _lodra
    from lodra._enums import ENUMS, code
    assert {cls.__name__: [(m.name, m.value) for m in cls] for cls in ENUMS} == \
        _lodra.enum_members()
    assert all(issubclass(cls, enum.Enum) for cls in ENUMS)
    assert code(Dash, "Dashed", "f()", "dash") == 1
    assert code(LegendPosition, "top_right", "f()", "position") == 1
    with pytest.raises(ValueError, match=r"f\(\): dash is 'wavy'; a Dash is one of 'solid', "
                                         r"'dashed', 'dotted'\."):
        code(Dash, "wavy", "f()", "dash")
    with pytest.raises(TypeError, match=r"f\(\): dash is an int; pass a Dash"):
        code(Dash, wrong(1), "f()", "dash")


def test_theme_setters_take_friendly_values() -> None:
    base = Theme.pigment()
    changed = (base.with_palette(["teal", Color.hex("#112233"), Color.rgb(1, 2, 3)])
               .with_background("white").with_grid_lines("both").with_title_font("inter")
               .with_line_width(2).with_marker_alpha(0.5))
    assert changed != base and changed == eval(repr(changed), vars(lodra))
    assert Theme.pigment() == Theme.pigment() and Theme.graphite() != Theme.midnight()
    with pytest.raises(TypeError):
        hash(base)


@pytest.mark.parametrize("setter, friendly, native_value", [
    ("with_palette", ["teal", "#010203"], [(2, 0x2E8B8BFF, 1.0), (2, 0x010203FF, 1.0)]),
    ("with_background", "white", (2, 0xFFFFFFFF, 1.0)),
    ("with_text_color", "black", (2, 0x1A1A1AFF, 1.0)),
    ("with_muted_color", "gray", (2, 0x8C8C8CFF, 1.0)),
    ("with_grid_color", "#123456", (2, 0x123456FF, 1.0)),
    ("with_baseline_color", Color.RED, (2, RED, 1.0)),
    ("with_grid_lines", "vertical", 1),
    ("with_grid_dash", "dotted", 2),
    ("with_title_font", "geist", 2),
    ("with_title_align", "right", 2),
    ("with_body_font", "inter", 3),
    ("with_legend_style", "direct", 1),
    ("with_legend_position", "bottom", 3),
    ("with_fill_style", "solid", 0),
    ("with_font_scale", 1.25, 1.25),
    ("with_line_width", 3, 3.0),
    ("with_marker_size", 7, 7.0),
    ("with_marker_alpha", 0.5, 0.5),
    ("with_baseline_width", 2, 2.0),
    ("with_bar_corner_radius", 4, 4.0),
    ("with_hist_gap", 0.5, 0.5),
])
def test_every_theme_setter_sets_what_the_native_setter_sets(
        setter: str, friendly: object, native_value: object) -> None:
    from lodra import _lodra
    ours = getattr(Theme.midnight(), setter)(friendly)
    assert ours._native == getattr(_lodra.Theme.midnight(), setter)(native_value)
    assert ours != Theme.midnight()


@pytest.mark.parametrize("make, error, message, parameter", [
    (lambda t: t.with_background(Color.AUTO), StyleError,
     "Theme.with_background(): value is Color.AUTO; theme colors must be concrete colors.",
     "value"),
    (lambda t: t.with_palette(["red", "blue", Color.palette(0)]), StyleError,
     "Theme.with_palette(): colors[2] is Color.palette(0)", "colors"),
    (lambda t: t.with_palette([]), StyleError, "Theme.with_palette(): palette has 0 colors",
     None),
    (lambda t: t.with_palette(wrong("red")), TypeError, "Theme.with_palette(): colors is a str",
     None),
    (lambda t: t.with_line_width(0), StyleError, "Theme.with_line_width(): ", "value"),
    (lambda t: t.with_line_width(wrong("2")), TypeError, "Theme.with_line_width(): value is a str",
     None),
    (lambda t: t.with_title_align("middle"), ValueError,
     "Theme.with_title_align(): value is 'middle'", None),
])
def test_theme_refusals(make: Callable[[Theme], object], error: type[Exception], message: str,
                        parameter: str | None) -> None:
    with pytest.raises(error) as caught:
        make(Theme.pigment())
    assert str(caught.value).startswith(message)
    if parameter is not None:
        assert getattr(caught.value, "parameter") == parameter


def test_errors_are_value_errors_of_one_family() -> None:
    assert issubclass(DataError, lodra.LodraError) and issubclass(lodra.LodraError, ValueError)
