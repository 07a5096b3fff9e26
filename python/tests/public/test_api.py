"""Figure and Axes: every method draws what the same native call draws, placement, clones,
files and notebook reprs."""

import os
import pathlib
from collections.abc import Callable
from typing import Any

import numpy as np
import pytest
from helpers import wrong

from lodra import (
    Axes, Color, Distribution, Figure, Series, Size, StyleError, Theme, TickFormat, UsageError,
    _lodra)

AUTO = (0, 0, 1.0)
TEAL = (2, 0x2E8B8BFF, 1.0)
AUTO_SIZE = (0, 0.0)
LINEAR, CATEGORY = (0, 10.0), (2, 10.0)
NAMES = ["a", "b", "c"]


def f64(*values: float) -> Any:
    return np.array(values, dtype=np.float64)


SAMPLES = [f64(1, 2, 3, 4, 9), f64(2, 3, 3, 5), f64(0, 1, 1, 2, 6)]

# (what, x scale, the public call on Axes, the same drawing as native calls on row 0, col 0)
CASES = [
    ("line", LINEAR,
     lambda ax: ax.line([0, 1, 2], [1, 3, 2], label="a", color="teal", dash="dashed", width=2),
     lambda f: f.line(0, 0, f64(0, 1, 2), f64(1, 3, 2), "a", TEAL, 1, (2, 2.0))),
    ("area", LINEAR, lambda ax: ax.area(range(3), [1, 3, 2], width=Size.times(2)),
     lambda f: f.area(0, 0, f64(0, 1, 2), f64(1, 3, 2), "", AUTO, 0, (1, 2.0))),
    ("step", LINEAR, lambda ax: ax.step([0, 1, 2], [1, 3, 2], position="pre", dash="dotted"),
     lambda f: f.step(0, 0, f64(0, 1, 2), f64(1, 3, 2), 1, "", AUTO, 2, AUTO_SIZE)),
    ("scatter", LINEAR, lambda ax: ax.scatter([0, 1], [1, 2], marker="square", size=5),
     lambda f: f.scatter(0, 0, f64(0, 1), f64(1, 2), "", AUTO, 1, (2, 5.0))),
    ("stem", CATEGORY, lambda ax: ax.stem(NAMES, [1, -1, 2], color=Color.palette(2)),
     lambda f: f.stem(0, 0, NAMES, f64(1, -1, 2), "", (1, 2, 1.0), 0, AUTO_SIZE)),
    ("bubbles", LINEAR, lambda ax: ax.bubbles([0, 1], [1, 2], [3, 4], marker="diamond"),
     lambda f: f.bubbles(0, 0, f64(0, 1), f64(1, 2), f64(3, 4), "", AUTO, 3)),
    ("bar", CATEGORY, lambda ax: ax.bar(NAMES, [3, 1, 2], label="n"),
     lambda f: f.bar(0, 0, NAMES, f64(3, 1, 2), "n", AUTO)),
    ("grouped_bar", CATEGORY, lambda ax: ax.grouped_bar(NAMES, {"p": [1, 2, 3], "q": [3, 2, 1]}),
     lambda f: f.grouped_bar(0, 0, NAMES, [("p", f64(1, 2, 3), AUTO), ("q", f64(3, 2, 1), AUTO)])),
    ("stacked_bar", CATEGORY,
     lambda ax: ax.stacked_bar(NAMES, [Series("p", [1, 2, 3], "teal"), Series("q", [1, 1, 1])]),
     lambda f: f.stacked_bar(0, 0, NAMES, [("p", f64(1, 2, 3), TEAL), ("q", f64(1, 1, 1), AUTO)])),
    ("stacked_area", LINEAR, lambda ax: ax.stacked_area([0, 1, 2], {"p": [1, 2, 3]}),
     lambda f: f.stacked_area(0, 0, f64(0, 1, 2), [("p", f64(1, 2, 3), AUTO)])),
    ("box", CATEGORY, lambda ax: ax.box(dict(zip(NAMES, SAMPLES)), label="s"),
     lambda f: f.box_plot(0, 0, NAMES, SAMPLES, "s", AUTO)),
    ("violin", CATEGORY, lambda ax: ax.violin(NAMES, SAMPLES, color="teal"),
     lambda f: f.violin(0, 0, NAMES, SAMPLES, "", TEAL)),
    ("grouped_box", CATEGORY,
     lambda ax: ax.grouped_box(NAMES, [Distribution("d", SAMPLES), Distribution("e", SAMPLES)]),
     lambda f: f.grouped_box_plot(0, 0, NAMES, [("d", SAMPLES, AUTO), ("e", SAMPLES, AUTO)])),
    ("grouped_violin", CATEGORY, lambda ax: ax.grouped_violin(NAMES, {"d": SAMPLES}),
     lambda f: f.grouped_violin(0, 0, NAMES, [("d", SAMPLES, AUTO)])),
    ("hist", LINEAR, lambda ax: ax.hist(SAMPLES[0], bins=4, label="h"),
     lambda f: f.hist(0, 0, SAMPLES[0], 4, "h", AUTO)),
    ("band", LINEAR, lambda ax: ax.band([0, 1], [0, 1], [2, 3]),
     lambda f: f.band(0, 0, f64(0, 1), f64(0, 1), f64(2, 3), "", AUTO)),
    ("y_error_bars", CATEGORY, lambda ax: ax.y_error_bars(NAMES, [1, 2, 3], [2, 4, 5], caps=False),
     lambda f: f.y_error_bars(0, 0, NAMES, f64(1, 2, 3), f64(2, 4, 5), "", AUTO, AUTO_SIZE,
                              False)),
    ("x_error_bars", LINEAR, lambda ax: ax.x_error_bars([1, 2], [0, 1], [2, 4], width=1.5),
     lambda f: f.x_error_bars(0, 0, f64(1, 2), f64(0, 1), f64(2, 4), "", AUTO, (2, 1.5), True)),
    ("rules on categories", CATEGORY,
     lambda ax: (ax.bar(NAMES, [1, 2, 3]), ax.hline(1.5, dash="dashed"), ax.vline("b")),
     lambda f: (f.bar(0, 0, NAMES, f64(1, 2, 3), "", AUTO),
                f.hline(0, 0, 1.5, "", AUTO, 1, AUTO_SIZE),
                f.vline(0, 0, "b", "", AUTO, 0, AUTO_SIZE))),
    ("rules and spans on numbers", LINEAR,
     lambda ax: (ax.line([0, 4], [0, 2]), ax.vline(1, width=3), ax.hspan(0.5, 1, color="teal"),
                 ax.vspan(2, 3, label="late")),
     lambda f: (f.line(0, 0, f64(0, 4), f64(0, 2), "", AUTO, 0, AUTO_SIZE),
                f.vline(0, 0, 1.0, "", AUTO, 0, (2, 3.0)), f.hspan(0, 0, 0.5, 1.0, "", TEAL),
                f.vspan(0, 0, 2.0, 3.0, "late", AUTO))),
    ("texts, limits and ticks", LINEAR,
     lambda ax: (ax.line([0, 10], [0, 1], label="l"), ax.title("T"), ax.subtitle("S"),
                 ax.xlabel("X"), ax.ylabel("Y"), ax.xlim(0, 12), ax.ylim(-1, 2),
                 ax.xticks([0, 5, 10], ["zero", "five", "ten"]), ax.yticks([0, 1]),
                 ax.ytick_format(TickFormat.percent(0)), ax.legend("chips", "bottom")),
     lambda f: (f.line(0, 0, f64(0, 10), f64(0, 1), "l", AUTO, 0, AUTO_SIZE), f.title(0, 0, "T"),
                f.subtitle(0, 0, "S"), f.xlabel(0, 0, "X"), f.ylabel(0, 0, "Y"),
                f.xlim(0, 0, 0.0, 12.0), f.ylim(0, 0, -1.0, 2.0),
                f.xticks_labeled(0, 0, f64(0, 5, 10), ["zero", "five", "ten"]),
                f.yticks(0, 0, f64(0, 1)), f.ytick_format(0, 0, (2, 0, "", "")),
                f.legend_at(0, 0, 2, 3))),
]


