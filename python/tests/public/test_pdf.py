"""PDF output: the same picture as the PNG (compared pixel by pixel through poppler's
pdftoppm) with text as outlines or as editable text (read back by poppler's pdftotext), the same
bytes every time, saved by suffix; errors name the calling method (failed writes are tested with
the other formats in test_api)."""

from __future__ import annotations

import io
import math
import os
import pathlib
import re
import shutil
import subprocess
import sys
from collections.abc import Callable

import numpy as np
import numpy.typing as npt
import pytest
from PIL import Image

from lodra import Figure, StyleError, SvgText, Theme

DPI = 100
BLOCK = 6  # pixels a side: anti-aliasing differences average out, a lost marker does not


def curves(theme: Theme) -> Figure:
    """Dashed lines cut by the axis limits, a gradient area, markers and a legend."""
    fig = Figure(theme=theme.with_fill_style("gradient"))
    ax = fig.add_axes()
    xs = [i / 10 for i in range(100)]
    ax.line(xs, [1.5 * math.sin(x) for x in xs], label="sin", dash="dashed")
    ax.area(xs, [abs(math.cos(x)) + 0.2 for x in xs], label="level")
    ax.scatter(xs[::4], [math.cos(x) for x in xs[::4]], label="points", marker="diamond")
    ax.ylim(-1, 1)
    ax.title("Curves")
    return fig


def panels(theme: Theme) -> Figure:
    """A grid of bars, bubbles and a log axis on a dark theme."""
    fig = Figure(theme=theme, cols=2)
    fig.title("Panels")
    bars = fig.add_axes(0, 0, x="category")
    bars.grouped_bar(["North", "South", "East"], {"2023": [4, 7, 5], "2024": [6, 8, 4]})
    log = fig.add_axes(0, 1, y="log")
    log.bubbles([1, 2, 3, 4], [10, 300, 20, 5000], [1, 4, 2, 8], label="weight")
    log.hline(100)
    return fig


def heatmaps(theme: Theme) -> Figure:
    """A matrix drawn as one image beside one of uneven cells drawn as rectangles."""
    fig = Figure(theme=theme, cols=2)
    values = [[math.sin(r / 3) * math.cos(c / 4) for c in range(24)] for r in range(16)]
    fig.add_axes(0, 0).heatmap(values, colors="tide")
    fig.add_axes(0, 1, y="log").heatmap(values[:6], x=[1.5 ** c for c in range(25)],
                                        y=[2 ** r for r in range(7)])
    return fig


def labels(theme: Theme) -> Figure:
    """Text of every kind: a title, a legend, tick labels turned upright, and a Greek category
    that the sans-serif body face lacks, set in the serif face instead."""
    fig = Figure(theme=theme.with_body_font("geist"))
    ax = fig.add_axes(x="category")
    ax.bar(["Alpha", "Beta", "Δέλτα"], [3, 5, 2], label="Weekly visits")
    ax.xtick_labels(90)
    ax.title("Traffic by office")
    return fig


