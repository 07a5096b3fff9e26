"""Rendering many figures at once gives each figure's own rendering, in order."""

import io
import re
from typing import Any

import pytest
from helpers import wrong

from lodra import Figure, render_many
from lodra._batch import ProgressBar


def figures(count: int) -> list[Figure]:
    made = []
    for k in range(count):
        figure = Figure(theme=("pigment", "midnight")[k % 2])
        ax = figure.add_axes()
        ax.line(range(300), [((i * (k + 3)) % 41) / 4 for i in range(300)], label=f"run {k}")
        ax.title(f"Report {k}")
        made.append(figure)
    return made


@pytest.mark.parametrize("format", ["svg", "png"])
def test_threads_render_each_figure_in_order(format: Any) -> None:
    batch = figures(6)
    alone = [f.to_svg() if format == "svg" else f.to_png(72) for f in batch]
    assert render_many(batch, format, dpi=72, threads=3, progress=False) == alone


def test_cluster_workers_render_pickled_figures() -> None:
    distributed = pytest.importorskip("distributed")
    batch = figures(4)
    with distributed.Client(n_workers=2, threads_per_worker=1, dashboard_address=":0") as client:
        assert render_many(batch, client=client) == [f.to_svg() for f in batch]


def test_progress_bar_and_refusals() -> None:
    stream = io.StringIO()
    bar = ProgressBar(3, True, stream)
    for _ in range(3):
        bar.advance()
    bar.finish()
    assert re.search(r"\r\[#{30}\] 3/3 figures, [0-9.]+ s\n$", stream.getvalue())
    quiet = io.StringIO()
    ProgressBar(1, None, quiet).advance()
    assert quiet.getvalue() == ""
    with pytest.raises(ValueError, match="format is 'pdf'; use 'svg' or 'png'"):
        render_many(figures(1), wrong("pdf"))
    with pytest.raises(TypeError, match=r"figures\[1\] is a str"):
        render_many([Figure(), wrong("figure")])
