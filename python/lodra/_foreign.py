"""Columns from pandas, polars and pyarrow as numpy arrays (numbers) or lists (everything
else). Each library is imported only when the caller has passed one of its objects, which
means it is already loaded."""

from __future__ import annotations

import sys
from typing import Any

FOREIGN_ROOTS = frozenset({"pandas", "polars", "pyarrow"})


def library_of(value: object) -> str:
    """The top-level package that defines the type of `value`."""
    return type(value).__module__.partition(".")[0]


def is_table(value: object) -> bool:
    """Whether `value` is a pandas or polars DataFrame or a pyarrow Table."""
    name = type(value).__name__
    return library_of(value) in FOREIGN_ROOTS and name in ("DataFrame", "Table")


def is_partitioned(value: object) -> bool:
    """Whether `value` is a Dask collection, a Polars lazy frame or a DuckDB relation: data
    that is reduced where it lives instead of being read into memory."""
    library, name = library_of(value), type(value).__name__
    return library == "dask" or (library, name) in (("polars", "LazyFrame"),
                                                     ("duckdb", "DuckDBPyRelation"))


def column(value: Any) -> Any:
    """A one-dimensional column of a foreign library as a float64 numpy array when it holds
    numbers (missing values become NaN), as a list of Python objects otherwise; None when
    `value` is not such a column."""
    library = library_of(value)
    if library == "pandas" and hasattr(value, "dtype"):
        return _pandas(value)
    if library == "polars" and type(value).__name__ == "Series":
        return _polars(value)
    if library == "pyarrow" and hasattr(value, "to_pylist") and hasattr(value, "type"):
        return _pyarrow(value)
    return None


def _pandas(values: Any) -> Any:
    numpy = sys.modules["numpy"]
    dtype = values.dtype
    if not sys.modules["pandas"].api.types.is_numeric_dtype(dtype):
        return values.tolist()
    if isinstance(dtype, numpy.dtype) and dtype.kind == "f":
        return values.to_numpy()
    return values.to_numpy(dtype=numpy.float64, na_value=numpy.nan)


def _polars(values: Any) -> Any:
    polars = sys.modules["polars"]
    if values.dtype.is_numeric() or values.dtype == polars.Boolean:
        return values.cast(polars.Float64).fill_null(float("nan")).to_numpy()
    return values.to_list()


def _pyarrow(values: Any) -> Any:
    pyarrow = sys.modules["pyarrow"]
    kind, types = values.type, pyarrow.types
    if types.is_integer(kind) or types.is_floating(kind) or types.is_boolean(kind):
        floats = values.cast(pyarrow.float64()).fill_null(float("nan"))
        return sys.modules["numpy"].asarray(floats)
    return values.to_pylist()
