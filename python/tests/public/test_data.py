"""Data from the Python ecosystem: every kind of input for numbers, names and x values, the
refusals of what no axis takes, and no copy of a float64 array on its way to the engine."""

import array
import datetime
import math
import tracemalloc
from typing import Any

import numpy as np
import pytest
from helpers import floats, same

from lodra import Figure
from lodra._data import names, numbers, x_values

CALL, ARG = "Axes.line()", "y"


strided = np.arange(10, dtype=np.float64)[::3]
reversed_view = np.arange(4, dtype=np.float64)[::-1]
masked = np.ma.masked_array([1.0, 2.0, 3.0], mask=[False, True, False])


@pytest.mark.parametrize("value, expected", [
    ([1, 2.5, None], [1.0, 2.5, math.nan]),
    ((1, 2), [1.0, 2.0]),
    (range(3), [0.0, 1.0, 2.0]),
    (array.array("d", [1.5, 2.5]), [1.5, 2.5]),
    (array.array("i", [1, 2]), [1.0, 2.0]),
    (memoryview(array.array("d", [0.0, 1.0, 2.0, 3.0]))[::2], [0.0, 2.0]),
    (np.array([1.0, 2.0]), [1.0, 2.0]),
    (np.array([1, 2], dtype=np.int16), [1.0, 2.0]),
    (np.array([0.5, 1.5], dtype=np.float32), [0.5, 1.5]),
    (np.array([1.0, 2.0], dtype=">f8"), [1.0, 2.0]),
    (np.array([True, False]), [1.0, 0.0]),
    (np.array([1, None, 3.5], dtype=object), [1.0, math.nan, 3.5]),
    (strided, [0.0, 3.0, 6.0, 9.0]),
    (reversed_view, [3.0, 2.0, 1.0, 0.0]),
    (masked, [1.0, math.nan, 3.0]),
    (np.array([], dtype=np.float64), []),
    ([], []),
])
def test_numbers_from_python_and_numpy(value: Any, expected: list[float]) -> None:
    assert same(floats(numbers(value, CALL, ARG)), expected)


@pytest.mark.parametrize("value, error, message", [
    (np.zeros((2, 3)), TypeError, "Axes.line(): y is a 2-dimensional array; pass one value "
     "per point."),
    ("1, 2, 3", TypeError, "Axes.line(): y is a str; pass a sequence of numbers."),
    ({1: 2}, TypeError, "Axes.line(): y is a dict; pass a sequence of numbers."),
    ({1.0, 2.0}, TypeError, "Axes.line(): y is a set; pass a sequence of numbers."),
    (42, TypeError, "Axes.line(): y is an int; pass a sequence of numbers."),
    ([1, "2"], TypeError, "Axes.line(): y[1] is a str; pass numbers, or None for a gap."),
    ([[1, 2], [3, 4]], TypeError, "Axes.line(): y[0] is a list; pass numbers"),
    (np.array([1 + 2j]), TypeError, "Axes.line(): y is an array of complex128; pass real "
     "numbers."),
    ([datetime.date(2024, 1, 1)], TypeError, "Axes.line(): y[0] holds dates or times"),
    (np.array(["2024-01-01"], dtype="datetime64[D]"), TypeError,
     "Axes.line(): y holds dates or times"),
])
def test_numbers_refusals_name_the_call_and_argument(value: Any, error: type[Exception],
                                                     message: str) -> None:
    with pytest.raises(error) as caught:
        numbers(value, CALL, ARG)
    assert str(caught.value).startswith(message)
    assert "internal error" not in str(caught.value)


@pytest.mark.parametrize("value, expected", [
    (["a", "b"], ["a", "b"]),
    (("a", "b"), ["a", "b"]),
    (np.array(["north", "south"]), ["north", "south"]),
    (np.array(["x", "y"], dtype=object), ["x", "y"]),
])
def test_names(value: Any, expected: list[str]) -> None:
    assert names(value, "Axes.bar()", "categories") == expected


@pytest.mark.parametrize("value, message", [
    ("ab", "Axes.bar(): categories is a str; pass a list of str."),
    ([2020, 2021], "Axes.bar(): categories[0] is an int; category names are str."),
    (["a", None], "Axes.bar(): categories[1] is None; category names are str."),
    (array.array("d", [1.0]), "Axes.bar(): categories holds numbers; category names are str."),
    (np.array([1.0]), "Axes.bar(): categories[0] is a float; category names are str."),
])
def test_names_refusals(value: Any, message: str) -> None:
    with pytest.raises(TypeError) as caught:
        names(value, "Axes.bar()", "categories")
    assert str(caught.value) == message


def test_x_values_are_names_when_they_hold_text() -> None:
    assert x_values(["a", "b"], CALL, "x") == ["a", "b"]
    assert x_values(np.array(["a"]), CALL, "x") == ["a"]
    assert same(floats(x_values([1, 2], CALL, "x")), [1.0, 2.0])
    assert same(floats(x_values([], CALL, "x")), [])
    with pytest.raises(TypeError, match="x holds dates or times"):
        x_values(np.array(["2024-01-01"], dtype="datetime64[D]"), CALL, "x")


def test_float64_arrays_are_handed_over_without_a_copy() -> None:
    values = np.linspace(0.0, 1.0, 1000)
    for value in (values, strided, array.array("d", [1.0, 2.0])):
        handed_over: object = numbers(value, CALL, ARG)
        assert handed_over is value


def test_adding_a_line_allocates_nothing_in_proportion_to_its_points() -> None:
    points = 1_000_000
    x = np.arange(points, dtype=np.float64)
    y = np.sin(x)[::1]
    ax = Figure().add_axes()
    tracemalloc.start()
    try:
        ax.line(x, y)
        _, float64_peak = tracemalloc.get_traced_memory()
        tracemalloc.reset_peak()
        ax.line(x.astype(np.int64), y)
        _, int64_peak = tracemalloc.get_traced_memory()
    finally:
        tracemalloc.stop()
    assert float64_peak < points  # well below one 8-byte copy of either array
    assert int64_peak >= 8 * points  # the one conversion an int64 array needs is seen

