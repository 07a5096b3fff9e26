"""Colour bars: the ticks and labels the axes' search gives the scale, the bar right of the plot
or below it, the strip's colours in the SVG and the PNG, and the refusals."""

from __future__ import annotations

import base64
import io
import re
from typing import Any

import numpy as np
import pytest
from helpers import wrong
from PIL import Image

from lodra import ColorScale, Figure


def texts(svg: str) -> list[str]:
    return re.findall(r">([^<>]*)</text>", svg)


def images(svg: str) -> list[dict[str, str]]:
    """The attributes of each <image>: the heatmap's first, then the colour bar's strip."""
    return [dict(re.findall(r'([\w-]+)="([^"]*)"', tag))
            for tag in re.findall(r"<image [^>]*/>", svg)]


def box(tag: dict[str, str]) -> tuple[float, float, float, float]:
    return tuple(float(tag[k]) for k in ("x", "y", "width", "height"))  # type: ignore[return-value]


def pixels(tag: dict[str, str]) -> list[tuple[int, ...]]:
    """The pixels of an embedded image, row after row."""
    data = base64.b64decode(tag["href"].split(",", 1)[1])
    image = Image.open(io.BytesIO(data)).convert("RGB")
    return [tuple(p) for p in np.asarray(image).reshape(-1, 3).tolist()]


def rgb(color: str | None) -> tuple[int, ...]:
    assert color is not None
    return tuple(int(color[i:i + 2], 16) for i in (1, 3, 5))


@pytest.mark.parametrize("scale, labels", [
    (ColorScale("tide", limits=(-1, 1)), ["−1.0", "−0.5", "0.0", "0.5", "1.0"]),
    (ColorScale("dusk", limits=(1, 1000), log=True), ["1", "10", "100", "1000"]),
    (ColorScale("tide", limits=(-2, 6), center=0), ["−2", "0", "2", "4", "6"]),
    (ColorScale("dusk", limits=(0.13, 0.97)), ["0.2", "0.4", "0.6", "0.8"]),
], ids=["linear", "log", "diverging off centre", "clipped limits"])
def test_the_bar_is_labelled_by_the_axes_tick_search(scale: ColorScale,
                                                     labels: list[str]) -> None:
    fig = Figure()
    ax = fig.add_axes(x="category")
    ax.heatmap([[0.5, 0.7]], x=["a", "b"], y=["row"], colors=scale, colorbar="value")
    # Category and row names come first; the bar's labels, then its title, last.
    assert texts(fig.to_svg("editable")) == ["row", "a", "b", *labels, "value"]


def test_the_bar_goes_right_of_the_plot_or_below_it_with_a_bottom_legend() -> None:
    right = Figure()
    right.add_axes().heatmap([[1.0, 2.0]])
    cells, strip = (box(t) for t in images(right.to_svg()))
    assert strip[0] > cells[0] + cells[2]  # beside the plot
    assert strip[1] + strip[3] == pytest.approx(cells[1] + cells[3])  # down to its foot
    assert strip[3] > 10 * strip[2]

    below = Figure()
    ax = below.add_axes()
    ax.legend("header", "bottom")
    ax.heatmap([[1.0, 2.0]])
    cells, strip = (box(t) for t in images(below.to_svg()))
    assert strip[1] > cells[1] + cells[3]
    assert (strip[0], strip[2]) == pytest.approx((cells[0], cells[2]))  # as wide as the plot
    assert strip[2] > 10 * strip[3]

    without = Figure()
    without.add_axes().heatmap([[1.0, 2.0]], colorbar=False)
    (alone,) = (box(t) for t in images(without.to_svg()))
    assert alone[2] > cells[2] - 1 and alone[2] > box(images(right.to_svg())[0])[2]


def test_a_legend_style_of_none_hides_the_bar() -> None:
    hidden = Figure()
    ax = hidden.add_axes()
    ax.legend("none")
    ax.heatmap([[1.0, 2.0]])
    off = Figure()
    ax = off.add_axes()
    ax.legend("none")
    ax.heatmap([[1.0, 2.0]], colorbar=False)
    assert hidden.to_svg() == off.to_svg()


def test_the_strip_holds_the_scale_colours_from_its_low_end() -> None:
    scale = ColorScale("tide", limits=(-2, 6), center=0)
    fig = Figure()
    fig.add_axes().heatmap([[0.0, 1.0]], colors=scale)
    strip = images(fig.to_svg())[1]
    column = pixels(strip)[::-1]  # a column's rows run down from its high end
    assert len(column) == 257
    low, centre, high = (rgb(c) for c in scale.colors([-2.0, 0.0, 6.0]))
    assert (column[0], column[64], column[256]) == (low, centre, high)

    # In the PNG, at four pixels per point, the centre of those three rows of the strip.
    x, y, width, height = box(strip)
    png = Image.open(io.BytesIO(fig.to_png(288))).convert("RGB")
    for row, color in ((256, low), (256 - 64, centre), (0, high)):
        at = (int(4 * (x + width / 2)), int(4 * (y + height * (row + 0.5) / 257)))
        assert png.getpixel(at) == color, row


def test_a_density_titles_its_bar() -> None:
    fig = Figure()
    fig.add_axes().density([0.1, 0.4, 0.5, 0.9], [1.0, 2.0, 2.5, 1.5], bins=2,
                           colorbar="points")
    assert texts(fig.to_svg("editable"))[-1] == "points"


@pytest.mark.parametrize("value, error, message", [
    (1, TypeError, "colorbar is an int; pass True, False or the colour bar's title."),
    (None, TypeError, "colorbar is None; pass True, False or the colour bar's title."),
    ("r\ud800", ValueError, "colorbar holds the lone surrogate U\\+D800"),
])
@pytest.mark.parametrize("method", ["heatmap", "density"])
def test_a_wrong_colorbar_is_refused_and_changes_nothing(method: str, value: Any,
                                                         error: type[Exception],
                                                         message: str) -> None:
    fig = Figure()
    ax = fig.add_axes()
    ax.line([0, 1], [0, 1])
    before = fig.to_svg()
    call = getattr(ax, method)
    arguments = ([[1.0]],) if method == "heatmap" else ([0.0, 1.0], [0.0, 1.0])
    with pytest.raises(error, match=rf"^Axes\.{method}\(\): {message}"):
        call(*arguments, colorbar=wrong(value))
    assert fig.to_svg() == before
