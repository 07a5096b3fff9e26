"""Category labels that would collide are broken into lines, turned or thinned, unless asked not
to; any x axis turns its labels by an angle asked for."""

import html
import math
import re

import pytest
from helpers import wrong

from lodra import Figure, StyleError


def drawn_texts(fig: Figure) -> list[str]:
    svg = fig.to_svg("editable")
    return [html.unescape(text) for text in re.findall(r"<text[^>]*>([^<]*)</text>", svg)]


def regions(width: float, fit: str | None = None) -> Figure:
    fig = Figure(width=width, height=3)
    ax = fig.add_axes(x="category")
    if fit is not None:
        ax.xtick_labels(fit)
    ax.bar(["North America", "South America", "Western Europe", "East\nAsia"], [4, 3, 5, 6])
    return fig


def test_long_names_wrap_by_default_and_breaks_always_hold() -> None:
    texts = drawn_texts(regions(2.5))
    assert {"North", "South", "America", "Western", "Europe", "East", "Asia"} <= set(texts)
    assert not any("\n" in text for text in texts)


def test_names_that_fit_stay_on_one_line() -> None:
    texts = drawn_texts(regions(12))
    assert {"North America", "South America", "Western Europe", "East", "Asia"} <= set(texts)


def test_one_line_keeps_the_names_as_given() -> None:
    assert "North America" in drawn_texts(regions(2.5, "one_line"))


def turns(fig: Figure) -> list[float]:
    """The angle of every turned label, as the editable SVG writes it (clockwise)."""
    svg = fig.to_svg("editable")
    return [float(a) for a in re.findall(r'<text[^>]*transform="rotate\((-?[\d.]+) ', svg)]


def thirty_names(width: float, fit: str | float | None = None) -> Figure:
    fig = Figure(width=width, height=4)
    ax = fig.add_axes(x="category")
    if fit is not None:
        ax.xtick_labels(fit)
    names = [f"Department of item {i}" for i in range(30)]
    ax.bar(names, [1.0] * 30)
    return fig


def test_names_too_many_to_break_are_turned_by_default() -> None:
    assert turns(thirty_names(10)) == [-45.0] * 30  # every name, none thinned
    # Narrower, 90° would hang too deep below the plot: every other name at 45°.
    assert turns(thirty_names(8)) == [-45.0] * 15
    assert turns(thirty_names(8, "wrap")) == []


def test_an_angle_turns_labels_on_any_x_axis() -> None:
    fig = Figure(width=4, height=3)
    ax = fig.add_axes()
    ax.xtick_labels(30)
    ax.line([0, 1000000, 2000000], [1, 2, 3])
    assert set(turns(fig)) == {-30.0}
    assert set(turns(thirty_names(8, -60))) == {60.0}


@pytest.mark.parametrize("fit", ["sideways", True, None, [45]])
def test_an_unknown_fit_is_refused_and_changes_nothing(fit: object) -> None:
    fig = regions(2.5)
    before = fig.to_svg()
    with pytest.raises(ValueError, match=r"Axes.xtick_labels\(\): fit is .*; pass 'auto', "
                                         r"'wrap', 'rotate', 'one_line' or an angle in degrees."):
        fig.axes_at(0, 0, x="category").xtick_labels(wrong(fit))
    assert fig.to_svg() == before


@pytest.mark.parametrize("angle", [90.5, -91, math.inf, math.nan])
def test_an_angle_beyond_a_quarter_turn_is_refused_and_changes_nothing(angle: float) -> None:
    fig = regions(2.5)
    before = fig.to_svg()
    with pytest.raises(StyleError, match="tick labels turn at most a quarter turn either way") \
            as refused:
        fig.axes_at(0, 0, x="category").xtick_labels(angle)
    assert refused.value.parameter == "fit"
    assert refused.value.hint == "pass an angle from -90 (down to the right) to 90 (up) degrees."
    assert fig.to_svg() == before
