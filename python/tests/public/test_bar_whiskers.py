"""Whiskers of grouped and stacked bars stand at the centre of their own bars; every fault of
their arguments is refused with one clear error, leaving the figure as it was."""

import math
import re
from typing import Any

import pytest
from helpers import wrong

from lodra import Axes, DataError, Figure, LodraError, Series, Theme, UsageError

BAR_COLORS = ("#AA0000", "#00AA00", "#0000AA")
INK = "#123456"


def chart(y: str = "linear") -> tuple[Figure, Axes]:
    fig = Figure(width=6, height=4, theme=Theme.pigment().with_text_color(INK))
    ax = fig.add_axes(x="category", y=y)
    ax.legend("none")  # only the bars carry their colours
    return fig, ax


def rgb_series(values: list[list[int]]) -> list[Series]:
    return [Series(f"s{i}", v, color=c) for i, (v, c) in enumerate(zip(values, BAR_COLORS))]


def paths(svg: str, attribute: str, color: str) -> list[list[tuple[float, float]]]:
    """The points of every path drawn with `attribute` (fill or stroke) in `color`."""
    found = []
    for element in re.findall(r"<path [^>]*>", svg):
        if f'{attribute}="{color}"' not in element:
            continue
        data = re.search(r'd="([^"]*)"', element)
        assert data is not None
        numbers = [float(n) for n in re.findall(r"-?\d+(?:\.\d+)?", data.group(1))]
        found.append(list(zip(numbers[::2], numbers[1::2])))
    return found


def bar_centres(svg: str, color: str) -> list[float]:
    return [(min(x for x, _ in p) + max(x for x, _ in p)) / 2 for p in paths(svg, "fill", color)]


def whisker_xs(svg: str) -> list[float]:
    """The x of each vertical segment of the whisker strokes."""
    xs = []
    for points in paths(svg, "stroke", INK):
        for (x0, y0), (x1, y1) in zip(points[::2], points[1::2]):
            if x0 == x1 and y0 != y1:
                xs.append(x0)
    return xs


def test_each_grouped_whisker_stands_at_the_centre_of_its_own_bar() -> None:
    fig, ax = chart()
    values = [[4, 7, 5], [6, 8, 4], [3, 5, 6]]
    ax.grouped_bar(["north", "south", "east"], rgb_series(values),
                   errors={"s0": [0.5, 1, 0.5], "s2": [1, math.nan, 0.8]},
                   low={"s1": [5, 7, 3.5]}, high={"s1": [7, 9, 5]})
    svg = fig.to_svg()
    expected = sorted(bar_centres(svg, BAR_COLORS[0]) + bar_centres(svg, BAR_COLORS[1])
                      + [c for i, c in enumerate(bar_centres(svg, BAR_COLORS[2])) if i != 1])
    assert len(expected) == 8
    assert sorted(whisker_xs(svg)) == pytest.approx(expected, abs=0.01)


def test_stacked_whiskers_stand_at_the_centre_of_each_stack() -> None:
    fig, ax = chart()
    ax.stacked_bar(["a", "b"], rgb_series([[3, 2], [4, 5]]), errors={"s1": [1, 2]})
    svg = fig.to_svg()
    assert sorted(whisker_xs(svg)) == pytest.approx(bar_centres(svg, BAR_COLORS[1]), abs=0.01)


def test_whiskers_widen_the_y_axis_to_hold_them() -> None:
    plain, ax = chart()
    ax.grouped_bar(["a"], {"s": [4]})
    whiskered, ax = chart()
    ax.grouped_bar(["a"], {"s": [4]}, errors={"s": [40]})
    assert plain.to_svg() != whiskered.to_svg()
    assert "40" in re.findall(r"<text[^>]*>([^<]*)</text>", whiskered.to_svg("editable"))


def test_without_whiskers_the_bars_are_those_of_a_plain_call() -> None:
    plain, ax = chart()
    ax.grouped_bar(["a", "b"], {"s": [4, 2]})
    empty, ax = chart()
    ax.grouped_bar(["a", "b"], {"s": [4, 2]}, errors={})
    assert plain.to_svg() == empty.to_svg()


