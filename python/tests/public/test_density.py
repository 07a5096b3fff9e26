"""Density heatmaps: the counts of numpy's histogram2d drawn as a heatmap, by bins, bin size
and range, and the refusals."""

from __future__ import annotations

from typing import Any

import numpy as np
import pytest

from lodra import ColorScale, DataError, Figure

RNG = np.random.default_rng(7)
X, Y = RNG.normal(size=5000), RNG.normal(size=5000) * 2
X[:3] = [np.nan, 1.0, 2.0]  # a NaN, and points on the edges of the range below
Y[:3] = [0.0, -1.0, 3.0]


def heatmap_of(counts: Any, x_edges: Any, y_edges: Any, colors: Any = "dusk") -> str:
    fig = Figure()
    fig.add_axes().heatmap(counts.T, x=x_edges, y=y_edges, colors=colors)
    return fig.to_svg()


@pytest.mark.parametrize("keywords, numpy_bins, numpy_range", [
    ({"bins": 30}, 30, None),
    ({"bins": (12, 7)}, (12, 7), None),
    ({"bins": 8, "range": ((1.0, 2.0), (-1.0, 3.0))}, 8, [(1.0, 2.0), (-1.0, 3.0)]),
])
def test_density_draws_the_counts_of_histogram2d(keywords: dict[str, Any], numpy_bins: Any,
                                                 numpy_range: Any) -> None:
    finite = np.isfinite(X) & np.isfinite(Y)
    counts, x_edges, y_edges = np.histogram2d(X[finite], Y[finite], bins=numpy_bins,
                                              range=numpy_range)
    fig = Figure()
    fig.add_axes().density(X, Y, **keywords)
    assert fig.to_svg() == heatmap_of(counts, x_edges, y_edges)


def test_a_bin_size_sets_the_count_from_the_lower_limit() -> None:
    fig = Figure()
    fig.add_axes().density([0.0, 0.2, 0.95], [0.0, 0.5, 1.0], bin_size=(0.25, 0.5))
    counts, x_edges, y_edges = np.histogram2d([0.0, 0.2, 0.95], [0.0, 0.5, 1.0],
                                              bins=[[0, 0.25, 0.5, 0.75, 1.0], [0, 0.5, 1.0]])
    assert fig.to_svg() == heatmap_of(counts, x_edges, y_edges)


def test_empty_bins_stay_empty_on_a_log_scale() -> None:
    fig = Figure()
    fig.add_axes().density([0.0, 0.0, 1.0], [0.0, 0.0, 1.0], bins=2,
                           colors=ColorScale(log=True))
    counts = np.array([[2.0, np.nan], [np.nan, 1.0]])
    assert fig.to_svg() == heatmap_of(counts, [0, 0.5, 1], [0, 0.5, 1], ColorScale(log=True))


@pytest.mark.parametrize("keywords, parameter", [
    ({"y": [1.0]}, None),
    ({"x": [np.nan, 1.0], "y": [1.0, np.nan]}, "x"),
    ({"bins": 0}, "x_bins"),
    ({"bins": (10, 40000)}, "y_bins"),
    ({"bin_size": -1.0}, "x_size"),
    ({"range": ((0.0, 1.0), (2.0, 1.0))}, "y_range"),
    ({"range": ((5.0, 6.0), (5.0, 6.0)), "colors": ColorScale(log=True)}, "colors"),
])
def test_refusals_name_the_fault_and_change_nothing(keywords: dict[str, Any],
                                                    parameter: str | None) -> None:
    fig = Figure()
    ax = fig.add_axes()
    before = fig.to_svg()
    arguments = {"x": [0.0, 1.0], "y": [0.0, 1.0], **keywords}
    with pytest.raises(DataError, match=r"^Axes\.density\(\): ") as raised:
        ax.density(**arguments)
    assert raised.value.parameter == parameter
    assert fig.to_svg() == before
