import inspect

import numpy as np
import pytest

import lodra
import lodra._lodra as native
import lodra._lodra_plus as plus
from lodra import DataError

LINEAR, LOG2, CATEGORY = (0, 10.0), (1, 2.0), (2, 10.0)
AUTO_COLOR = (0, 0, 1.0)


def test_the_second_module_shares_the_first_ones_library_and_classes():
    assert plus.__name__ == "lodra._lodra_plus" and plus.__file__ == native.__file__
    assert lodra._lodra_plus is plus
    assert plus.__doc__.startswith("Native extension module behind the `lodra` Python package")
    fig = native.Figure(None, None, native.Theme.pigment(), 1, 1, 0, 0, 0)
    fig.add_axes(1, 0, 1, 0, 1, 1, *LINEAR, *LINEAR)
    # A figure built through the first module is read by the second, and rendering sees
    # nothing of it.
    before = fig.to_svg(0)
    assert plus.axes_summary(fig) == [((0, 0, 1, 1), LINEAR, LINEAR, 0)]
    assert fig.to_svg(0) == before


def test_axes_summary_lists_cells_scales_and_marks_in_figure_order():
    fig = native.Figure(None, None, native.Theme.pigment(), 2, 3, 0, 0, 0)
    fig.add_axes(1, 1, 1, 0, 1, 3, *LOG2, *LINEAR)
    fig.add_axes(1, 0, 1, 2, 1, 1, *CATEGORY, *LOG2)
    fig.add_axes(1, 0, 1, 0, 1, 2, *LINEAR, *LINEAR)
    x = np.array([1.0, 2.0])
    fig.line(1, 0, x, x, "", AUTO_COLOR, 0, (0, 0.0))
    fig.scatter(1, 0, x, x, "", AUTO_COLOR, 0, (0, 0.0))
    fig.bar(0, 2, ["a"], np.array([1.0]), "", AUTO_COLOR)
    with pytest.raises(DataError):
        fig.bar(0, 2, ["a", "a"], x, "", AUTO_COLOR)  # refused: adds nothing
    copy = fig.clone()
    copy.hline(0, 0, 1.0, "", AUTO_COLOR, 0, (0, 0.0))
    assert plus.axes_summary(fig) == [
        ((0, 0, 1, 2), LINEAR, LINEAR, 0),
        ((0, 2, 1, 1), CATEGORY, LOG2, 1),
        ((1, 0, 1, 3), LOG2, LINEAR, 2),
    ]
    assert [axes[3] for axes in plus.axes_summary(copy)] == [1, 1, 2]


@pytest.mark.parametrize("call, exception, message", [
    (lambda: plus.axes_summary(native.Theme.pigment()), TypeError,
     "axes_summary() argument 'figure' must be Figure, not Theme"),
    (lambda: plus.axes_summary(), TypeError,
     "axes_summary() missing required argument 'figure' (pos 1)"),
    (lambda: plus.to_pdf(b"%PDF", 0), TypeError,
     "to_pdf() argument 'figure' must be Figure, not bytes"),
    (lambda: plus.pdf_for_file(), TypeError,
     "pdf_for_file() missing required argument 'figure' (pos 1)"),
])
def test_functions_refuse_what_is_not_a_figure(call, exception, message):
    with pytest.raises(exception) as raised:
        call()
    assert str(raised.value) == message


def test_functions_describe_themselves():
    assert str(inspect.signature(plus.axes_summary)) == "(figure)"
    assert plus.axes_summary.__doc__.startswith("The axes of `figure` in order")
    assert str(inspect.signature(plus.pdf_for_file)) == "(figure, text)"
    assert plus.to_pdf.__doc__ == (
        "Renders `figure` as a one-page PDF, with text as `text` (an `SvgText` value).")
    assert str(inspect.signature(plus.xtick_format)) == "(figure, row, col, format)"
    assert str(inspect.signature(plus.xtick_labels)) == "(figure, row, col, fit, angle)"
    assert str(inspect.signature(plus.minor_ticks)) == "(figure, row, col, x, y)"
    assert str(inspect.signature(plus.grouped_bar)) == (
        "(figure, row, col, categories, series, errors)")
    assert str(inspect.signature(plus.map_colors)) == (
        "(values, palette, log, low, high, center)")
    assert [name for name in vars(plus) if not name.startswith("__")] == [
        "add_axes", "annotate", "axes_at", "axes_summary", "check_color_scale",
        "check_tick_format", "date_instants", "density_counts", "grouped_bar", "heatmap",
        "hist_counts", "map_colors", "minor_ticks", "pdf_for_file", "period_bars",
        "scatter_look", "stacked_bar",
        "time_scale", "to_pdf", "xlim", "xtick_format", "xtick_labels", "ylim", "ytick_format"]


TIME = (3, 10.0)


def test_time_axes_come_from_the_second_module_only():
    fig = native.Figure(None, None, native.Theme.pigment(), 1, 1, 0, 0, 0)
    with pytest.raises(ValueError, match="3 is not a scale kind"):
        fig.add_axes(0, 0, 0, 0, 1, 1, *TIME, *LINEAR)
    assert plus.add_axes(fig, 0, 0, 0, 0, 1, 1, *TIME, *LINEAR) == (0, 0)
    assert plus.axes_summary(fig) == [((0, 0, 1, 1), TIME, LINEAR, 0)]
    assert plus.axes_at(fig, 0, 0, 0, 0, -1, 10.0, *LINEAR) == (0, 0)
    with pytest.raises(lodra.UsageError, match=r"x is Scale.linear\(\); the axes at row 0, "
                                                r"col 0 has x Scale.time\(\)"):
        plus.axes_at(fig, 0, 0, 0, 0, *LINEAR, *LINEAR)
    fig.line(0, 0, np.array([0.0, 86400e6]), np.array([1.0, 2.0]), "", AUTO_COLOR, 0, (0, 0.0))
    assert fig.to_svg(0).startswith("<svg")


def test_an_axis_becomes_time_only_while_its_group_holds_no_marks():
    fig = native.Figure(None, None, native.Theme.pigment(), 1, 2, 3, 0, 0)
    for col in (0, 1):
        fig.add_axes(1, 0, 1, col, 1, 1, *LINEAR, *LINEAR)
    plus.time_scale(fig, 0, 0, 0, True)
    assert [axes[1] for axes in plus.axes_summary(fig)] == [TIME, TIME]
    plus.time_scale(fig, 0, 1, 0, False)
    fig.line(0, 1, np.array([1.0, 2.0]), np.array([1.0, 2.0]), "", AUTO_COLOR, 0, (0, 0.0))
    with pytest.raises(lodra.UsageError) as refused:
        plus.time_scale(fig, 0, 0, 0, True)
    assert str(refused.value) == (
        "Scale.time(): the axes at row 0, col 1 holds marks on Scale.linear() along x; its "
        "scale cannot become Scale.time().")
    assert [axes[1] for axes in plus.axes_summary(fig)] == [LINEAR, LINEAR]
