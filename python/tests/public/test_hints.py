"""Every hint that names a call is that call: each case makes the refusal, checks its hint,
then does what the hint says and expects it to work."""

from collections.abc import Callable

import pytest

from lodra import (
    Axes, Color, Figure, LegendStyle, LodraError, Scale, Series, Size, Theme, TickFormat)


def linear_axes() -> Axes:
    return Figure().add_axes()


def refused_then_followed(refuse: Callable[[], object], hint: str) -> None:
    with pytest.raises(LodraError) as caught:
        refuse()
    assert caught.value.hint == hint


def on_category_axes() -> None:
    ax = linear_axes()
    refused_then_followed(lambda: ax.bar(["a", "b"], [1, 2]),
                          "pass x=Scale.category() to Figure.add_axes().")
    Figure().add_axes(x=Scale.category()).bar(["a", "b"], [1, 2])


def on_numeric_axes() -> None:
    ax = Figure().add_axes(x=Scale.category())
    refused_then_followed(lambda: ax.line([1.0, 2.0], [1, 2]),
                          "pass x=Scale.linear() or x=Scale.log() to Figure.add_axes().")
    Figure().add_axes(x=Scale.linear()).line([1.0, 2.0], [1, 2])
    Figure().add_axes(x=Scale.log()).line([1.0, 2.0], [1, 2])


def histogram_on_linear_axes() -> None:
    ax = Figure().add_axes(x=Scale.log())
    refused_then_followed(lambda: ax.hist([1, 2, 3], bins=3),
                          "pass x=Scale.linear() to Figure.add_axes().")
    Figure().add_axes(x=Scale.linear()).hist([1, 2, 3], bins=3)


def y_scale() -> None:
    fig = Figure()
    refused_then_followed(lambda: fig.add_axes(y=Scale.category()),
                          "pass y=Scale.linear() or y=Scale.log().")
    fig.add_axes(y=Scale.linear())
    Figure().add_axes(y=Scale.log())


def axes_to_look_up() -> None:
    fig = Figure(cols=2)
    refused_then_followed(lambda: fig.axes_at(0, 1), "add one with add_axes(row=, col=) first.")
    fig.add_axes(row=0, col=1)
    fig.axes_at(0, 1)


def scales_of_looked_up_axes() -> None:
    fig = Figure()
    fig.add_axes(x=Scale.category(), y=Scale.log())
    refused_then_followed(lambda: fig.axes_at(0, 0), "pass the scales the axes was created with.")
    fig.axes_at(0, 0, x=Scale.category(), y=Scale.log())


def cell_indexes() -> None:
    fig = Figure(rows=2, cols=2)
    refused_then_followed(lambda: fig.add_axes(col=0), "pass row=, counting from 0.")
    refused_then_followed(lambda: fig.add_axes(row=0), "pass col=, counting from 0.")
    refused_then_followed(lambda: fig.add_axes(row=2, col=0), "rows and columns count from 0.")
    fig.add_axes(row=1, col=0)
    Figure(cols=3).add_axes(col=2)  # a single row needs no row=


def spans() -> None:
    fig = Figure(rows=2, cols=2)
    refused_then_followed(lambda: fig.add_axes(0, 0, col_span=0),
                          "use 1 for an axes in one column.")
    refused_then_followed(lambda: fig.add_axes(0, 0, row_span=0), "use 1 for an axes in one row.")
    fig.add_axes(0, 0, row_span=1, col_span=1)


def cell_count() -> None:
    fig = Figure(rows=2, cols=2)
    refused_then_followed(lambda: fig.cells(0), "pass a count from 1 to the number of cells.")
    assert len(fig.cells(4)) == 4


def legend_position() -> None:
    ax = linear_axes()
    refused_then_followed(lambda: ax.legend(LegendStyle.DIRECT, position="right"),
                          "drop position=, or use another legend style.")
    ax.legend(LegendStyle.DIRECT)
    ax.legend(LegendStyle.HEADER, position="right")


def labelled_ticks_and_format() -> None:
    ax = linear_axes()
    ax.xtick_format(TickFormat.fixed(1))
    refused_then_followed(
        lambda: ax.xticks([0, 1], ["lo", "hi"]),
        "set the tick format back to TickFormat.AUTO first, or pass only the positions.")
    ax.xticks([0, 1])
    ax.xtick_format(TickFormat.AUTO)
    ax.xticks([0, 1], ["lo", "hi"])


def stacks_with_mixed_signs() -> None:
    ax = Figure().add_axes()
    refused_then_followed(lambda: ax.stacked_area([0, 1], {"p": [1, -1]}),
                          "use stacked_bar for values with mixed signs.")
    Figure().add_axes(x=Scale.category()).stacked_bar(["a", "b"], [Series("p", [1, -1])])


def numeric_spans_and_error_bars() -> None:
    ax = Figure().add_axes(x=Scale.category())
    ax.bar(["a", "b"], [1, 2])
    refused_then_followed(lambda: ax.vspan(0, 1),
                          "vspan needs a numeric x axis; use vline on a category.")
    refused_then_followed(lambda: ax.x_error_bars([1], [0], [2]),
                          "x_error_bars needs a numeric x axis; use y_error_bars on a category.")
    ax.vline("a")
    ax.y_error_bars(["a"], [0], [2])


def theme_colors() -> None:
    refused_then_followed(lambda: Theme.pigment().with_background(Color.AUTO),
                          "use Color.hex(), Color.rgb() or a named color.")
    Theme.pigment().with_background(Color.hex("#ffffff")).with_background(
        Color.rgb(1, 2, 3)).with_background(Color.WHITE).with_background("white")


def sizes() -> None:
    refused_then_followed(lambda: Size.pt(0), "use Size.AUTO for the theme's size.")
    refused_then_followed(lambda: Size.times(0), "use Size.AUTO for the theme's size, or a "
                                                 "factor below 1 for a smaller one.")
    refused_then_followed(lambda: Size.times(11), "use Size.pt() for a size in points.")
    linear_axes().line([0, 1], [0, 1], width=Size.AUTO)
    linear_axes().line([0, 1], [0, 1], width=Size.times(0.5))
    linear_axes().line([0, 1], [0, 1], width=Size.pt(11))


@pytest.mark.parametrize("case", [
    on_category_axes, on_numeric_axes, histogram_on_linear_axes, y_scale, axes_to_look_up,
    scales_of_looked_up_axes, cell_indexes, spans, cell_count, legend_position,
    labelled_ticks_and_format, stacks_with_mixed_signs, numeric_spans_and_error_bars,
    theme_colors, sizes,
], ids=lambda case: case.__name__)
def test_hint_names_a_working_call(case: Callable[[], None]) -> None:
    case()


def test_empty_series_and_distributions_name_the_types_to_pass() -> None:
    ax = Figure().add_axes(x=Scale.category())
    with pytest.raises(LodraError, match="pass at least one Series"):
        Figure().add_axes().stacked_area([0, 1], [])
    with pytest.raises(LodraError, match="pass at least one Distribution"):
        ax.grouped_box(["a"], [])