REFUSALS: list[tuple[str, dict[str, Any], type[Exception], str, str | None]] = [
    ("not a mapping", {"errors": [1, 1]}, TypeError,
     r"errors is a list; pass a mapping \{series label: one value per category\}", None),
    ("unknown series", {"errors": {"west": [1, 1]}}, ValueError,
     r"errors names 'west', which is not a series label; the series are \['s0', 's1'\]",
     None),
    ("errors and limits", {"errors": {"s0": [1, 1]}, "low": {"s0": [1, 1]},
                           "high": {"s0": [5, 5]}}, ValueError,
     r"series 's0' is in errors and in low or high", None),
    ("one limit", {"low": {"s0": [1, 1]}}, ValueError,
     r"series 's0' is in low but not in high; pass both limits", None),
    ("too few errors", {"errors": {"s1": [1]}}, DataError,
     r'errors\["s1"\] has 1 values; the series has 2', "errors"),
    ("negative error", {"errors": {"s0": [1, -2]}}, DataError,
     r'errors\["s0"\]\[1\] is -2; errors must be finite and at least 0', "errors"),
    ("limits that miss the value", {"low": {"s0": [1, 1]}, "high": {"s0": [2, 5]}}, DataError,
     r'high\["s0"\]\[0\] is 2, below the value 4', "high"),
]


@pytest.mark.parametrize(("name", "whiskers", "error", "message", "parameter"), REFUSALS,
                         ids=[r[0] for r in REFUSALS])
def test_faulty_whiskers_are_refused_and_change_nothing(
        name: str, whiskers: dict[str, Any], error: type[Exception], message: str,
        parameter: str | None) -> None:
    fig, ax = chart()
    ax.bar(["a", "b"], [1, 1])
    before = fig.to_svg()
    with pytest.raises(error, match=message) as caught:
        ax.grouped_bar(["a", "b"], {"s0": [4, 3], "s1": [2, 5]}, **wrong(whiskers))
    assert str(caught.value).startswith("Axes.grouped_bar(): ")
    if parameter is not None:
        assert isinstance(caught.value, LodraError)
        assert caught.value.parameter == parameter and caught.value.hint
    assert fig.to_svg() == before


def test_stacked_whiskers_need_a_linear_y_axis() -> None:
    fig, ax = chart("log")
    with pytest.raises(UsageError, match="whiskers on stacked bars need a linear y axis") as e:
        ax.stacked_bar(["a"], {"s": [4]}, errors={"s": [1]})
    assert e.value.hint == "use a linear y axis, or grouped_bar."
    ax.grouped_bar(["a"], {"s": [4]}, errors={"s": [1]})


def test_whiskered_figures_pickle_with_their_whiskers() -> None:
    import pickle

    fig, ax = chart()
    ax.grouped_bar(["a", "b"], {"s": [4, 2]}, low={"s": [3, 1]}, high={"s": [6, 2.5]})
    assert pickle.loads(pickle.dumps(fig)).to_svg() == fig.to_svg()


FRAME_MAKERS = {"pandas": "DataFrame", "polars": "DataFrame", "pyarrow": "table"}


@pytest.mark.parametrize("library", sorted(FRAME_MAKERS))
def test_whiskers_from_a_data_frame_draw_as_from_a_mapping(library: str) -> None:
    frame = getattr(pytest.importorskip(library), FRAME_MAKERS[library])
    regions = ["n", "s", "e"]
    values = {"2023": [4.0, 7.0, 5.0], "2024": [6.0, 8.0, 4.0]}
    # The categories' column of the whisker frame is left out, as it is of the series.
    errors = frame({"region": regions, "2024": [0.5, 0.8, 0.4]})
    low, high = frame({"2023": [3.0, 6.0, 4.0]}), frame({"2023": [5.0, 9.0, 5.5]})
    framed, mapped = Figure(), Figure()
    ax = framed.add_axes(x="category")
    ax.grouped_bar("region", frame({"region": regions, **values}), errors=errors)
    ax.stacked_bar("region", frame({"region": regions, **values}), low=low, high=high)
    ax = mapped.add_axes(x="category")
    ax.grouped_bar(regions, values, errors={"2024": [0.5, 0.8, 0.4]})
    ax.stacked_bar(regions, values, low={"2023": [3.0, 6.0, 4.0]},
                   high={"2023": [5.0, 9.0, 5.5]})
    assert framed.to_svg() == mapped.to_svg()


def test_a_whisker_frame_column_naming_no_series_is_refused() -> None:
    pd = pytest.importorskip("pandas")
    fig, ax = chart()
    before = fig.to_svg()
    with pytest.raises(ValueError, match=r"Axes.grouped_bar\(\): errors names 'region', which "
                                         r"is not a series label; the series are \['a'\]."):
        ax.grouped_bar(["n", "s"], {"a": [1.0, 2.0]},
                       errors=pd.DataFrame({"region": ["n", "s"], "a": [0.1, 0.2]}))
    assert fig.to_svg() == before