@pytest.mark.parametrize("what, x_scale, public, native", CASES, ids=[c[0] for c in CASES])
def test_every_method_draws_what_the_native_call_draws(
        what: str, x_scale: tuple[int, float], public: Callable[[Axes], object],
        native: Callable[[_lodra.Figure], object]) -> None:
    fig = Figure()
    public(fig.add_axes(x="category" if x_scale == CATEGORY else "linear"))
    direct = _lodra.Figure(None, None, _lodra.Theme.pigment(), 1, 1, 0, 0, 0)
    direct.add_axes(1, 0, 1, 0, 1, 1, *x_scale, *LINEAR)
    native(direct)
    assert fig.to_svg() == direct.to_svg(0)


def test_placing_axes_and_a_refused_placement_uses_nothing() -> None:
    fig = Figure(rows=2, cols=2)
    with pytest.raises(UsageError) as caught:
        fig.add_axes(row=5, col=0)
    assert caught.value.parameter == "row"
    assert fig.add_axes(1, 0, col_span=2).cell == (1, 0)
    assert fig.add_axes(0, 1).cell == (0, 1)
    assert fig.axes_at(1, 0).cell == (1, 0)
    assert fig.cells(3) == [(0, 0), (0, 1), (1, 0)]
    assert fig.grid == (2, 2)
    row = Figure(cols=2)
    assert row.add_axes(col=1).cell == (0, 1) and row.axes_at(col=1).cell == (0, 1)


