"""Category labels that would collide are broken into lines, or thinned, unless asked not to."""

import html
import re

import pytest
from helpers import wrong

from lodra import Figure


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


def test_an_unknown_fit_is_refused_and_changes_nothing() -> None:
    fig = regions(2.5)
    before = fig.to_svg()
    with pytest.raises(ValueError, match=r"Axes.xtick_labels\(\): fit is 'sideways'; pass "
                                         r"'wrap' or 'one_line'."):
        fig.axes_at(0, 0, x="category").xtick_labels(wrong("sideways"))
    assert fig.to_svg() == before
