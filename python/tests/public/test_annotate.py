"""Annotations: a line of text at a data position, its offset and alignment, its arrow and
backdrop, what every writer draws, and the refusals."""

import datetime
import math
import pickle
import re
from typing import Any

import pytest

from lodra import DataError, Figure, Scale, StyleError, UsageError

from helpers import wrong

_TEXT = re.compile(r'<text [^>]*x="([-\d.]+)" y="([-\d.]+)"[^>]*>launch</text>')


def _figure(**axes: Any) -> tuple[Figure, Any]:
    fig = Figure()
    ax = fig.add_axes(**axes)
    return fig, ax


def _text_at(fig: Figure) -> tuple[float, float]:
    found = _TEXT.findall(fig.to_svg(text="editable"))
    assert len(found) == 1
    return float(found[0][0]), float(found[0][1])


def _annotated(**keywords: Any) -> Figure:
    fig, ax = _figure()
    ax.line([0, 10], [0, 10])
    ax.annotate("launch", 5, 5, **keywords)
    return fig


def test_offsets_move_the_text_right_and_up_in_points() -> None:
    x, y = _text_at(_annotated())
    assert _text_at(_annotated(dx=12.5)) == pytest.approx((x + 12.5, y), abs=2e-3)
    assert _text_at(_annotated(dy=20)) == pytest.approx((x, y - 20), abs=2e-3)
    # Left puts the text's start where centre put its middle; right puts its end there.
    left_x = _text_at(_annotated(align="left"))[0]
    right_x = _text_at(_annotated(align="right"))[0]
    assert left_x - x == pytest.approx(x - right_x, abs=2e-3) and left_x > x > right_x
    top_y = _text_at(_annotated(align="top"))[1]
    bottom_y = _text_at(_annotated(align="bottom"))[1]
    assert top_y - y == pytest.approx(y - bottom_y, abs=2e-3) and top_y > y > bottom_y


def test_positions_take_dates_on_a_time_axis_and_names_on_a_category_axis() -> None:
    days = [datetime.date(2024, 1, 1) + datetime.timedelta(days=d) for d in range(60)]
    fig, ax = _figure()
    ax.line(days, [math.sin(d / 9) for d in range(60)])
    ax.annotate("launch", datetime.date(2024, 1, 15), 1.0, dy=-15, arrow=True)
    assert _text_at(fig)
    with pytest.raises(DataError, match="x is a number but the axis is a time axis"):
        ax.annotate("launch", 3.0, 1.0)

    fig, ax = _figure(x="category")
    ax.bar(["ant", "bee"], [3, 4])
    ax.annotate("launch", "bee", 4, dy=10)
    assert _text_at(fig)


def test_every_writer_draws_annotations_and_a_figure_replays_them() -> None:
    bare, ax = _figure()
    ax.line([0, 10], [0, 10])
    fig = _annotated(dx=-20, dy=20, arrow=True)
    assert fig.to_png() != bare.to_png()
    assert fig.to_pdf() != bare.to_pdf()
    assert fig.to_svg().count("<path") > bare.to_svg().count("<path")
    assert pickle.loads(pickle.dumps(fig)).to_svg() == fig.to_svg()


def test_a_note_whose_point_is_outside_the_limits_is_not_drawn() -> None:
    bare, ax = _figure()
    ax.line([0, 10], [0, 10])
    ax.xlim(0, 4)
    fig = _annotated()
    fig.axes_at(0, 0).xlim(0, 4)
    assert fig.to_svg() == bare.to_svg()


def test_a_note_larger_than_the_plot_fails_the_render_with_a_hint() -> None:
    fig = Figure(width=2, height=2)
    ax = fig.add_axes()
    ax.line([0, 1], [0, 1])
    ax.annotate("a note that no plot two inches wide could hold on one line", 0.5, 0.5)
    for render in (fig.to_svg, fig.to_png, fig.to_pdf):
        with pytest.raises(StyleError, match=r"the annotation \"a note .* pt wide") as raised:
            render()
        assert raised.value.hint == "shorten the annotation or widen the figure."


@pytest.mark.parametrize("scale, call, error, parameter", [
    ({}, ("", 1, 1), DataError, "text"),
    ({}, ("launch\nday", 1, 1), DataError, "text"),
    ({}, ("launch", math.nan, 1), DataError, "x"),
    ({}, ("launch", 1, math.inf), DataError, "y"),
    ({}, ("launch", 1, 1, {"dx": math.nan}), DataError, "dx"),
    ({}, ("launch", 1, 1, {"dy": 1e6}), DataError, "dy"),
    ({}, ("launch", 1, 1, {"align": "middle"}), StyleError, "align"),
    ({}, ("launch", 1, 1, {"arrow": True}), UsageError, "arrow"),
    ({}, ("launch", "bee", 1), DataError, "x"),
    ({"y": Scale.log()}, ("launch", 1, 0), DataError, "y"),
    ({"x": "category"}, ("launch", "cat", 1), DataError, "x"),
    ({"x": "category"}, ("launch", 1.0, 1), DataError, "x"),
])
def test_refusals_name_the_parameter_give_a_hint_and_change_nothing(
        scale: dict[str, Any], call: tuple[Any, ...], error: type[Exception],
        parameter: str) -> None:
    fig, ax = _figure(**scale)
    if "x" in scale:
        ax.bar(["ant", "bee"], [3, 4])
    else:
        ax.line([1, 2], [1, 2])
    before = fig.to_svg()
    *arguments, keywords = call if isinstance(call[-1], dict) else (*call, {})
    with pytest.raises(error, match=r"^Axes\.annotate\(\): ") as raised:
        ax.annotate(*arguments, **keywords)
    assert getattr(raised.value, "parameter") == parameter
    assert getattr(raised.value, "hint")
    assert fig.to_svg() == before


@pytest.mark.parametrize("keywords", [{"align": 3}, {"arrow": 1}, {"backdrop": "yes"},
                                      {"dx": "10"}])
def test_arguments_of_the_wrong_type_are_type_errors(keywords: dict[str, Any]) -> None:
    with pytest.raises(TypeError, match=r"^Axes\.annotate\(\): "):
        _figure()[1].annotate("launch", 1, 1, **{k: wrong(v) for k, v in keywords.items()})
