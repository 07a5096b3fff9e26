"""Minor ticks: unlabelled ticks between the major ones, off unless asked for, drawn as the
theme says (short ticks, or faint grid lines where it draws grid lines)."""

import pickle
import re

import pytest
from helpers import wrong

from lodra import Figure, Scale, UsageError


def minor_strokes(fig: Figure, color: str) -> list[list[tuple[float, float]]]:
    """The subpaths of every path stroked in `color`, each as its points."""
    svg = fig.to_svg()
    paths = re.findall(rf'<path d="([^"]*)"[^>]*stroke="{color}"', svg)
    return [[(float(x), float(y)) for x, y in re.findall(r"(-?[\d.]+)[ ,](-?[\d.]+)", part)]
            for d in paths for part in re.split(r"(?=M)", d) if part]


def log_chart(theme: str = "pigment") -> Figure:
    fig = Figure(theme=theme, width=4, height=3)
    ax = fig.add_axes(x=Scale.log())
    ax.line([1, 10, 100, 1000], [1.0, 3.0, 2.0, 4.0])
    ax.xlim(1, 1000)
    return fig


def test_off_by_default_and_off_again_draws_the_same() -> None:
    fig = log_chart()
    before = fig.to_svg()
    assert minor_strokes(fig, "#B5AA9E") == []
    fig.axes_at(0, 0).minor_ticks()
    assert fig.to_svg() != before
    fig.axes_at(0, 0).minor_ticks(x=False, y=False)
    assert fig.to_svg() == before


def test_short_ticks_at_two_to_nine_times_each_power() -> None:
    fig = log_chart()
    fig.axes_at(0, 0).minor_ticks(y=False)
    ticks = minor_strokes(fig, "#B5AA9E")
    assert len(ticks) == 24  # 2..9, 20..90, 200..900
    xs = [points[0][0] for points in ticks]
    assert xs == sorted(xs)
    # Each hangs 3 points below the plot, at its value's place on the log axis.
    assert all(round(b[1] - a[1], 6) == 3 and a[0] == b[0] for a, b in ticks)
    left, right = xs[0], xs[7]  # 2 and 9: 0.954 of a decade apart
    decade = (right - left) / (0.9542425094 - 0.3010299957)
    assert xs[8] == pytest.approx(left + decade * (1.3010299957 - 0.3010299957), abs=0.02)


def test_graphite_draws_faint_grid_lines_across_y() -> None:
    fig = log_chart("graphite")
    fig.axes_at(0, 0).minor_ticks()
    lines = minor_strokes(fig, "#F5F5F5")
    assert lines and all(a[1] == b[1] and b[0] - a[0] > 100 for a, b in lines)
    assert len(minor_strokes(fig, "#AFAFAF")) == 24  # x has no grid lines: short ticks


def test_a_category_x_is_refused_and_changes_nothing() -> None:
    fig = Figure()
    ax = fig.add_axes(x="category")
    ax.bar(["a", "b"], [1.0, 2.0])
    before = fig.to_svg()
    with pytest.raises(UsageError, match=r"Axes.minor_ticks\(\): this is a category axis; "
                                         "minor ticks fall between the ticks") as refused:
        ax.minor_ticks()
    assert refused.value.parameter == "x"
    assert refused.value.hint == "pass x=False to put minor ticks on the y axis alone."
    assert fig.to_svg() == before
    ax.minor_ticks(x=False)
    assert fig.to_svg() != before


@pytest.mark.parametrize("value", [None, 1, "yes"])
def test_switches_must_be_bools(value: object) -> None:
    fig = log_chart()
    before = fig.to_svg()
    with pytest.raises(TypeError, match=r"Axes.minor_ticks\(\): y is .*; pass True or False."):
        fig.axes_at(0, 0).minor_ticks(y=wrong(value))
    assert fig.to_svg() == before


def test_minor_ticks_pickle_with_the_figure() -> None:
    fig = log_chart()
    fig.axes_at(0, 0).minor_ticks()
    assert pickle.loads(pickle.dumps(fig)).to_svg() == fig.to_svg()
