"""Data from pandas, polars and pyarrow, which lodra takes without depending on them; each
test skips when its library is not installed."""

import datetime
import math
import subprocess
import sys

import pytest
from helpers import floats, same

from lodra import Figure, Scale
from lodra._data import names, numbers, x_values

CALL = "Axes.line()"


PANDAS_NUMBERS = [
    ("Series([1.5, None])", [1.5, math.nan]),
    ("Series([1, 2], dtype='int8')", [1.0, 2.0]),
    ("Series([1, None, 3], dtype='Int64')", [1.0, math.nan, 3.0]),
    ("Series([0.5, None], dtype='Float64')", [0.5, math.nan]),
    ("Series([True, None], dtype='boolean')", [1.0, math.nan]),
    ("Index([3.0, 4.0])", [3.0, 4.0]),
    ("Series([], dtype='float64')", []),
]


@pytest.mark.parametrize("expression, expected", PANDAS_NUMBERS)
def test_pandas_numbers(expression: str, expected: list[float]) -> None:
    pd = pytest.importorskip("pandas")
    assert same(floats(numbers(eval(expression, {"Series": pd.Series, "Index": pd.Index}),
                               CALL, "y")), expected)


def test_pandas_names_and_refusals() -> None:
    pd = pytest.importorskip("pandas")
    assert names(pd.Series(["b", "a", "b"], dtype="category"), CALL, "x") == ["b", "a", "b"]
    assert names(pd.Series(["a", "b"], dtype="string"), CALL, "x") == ["a", "b"]
    assert x_values(pd.Index(["p", "q"]), CALL, "x") == ["p", "q"]
    with pytest.raises(TypeError, match=r"^Axes.line\(\): y\[0\] holds dates or times"):
        numbers(pd.Series(pd.to_datetime(["2024-01-01"])), CALL, "y")
    with pytest.raises(TypeError, match=r"^Axes.line\(\): x\[0\] holds dates or times"):
        x_values(pd.date_range("2024-01-01", periods=3, tz="UTC"), CALL, "x")
    with pytest.raises(TypeError, match=r"^Axes.line\(\): y is a pandas.DataFrame; pass one "
                                        r"of its columns\.$"):
        numbers(pd.DataFrame({"a": [1]}), CALL, "y")


def test_polars_columns() -> None:
    pl = pytest.importorskip("polars")
    assert same(floats(numbers(pl.Series([1, None, 3]), CALL, "y")), [1.0, math.nan, 3.0])
    assert same(floats(numbers(pl.Series([0.5, None]), CALL, "y")), [0.5, math.nan])
    assert names(pl.Series(["a", "b"]), CALL, "x") == ["a", "b"]
    assert names(pl.Series(["a", "b"], dtype=pl.Categorical), CALL, "x") == ["a", "b"]
    with pytest.raises(TypeError, match="holds dates or times"):
        x_values(pl.Series("d", [datetime.date(2024, 1, 1)]), CALL, "x")


def test_pyarrow_arrays() -> None:
    pa = pytest.importorskip("pyarrow")
    assert same(floats(numbers(pa.array([1, None, 3]), CALL, "y")), [1.0, math.nan, 3.0])
    assert same(floats(numbers(pa.chunked_array([[1.5], [None]]), CALL, "y")),
                [1.5, math.nan])
    assert names(pa.array(["a", "b"]), CALL, "x") == ["a", "b"]


def test_frames_give_series_and_categories() -> None:
    pd = pytest.importorskip("pandas")
    frame = pd.DataFrame({"region": ["n", "s"], "2023": [1.0, 2.0], "2024": [3, 4]})
    ax = Figure().add_axes(x=Scale.category())
    ax.grouped_bar("region", frame)
    ax.stacked_bar(frame.set_index("region"))
    long = pd.DataFrame({"site": ["a", "b", "a", "b", "a"], "before": [1.0, 2, 3, 4, 5],
                         "after": [2.0, 3, 4, 5, 6]})
    ax.grouped_box("site", long)
    with pytest.raises(ValueError, match=r"'town' is not a column of the table; it has "
                                         r"'region', '2023', '2024'\."):
        ax.grouped_bar("town", frame)
    Figure().add_axes().stacked_area(pd.DataFrame({"a": [1.0, 2.0]}, index=[0.0, 1.0]))


def test_polars_frames_need_a_category_column() -> None:
    pl = pytest.importorskip("polars")
    frame = pl.DataFrame({"region": ["n", "s"], "sales": [1.0, 2.0]})
    ax = Figure().add_axes(x="category")
    ax.grouped_bar("region", frame)
    with pytest.raises(TypeError, match=r"a polars.DataFrame has no index; pass the name of "
                                        r"the column that holds the categories first"):
        ax.grouped_bar(frame)


def test_optional_libraries_are_not_imported_by_lodra() -> None:
    script = ("import sys, numpy, lodra\n"
              "ax = lodra.Figure().add_axes()\n"
              "ax.line(numpy.arange(3.0), [1, 2, 3])\n"
              "lodra.Figure().to_svg()\n"
              "print(sorted({'pandas', 'polars', 'pyarrow'} & set(sys.modules)))\n")
    result = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True,
                            check=True)
    assert result.stdout.strip() == "[]"