def test_figure_options_and_clone() -> None:
    fig = Figure(8, 3, theme="midnight", share_y="all", legend="per_panel", cols=2)
    fig.title("Title")
    fig.add_axes(col=0).line([0, 1], [0, 1])
    copy = fig.clone()
    copy.axes_at(0, 0).line([0, 1], [1, 0])
    assert copy.to_svg() != fig.to_svg() and fig.clone().to_svg() == fig.to_svg()
    options = Figure(rows=2, cols=2, share_x="row", share_y="col", legend="per_panel",
                     theme=Theme.graphite())
    direct = _lodra.Figure(None, None, _lodra.Theme.graphite(), 2, 2, 1, 2, 1)
    for row, col in options.cells(4):
        options.add_axes(row, col).line([0, row + 1], [0, col + 1], label=f"{row}{col}")
        direct.add_axes(1, row, 1, col, 1, 1, *LINEAR, *LINEAR)
        direct.line(row, col, f64(0, row + 1), f64(0, col + 1), f"{row}{col}", AUTO, 0,
                    AUTO_SIZE)
    assert options.to_svg() == direct.to_svg(0)
    with pytest.raises(StyleError, match=r"^Figure\(\): width is 0"):
        Figure(0)
    with pytest.raises(ValueError, match=r"^Figure\(\): theme is 'dark'"):
        Figure(theme="dark")


def test_save_by_suffix(tmp_path: pathlib.Path) -> None:
    fig = Figure()
    fig.add_axes().line([0, 1], [0, 1])
    fig.save(tmp_path / "a.svg")
    fig.save(str(tmp_path / "b.PNG"), dpi=50)
    fig.save_svg(tmp_path / "c.svg", text="editable")
    assert (tmp_path / "a.svg").read_text(encoding="utf-8") == fig.to_svg()
    assert (tmp_path / "b.PNG").read_bytes() == fig.to_png(50)
    assert (tmp_path / "c.svg").read_text(encoding="utf-8") == fig.to_svg("editable")
    assert sorted(os.listdir(tmp_path)) == ["a.svg", "b.PNG", "c.svg"]


def test_failed_saves_write_nothing(tmp_path: pathlib.Path) -> None:
    fig = Figure()
    fig.add_axes().line([0, 1], [0, 1])
    (tmp_path / "kept.png").write_bytes(b"old")
    with pytest.raises(ValueError, match=r"^Figure\.save\(\): path .*'\.jpg'"):
        fig.save(tmp_path / "chart.jpg")
    with pytest.raises(StyleError, match=r"^Figure\.save_png\(\): dpi 5 is out of range"):
        fig.save_png(tmp_path / "kept.png", dpi=5)
    missing = tmp_path / "no such folder" / "chart.svg"
    with pytest.raises(FileNotFoundError) as caught:
        fig.save(missing)
    assert caught.value.filename == str(missing) and "Figure.save_svg()" in str(caught.value)
    (tmp_path / "folder.svg").mkdir()
    with pytest.raises(IsADirectoryError):
        fig.save_svg(tmp_path / "folder.svg")
    assert sorted(p.name for p in tmp_path.iterdir()) == ["folder.svg", "kept.png"]
    assert (tmp_path / "kept.png").read_bytes() == b"old"