def pixels(png: bytes) -> npt.NDArray[np.float64]:
    image = np.asarray(Image.open(io.BytesIO(png)).convert("RGB"), dtype=np.float64)
    rows, cols = image.shape[0] // BLOCK * BLOCK, image.shape[1] // BLOCK * BLOCK
    blocks = image[:rows, :cols].reshape(rows // BLOCK, BLOCK, cols // BLOCK, BLOCK, 3)
    means: npt.NDArray[np.float64] = blocks.mean(axis=(1, 3))
    return means


def poppler(tool: str, *arguments: str, pdf: bytes) -> bytes:
    """What a poppler-utils tool writes when it reads `pdf` from its input."""
    path = shutil.which(tool)
    if path is None:
        pytest.skip(f"{tool} is missing (Debian's poppler-utils; scripts/setup.sh installs it)")
    return subprocess.run([path, *arguments], input=pdf, capture_output=True, check=True).stdout


def pdf_as_png(pdf: bytes) -> bytes:
    return poppler("pdftoppm", "-r", str(DPI), "-png", "-", pdf=pdf)


def pdf_text(pdf: bytes) -> str:
    return poppler("pdftotext", "-enc", "UTF-8", "-", "-", pdf=pdf).decode()


@pytest.mark.parametrize("chart, theme", [(curves, Theme.pigment()), (panels, Theme.midnight()),
                                          (heatmaps, Theme.graphite()), (labels, Theme.pigment())])
@pytest.mark.parametrize("text", ["outlines", "editable"])
def test_pdf_shows_what_the_png_shows(chart: Callable[[Theme], Figure], theme: Theme,
                                      text: str) -> None:
    fig = chart(theme)
    expected, drawn = pixels(fig.to_png(DPI)), pixels(pdf_as_png(fig.to_pdf(text)))
    assert drawn.shape == expected.shape
    # Measured: at most 18 levels apart in one block (glyph edges), 0.6 on average; one lost
    # marker moves its block by 57.
    difference = np.abs(drawn - expected).max(axis=2)
    assert difference.max() < 48 and difference.mean() < 2


def test_a_pdf_is_one_page_of_the_figure_size_and_the_same_bytes_every_time() -> None:
    fig = curves(Theme.graphite())
    pdf = fig.to_pdf()
    assert pdf.startswith(b"%PDF-") and b"/CreationDate" not in pdf
    assert re.findall(rb"/MediaBox \[ ([^\]]*) \]", pdf) == [b"0 0 432 288"]
    assert fig.to_pdf() == pdf and fig.clone().to_pdf() == pdf and curves(
        Theme.graphite()).to_pdf() == pdf


def test_saving_a_pdf(tmp_path: pathlib.Path) -> None:
    fig = panels(Theme.pigment())
    fig.save(tmp_path / "a.pdf")
    fig.save(str(tmp_path / "b.PDF"))
    fig.save_pdf(tmp_path / "c.pdf")
    assert {p.name: p.read_bytes() for p in tmp_path.iterdir()} == dict.fromkeys(
        ["a.pdf", "b.PDF", "c.pdf"], fig.to_pdf())


def test_pdf_errors_name_the_calling_method(tmp_path: pathlib.Path) -> None:
    narrow = Figure(0.3, 3.0)
    narrow.add_axes().line([0, 1], [0, 1])
    renders: list[tuple[Callable[[], object], str]] = [
        (narrow.to_pdf, "Figure.to_pdf()"),
        (lambda: narrow.save_pdf(tmp_path / "narrow.pdf"), "Figure.save_pdf()")]
    for render, context in renders:
        with pytest.raises(StyleError, match=rf"^{re.escape(context)}: the figure is 21 pt wide"):
            render()
    assert not any(tmp_path.iterdir())


def test_editable_pdf_text_is_the_figure_text() -> None:
    fig = labels(Theme.pigment())
    assert pdf_text(fig.to_pdf()).split() == []
    lines = pdf_text(fig.to_pdf(SvgText.EDITABLE)).splitlines()
    for line in ["Traffic by office", "Weekly visits", "Alpha", "Beta", "Δέλτα", "0", "5"]:
        assert line in lines


def test_editable_pdf_bytes_do_not_change_from_one_process_to_another() -> None:
    # Fonts made while rendering must not carry names or tags that differ between processes.
    program = ("import sys, test_pdf\n"
               "figure = test_pdf.labels(test_pdf.Theme.midnight())\n"
               "sys.stdout.buffer.write(figure.to_pdf('editable'))")
    here = pathlib.Path(__file__).parent
    environment = {**os.environ, "PYTHONPATH": os.pathsep.join(sys.path)}
    runs = [subprocess.run([sys.executable, "-c", program], cwd=here, env=environment,
                           capture_output=True, check=True).stdout for _ in range(2)]
    assert runs[0] == runs[1] == labels(Theme.midnight()).to_pdf("editable")


def test_saving_a_pdf_with_editable_text(tmp_path: pathlib.Path) -> None:
    fig = labels(Theme.graphite())
    fig.save(tmp_path / "a.pdf", text="editable")
    fig.save_pdf(tmp_path / "b.pdf", SvgText.EDITABLE)
    assert {p.name: p.read_bytes() for p in tmp_path.iterdir()} == dict.fromkeys(
        ["a.pdf", "b.pdf"], fig.to_pdf("editable"))


def test_an_unknown_pdf_text_mode_is_refused(tmp_path: pathlib.Path) -> None:
    fig = labels(Theme.pigment())
    hint = "a SvgText is one of 'outlines', 'editable'."
    renders: list[tuple[Callable[[], object], str]] = [
        (lambda: fig.to_pdf("embedded"), "Figure.to_pdf()"),
        (lambda: fig.save_pdf(tmp_path / "a.pdf", "embedded"), "Figure.save_pdf()"),
        (lambda: fig.save(tmp_path / "b.pdf", text="embedded"), "Figure.save_pdf()")]
    for render, context in renders:
        with pytest.raises(ValueError,
                           match=rf"^{re.escape(context)}: text is 'embedded'; {re.escape(hint)}$"):
            render()
    with pytest.raises(TypeError, match=r"^Figure.to_pdf\(\): text is "):
        fig.to_pdf(1)  # type: ignore[arg-type]
    assert not any(tmp_path.iterdir())
