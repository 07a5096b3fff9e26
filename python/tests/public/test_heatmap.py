"""Heatmaps: cells at known pixels in known colours, where cells lie by edges, centres or
names, the image that carries them in SVG, and the refusals that leave the figure as it was."""

from __future__ import annotations

import base64
import io
import math
import re
from typing import Any

import numpy as np
import pytest
from helpers import wrong
from PIL import Image

from lodra import ColorScale, DataError, Figure, StyleError

SCALE = ColorScale("dusk", limits=(0, 3))


def image_tag(svg: str) -> dict[str, str]:
    """The attributes of the heatmap's <image> in an SVG document: the first, before the
    colour bar's strip."""
    tag = re.findall(r"<image [^>]*/>", svg)[0]
    return dict(re.findall(r'([\w-]+)="([^"]*)"', tag))


def rgb(color: str | None) -> tuple[int, ...]:
    assert color is not None
    return tuple(int(color[i:i + 2], 16) for i in (1, 3, 5))


@pytest.mark.parametrize("y, top_row", [(None, 1), ([0, 1], 1), ([1, 0], 0), (["a", "b"], 0)])
def test_a_two_by_two_matrix_has_its_colours_at_its_cells(y: Any, top_row: int) -> None:
    fig = Figure()
    fig.add_axes().heatmap([[0.0, 1.0], [2.0, 3.0]], y=y, colors=SCALE)
    area = {k: float(v) for k, v in image_tag(fig.to_svg()).items()
            if k in ("x", "y", "width", "height")}
    png = Image.open(io.BytesIO(fig.to_png(72))).convert("RGB")  # a pixel per point
    colors = SCALE.colors([0.0, 1.0, 2.0, 3.0])
    for row in (0, 1):
        for col in (0, 1):
            x = area["x"] + area["width"] * (col + 0.5) / 2
            y_at = area["y"] + area["height"] * (0.25 if row == top_row else 0.75)
            assert png.getpixel((int(x), int(y_at))) == rgb(colors[2 * row + col]), (row, col)


def test_the_svg_embeds_a_pixel_per_cell_and_leaves_nan_cells_clear() -> None:
    fig = Figure()
    values = np.array([[0.0, 1.0, 2.0], [3.0, math.nan, 0.5]])
    fig.add_axes().heatmap(values, colors=SCALE)
    href = image_tag(fig.to_svg())["href"]
    assert href.startswith("data:image/png;base64,")
    embedded = Image.open(io.BytesIO(base64.b64decode(href.split(",", 1)[1]))).convert("RGBA")
    assert embedded.size == (3, 2)
    colors = SCALE.colors([3.0, math.nan, 0.5, 0.0, 1.0, 2.0])  # the top row is the last
    expected = [(*rgb(c), 255) if c else (0, 0, 0, 0) for c in colors]
    assert [tuple(p) for p in np.asarray(embedded).reshape(-1, 4).tolist()] == expected


@pytest.mark.parametrize("x_scale, centres, edges", [
    ("linear", [10, 20, 30], [5, 15, 25, 35]),
    ("linear", [1.0], [0.5, 1.5]),
    ("log", [1, 10, 100], [10 ** -0.5, 10 ** 0.5, 10 ** 1.5, 10 ** 2.5]),
])
def test_centres_stand_for_the_edges_halfway_between_them(x_scale: str, centres: list[float],
                                                           edges: list[float]) -> None:
    def drawn(x: list[float]) -> str:
        fig = Figure()
        fig.add_axes(x=x_scale).heatmap([[float(i) for i in range(len(centres))]], x=x,
                                         y=[0, 1], colors=SCALE)
        return fig.to_svg()
    assert drawn(centres) == drawn(edges)


def test_uneven_cells_are_rectangles_and_names_label_rows_from_the_top() -> None:
    fig = Figure()
    ax = fig.add_axes(x="category")
    ax.heatmap([[0.0, 3.0], [3.0, 0.0]], x=["a", "b"], y=["top", "bottom"], colors=SCALE)
    even = fig.to_svg("editable")
    assert "<image " in even
    labels = re.findall(r">(top|bottom)</text>", even)
    assert labels == ["bottom", "top"]  # tick labels go up the axis

    uneven = Figure()
    uneven.add_axes().heatmap([[0.0, 3.0, math.nan]], x=[0, 1, 3, 4], y=[0, 1], colors=SCALE,
                               colorbar=False)
    svg = uneven.to_svg()
    assert "<image " not in svg
    fills = re.findall(r'fill="(#[0-9A-F]{6})"', svg)
    assert {c.lower() for c in SCALE.colors([0.0, 3.0]) if c} <= {f.lower() for f in fills}


CASES: list[tuple[str, Any, dict[str, Any], type[Exception], str | None]] = [
    ("ragged", [[1.0, 2.0], [3.0]], {}, DataError, "values"),
    ("no rows", [], {}, DataError, "values"),
    ("no columns", [[], []], {}, DataError, "values"),
    ("empty array", np.zeros((0, 3)), {}, DataError, "values"),
    ("three dimensions", np.zeros((2, 2, 2)), {}, DataError, "values"),
    ("all NaN", [[math.nan, math.nan]], {}, DataError, "values"),
    ("zero on a log scale", [[0.0, 1.0]], {"colors": ColorScale(log=True)}, DataError, "values"),
    ("centre outside the data", [[1.0, 2.0]], {"colors": ColorScale("tide", center=5)},
     StyleError, "center"),
    ("x of the wrong length", [[1.0, 2.0]], {"x": [0, 1, 2, 3]}, DataError, "x"),
    ("x edges out of order", [[1.0, 2.0]], {"x": [0, 2, 1]}, DataError, "x"),
    ("names on a linear axis", [[1.0, 2.0]], {"x": ["a", "b"]}, DataError, None),
    ("too few row names", [[1.0], [2.0]], {"y": ["a"]}, DataError, "y"),
]


@pytest.mark.parametrize("matrix, keywords, error, parameter",
                         [c[1:] for c in CASES], ids=[c[0] for c in CASES])
def test_refusals_name_the_fault_and_change_nothing(matrix: Any, keywords: dict[str, Any],
                                                    error: type[Exception],
                                                    parameter: str | None) -> None:
    fig = Figure()
    ax = fig.add_axes()
    ax.line([0, 1], [0, 1])
    before = fig.to_svg()
    with pytest.raises(error, match=r"^Axes\.heatmap\(\): ") as raised:
        ax.heatmap(matrix, **keywords)
    assert getattr(raised.value, "parameter", None) == parameter
    assert getattr(raised.value, "hint", None)
    assert fig.to_svg() == before


def test_limits_in_the_wrong_order_are_refused_with_the_scale() -> None:
    with pytest.raises(StyleError, match="low limit must be below the high one") as raised:
        ColorScale("dusk", limits=(3, 1))
    assert raised.value.parameter == "limits" and raised.value.hint


@pytest.mark.parametrize("matrix", ["rows", 3.0, {"a": [1.0]}])
def test_a_matrix_that_is_not_one_is_a_type_error(matrix: object) -> None:
    with pytest.raises(TypeError, match=r"^Axes\.heatmap\(\): values is"):
        Figure().add_axes().heatmap(wrong(matrix))