def test_notebook_reprs() -> None:
    fig = Figure()
    fig.add_axes(x="category").bar(["a"], [1])
    assert fig._repr_mimebundle_() == {"image/svg+xml": fig.to_svg()}
    assert fig._repr_svg_() == fig.to_svg() and fig._repr_png_() is None
    fig.notebook_format = "png"
    assert fig._repr_mimebundle_() == {"image/png": fig.to_png()}
    assert fig._repr_png_() == fig.to_png() and fig._repr_svg_() is None


def test_a_notebook_holds_one_rendering() -> None:
    formatters = pytest.importorskip("IPython.core.formatters")
    fig = Figure()
    fig.add_axes().line([0, 1], [1, 0])
    data, _ = formatters.DisplayFormatter().format(fig)
    assert {"image/svg+xml", "image/png"} & set(data) == {"image/svg+xml"}


@pytest.mark.parametrize("call, error, message", [
    (lambda ax: ax.line([0, 1], [0, 1], color=wrong(3)), TypeError,
     "Axes.line(): color is an int; pass a Color or a color name."),
    (lambda ax: ax.line([0, 1], [0, 1], dash="wavy"), ValueError, "Axes.line(): dash is 'wavy'"),
    (lambda ax: ax.scatter([0, 1], [0, 1], size=wrong("big")), TypeError,
     "Axes.scatter(): size is a str; pass a Size or a number of points."),
    (lambda ax: ax.hist([1, 2], bins=wrong(2.5)), TypeError, "Axes.hist(): bins is a float"),
    (lambda ax: ax.grouped_bar(["a"], wrong([("p", [1])])), TypeError,
     "Axes.grouped_bar(): series[0] is a tuple; pass Series(label, values)."),
    (lambda ax: ax.box(["a"]), TypeError, "Axes.box(): pass one group of samples"),
    (lambda ax: ax.stacked_bar({"p": [1]}), TypeError,
     "Axes.stacked_bar(): categories is missing; pass it before the series, or pass a data "
     "frame alone."),
    (lambda ax: ax.y_error_bars([0], [0], [1], caps=wrong(1)), TypeError,
     "Axes.y_error_bars(): caps is an int; pass True or False."),
    (lambda ax: ax.xtick_format(wrong("fixed")), TypeError,
     "Axes.xtick_format(): format is a str; pass a TickFormat."),
    (lambda ax: ax.line(np.zeros((2, 2)), [0, 1]), TypeError,
     "Axes.line(): x is a 2-dimensional array; pass one value per point."),
    # A lone surrogate is refused alike in every text, names included.
    (lambda ax: ax.title("a\ud800"), ValueError,
     "Axes.title(): text holds the lone surrogate U+D800 at index 1; text must be valid "
     "Unicode."),
    (lambda ax: ax.line([0, 1], [0, 1], label="\udfff"), ValueError,
     "Axes.line(): label holds the lone surrogate U+DFFF at index 0;"),
    (lambda ax: ax.xtick_format(TickFormat.fixed(1).affix(suffix=" \ud800")), ValueError,
     "TickFormat.affix(): suffix holds the lone surrogate U+D800 at index 1;"),
    (lambda ax: ax.bar(["a", "b\ud800"], [1, 2]), ValueError,
     "Axes.bar(): categories[1] holds the lone surrogate U+D800 at index 1;"),
    (lambda ax: ax.grouped_bar(["a"], {"\ud800": [1]}), ValueError,
     "Axes.grouped_bar(): series label holds the lone surrogate U+D800 at index 0;"),
    (lambda ax: ax.vline("\ud800"), ValueError,
     "Axes.vline(): x holds the lone surrogate U+D800 at index 0;"),
])
def test_refusals_name_the_call_and_argument_and_change_nothing(
        call: Callable[[Axes], object], error: type[Exception], message: str) -> None:
    fig = Figure()
    ax = fig.add_axes()
    before = fig.to_svg()
    with pytest.raises(error) as caught:
        call(ax)
    assert str(caught.value).startswith(message)
    assert fig.to_svg() == before


def test_engine_errors_reach_the_caller_unchanged() -> None:
    ax = Figure().add_axes()
    with pytest.raises(Exception) as caught:
        ax.line([0, 1, 2], [0, 1])
    assert type(caught.value).__module__ == "lodra._errors"
    assert str(caught.value).startswith("Axes.line(): ")
    assert "internal error" not in str(caught.value)
