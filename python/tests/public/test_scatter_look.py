"""A scatter's halo and opacity: set by hand, or chosen for a dense scatter, and refused when
wrong without changing the figure."""

from __future__ import annotations

import re
from typing import Any

import pytest
from helpers import wrong

from lodra import Figure, StyleError


def markers(svg: str) -> str:
    """The opening tag of the group that holds the markers."""
    tags: list[str] = re.findall(r'<g fill="#[0-9A-F]{6}" fill-opacity[^>]*>'
                                 r'|<g fill="#[0-9A-F]{6}"(?: stroke[^>]*)?>', svg)
    (tag,) = tags
    return tag


def scatter_svg(count: int, **look: Any) -> str:
    fig = Figure()
    fig.add_axes().scatter(list(range(count)), list(range(count)), color="teal", **look)
    return fig.to_svg()


@pytest.mark.parametrize("count, look, halo, opacity", [
    (3, {}, True, "0.851"),
    (3, {"halo": False}, False, "0.851"),
    (3, {"alpha": 0.3}, True, "0.302"),
    (10_000, {}, True, "0.851"),
    (20_000, {}, False, "0.102"),  # 2000 / 20 000, as one byte of alpha holds it
    (100_000, {}, False, "0.051"),  # at least 0.05
    (20_000, {"halo": True, "alpha": 1.0}, True, None),
], ids=["default", "no halo", "alpha", "at the dense threshold", "dense", "very dense",
        "dense set by hand"])
def test_the_look_of_a_scatter(count: int, look: dict[str, Any], halo: bool,
                               opacity: str | None) -> None:
    tag = markers(scatter_svg(count, **look))
    assert ("stroke=" in tag) == halo
    assert re.search(r'fill-opacity="([\d.]+)"', tag) is None if opacity is None else \
        f'fill-opacity="{opacity}"' in tag


def test_a_default_look_is_the_scatter_as_it_was() -> None:
    assert scatter_svg(3) == scatter_svg(3, halo=True)


@pytest.mark.parametrize("look, error, message", [
    ({"alpha": 1.5}, StyleError, "alpha is 1.5; it must lie within 0..1."),
    ({"alpha": float("nan")}, StyleError, "alpha is nan; it must lie within 0..1."),
    ({"halo": "no"}, TypeError, "halo is a str; pass True, False or None."),
])
def test_a_wrong_look_is_refused_and_changes_nothing(look: dict[str, Any],
                                                     error: type[Exception],
                                                     message: str) -> None:
    fig = Figure()
    ax = fig.add_axes()
    ax.line([0, 1], [0, 1])
    before = fig.to_svg()
    with pytest.raises(error, match=rf"^Axes\.scatter\(\): {re.escape(message)}") as raised:
        ax.scatter([0, 1], [0, 1], **{k: wrong(v) for k, v in look.items()})
    if error is StyleError:
        assert getattr(raised.value, "parameter", None) == "alpha"
        assert getattr(raised.value, "hint", None)
    assert fig.to_svg() == before
