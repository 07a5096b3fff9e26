"""Grouped, compact and power tick formats: their values, their refusals, and the labels an axis
draws with them."""

import html
import pickle
import re
from collections.abc import Callable

import pytest
from helpers import wrong

import lodra
from lodra import Figure, Scale, StyleError, TickFormat, _lodra


@pytest.mark.parametrize("fmt, spec, shown", [
    (TickFormat.grouped(), (4, 0, "", ""), "TickFormat.grouped()"),
    (TickFormat.grouped(2), (5, 2, "", ""), "TickFormat.grouped(2)"),
    (TickFormat.compact(), (6, 0, "", ""), "TickFormat.compact()"),
    (TickFormat.powers(), (7, 0, "", ""), "TickFormat.powers()"),
    (TickFormat.powers(plain_when_short=True), (8, 0, "", ""),
     "TickFormat.powers(plain_when_short=True)"),
    (TickFormat.compact().affix("$"), (6, 0, "$", ""), "TickFormat.compact().affix('$', '')"),
    (TickFormat.grouped(1).affix(suffix=" kg"), (5, 1, "", " kg"),
     "TickFormat.grouped(1).affix('', ' kg')"),
])
def test_forms(fmt: TickFormat, spec: tuple[int, int, str, str], shown: str) -> None:
    assert fmt._spec() == spec
    assert repr(fmt) == shown
    assert eval(repr(fmt), vars(lodra)) == fmt


@pytest.mark.parametrize("make, error, message, parameter, hint", [
    (lambda: TickFormat.grouped(13), StyleError,
     "TickFormat.grouped(): decimals is 13; decimals must be between 0 and 12.", "decimals", None),
    (lambda: TickFormat.grouped(-1), StyleError,
     "TickFormat.grouped(): decimals is -1; decimals must be between 0 and 12.", "decimals", None),
    (lambda: TickFormat.grouped(wrong(1.5)), TypeError,
     "TickFormat.grouped(): decimals is a float; pass an integer", None, None),
    (lambda: TickFormat.compact().affix(), StyleError,
     "TickFormat.affix(): prefix and suffix are both empty; an affix needs text.", "prefix",
     "pass prefix= or suffix=, or use the format without affix()."),
    (lambda: TickFormat.affix("", ""), StyleError,
     "TickFormat.affix(): prefix and suffix are both empty; an affix needs text.", "prefix",
     "pass prefix= or suffix=, or use the format without affix()."),
    (lambda: TickFormat.powers(wrong("yes")), TypeError,
     "TickFormat.powers(): plain_when_short is a str; pass True or False.", None, None),
])
def test_refusals(make: Callable[[], object], error: type[Exception], message: str,
                  parameter: str | None, hint: str | None) -> None:
    with pytest.raises(error) as caught:
        make()
    assert str(caught.value).startswith(message)
    assert getattr(caught.value, "parameter", None) == parameter
    assert getattr(caught.value, "hint", None) == hint


@pytest.mark.parametrize("kind", range(4, 9))
def test_the_first_module_keeps_its_four_kinds(kind: int) -> None:
    with pytest.raises(ValueError, match="is not a tick format kind"):
        _lodra.check_tick_format((kind, 0, "", ""))
    fig = Figure()
    fig.add_axes()
    with pytest.raises(ValueError, match="is not a tick format kind"):
        fig._native.ytick_format(0, 0, (kind, 0, "", ""))


def drawn_labels(fig: Figure) -> list[str]:
    """The texts of an editable SVG, in drawing order."""
    svg = fig.to_svg("editable")
    return [html.unescape(text) for text in re.findall(r"<text[^>]*>([^<]*)</text>", svg)]


@pytest.mark.parametrize("fmt, expected", [
    (TickFormat.compact().affix("$"), ["$0", "$3M", "$6M", "$9M"]),
    (TickFormat.grouped().affix("$"), ["$0", "$3,000,000", "$6,000,000", "$9,000,000"]),
    (TickFormat.grouped(1), ["0.0", "3,000,000.0", "6,000,000.0", "9,000,000.0"]),
])
def test_an_axis_draws_its_labels_in_the_format(fmt: TickFormat, expected: list[str]) -> None:
    fig = Figure(width=3, height=4)
    ax = fig.add_axes()
    ax.line([0, 1, 2, 3], [0, 3e6, 6e6, 9e6])
    ax.yticks([0, 3e6, 6e6, 9e6])
    ax.ytick_format(fmt)
    labels = drawn_labels(fig)
    assert [label for label in labels if label in expected] == expected


def test_log_axes_write_powers_alike_on_both_sides() -> None:
    fig = Figure(width=5, height=4)
    ax = fig.add_axes(x=Scale.log(), y=Scale.log())
    ax.line([1, 1e6], [1, 1e6])
    ax.xticks([1, 100, 1e4, 1e6])
    ax.yticks([1, 100, 1e4, 1e6])
    ax.xtick_format(TickFormat.powers(plain_when_short=True))
    ax.ytick_format(TickFormat.powers(plain_when_short=True))
    labels = drawn_labels(fig)
    assert labels.count("10\u2074") == 2 and labels.count("10\u2076") == 2
    assert labels.count("100") == 2


def test_a_refused_format_leaves_the_figure_as_it_was() -> None:
    fig = Figure()
    ax = fig.add_axes(x="category")
    ax.bar(["a", "b"], [1, 2])
    before = fig.to_svg()
    with pytest.raises(lodra.UsageError):
        ax.xtick_format(TickFormat.compact())
    assert fig.to_svg() == before


def test_a_copied_figure_keeps_its_formats() -> None:
    fig = Figure(width=3, height=4)
    ax = fig.add_axes(x="category")
    ax.bar(["North America", "South America"], [2e6, 5e6])
    ax.ytick_format(TickFormat.compact().affix("$"))
    copy = pickle.loads(pickle.dumps(fig))
    assert "$5M" in drawn_labels(copy)
    assert copy.to_svg() == fig.to_svg()
