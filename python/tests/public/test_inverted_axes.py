"""Limits given high to low run an axis from high to low, on every continuous axis; the native
module's own xlim still refuses them."""

import datetime
import html
import re

import pytest

from lodra import Figure, StyleError, _lodra


def drawn_texts(fig: Figure) -> list[str]:
    svg = fig.to_svg("editable")
    return [html.unescape(text) for text in re.findall(r"<text[^>]*>([^<]*)</text>", svg)]


def test_x_limits_high_to_low_put_the_high_end_on_the_left() -> None:
    fig = Figure(width=5, height=3)
    ax = fig.add_axes()
    ax.scatter([0, 10], [0, 1])
    ax.xlim(10, 0)
    assert drawn_texts(fig)[-3:] == ["10", "5", "0"]
    # The point at x = 0 is drawn at the right edge, the one at x = 10 at the left.
    (x0, _), (x10, _) = [(float(x), float(y)) for x, y in
                         re.findall(r'<use href="#m1" x="([-\d.]+)" y="([-\d.]+)"', fig.to_svg())]
    assert x0 > x10


def test_direct_labels_follow_the_ends_drawn_at_the_right() -> None:
    """On an x axis drawn high to low, a series ending at the plot's right is its low-x end,
    so its label sits there, right of every point of the plot."""
    fig = Figure(width=5, height=3)
    ax = fig.add_axes()
    ax.xlim(10, 0)
    ax.line([0, 5, 10], [1, 2, 3], label="line")
    ax.step([0, 5, 10], [3, 1, 2], label="step")
    ax.legend("direct")
    svg = fig.to_svg("editable")
    texts = re.findall(r'<text[^>]* x="([-\d.]+)"[^>]*>(line|step)<', svg)
    labels = {name: float(x) for x, name in texts}
    clips = re.findall(r'<clipPath[^>]*><rect x="([-\d.]+)" y="[-\d.]+" width="([\d.]+)"', svg)
    (plot_right,) = {float(x) + float(width) for x, width in clips}
    assert labels.keys() == {"line", "step"}
    assert min(labels.values()) > plot_right


def test_y_limits_high_to_low_and_a_time_axis_flip_too() -> None:
    fig = Figure(width=5, height=3)
    ax = fig.add_axes(y="log")
    ax.line([1, 2, 3], [1, 10, 100])
    ax.ylim(1000, 1)
    normal = Figure(width=5, height=3)
    normal_ax = normal.add_axes(y="log")
    normal_ax.line([1, 2, 3], [1, 10, 100])
    normal_ax.ylim(1, 1000)
    assert fig.to_svg() != normal.to_svg()
    dated = Figure(width=5, height=3)
    axes = dated.add_axes()
    axes.line([datetime.date(2024, 1, 1), datetime.date(2024, 12, 1)], [1.0, 2.0])
    axes.xlim(datetime.date(2025, 1, 1), datetime.date(2024, 1, 1))
    assert drawn_texts(dated)[-4:] == ["Jan 2025", "Sep", "May", "Jan 2024"]


def test_the_native_module_still_refuses_high_to_low() -> None:
    fig = _lodra.Figure(None, None, _lodra.Theme.pigment(), 1, 1, 0, 0, 0)
    fig.add_axes(1, 0, 1, 0, 1, 1, 0, 10.0, 0, 10.0)
    with pytest.raises(StyleError):
        fig.xlim(0, 0, 10.0, 0.0)


def test_equal_limits_are_refused_either_way() -> None:
    ax = Figure().add_axes()
    with pytest.raises(StyleError):
        ax.xlim(1, 1)
