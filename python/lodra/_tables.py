"""Data frames (pandas, polars) and pyarrow tables as a key column and named value columns."""

from __future__ import annotations

from typing import Any

from lodra._arguments import describe
from lodra._foreign import library_of


def split_table(table: Any, key: object, call: str) -> tuple[Any, list[tuple[str, Any]]]:
    """The key column of `table` and its other columns with their labels.

    `key` is the name of the key column, None for the index of a pandas frame, or the keys
    themselves (then every column is a value column)."""
    columns = list(table.column_names if library_of(table) == "pyarrow" else table.columns)
    if key is None:
        if library_of(table) != "pandas":
            raise TypeError(
                f"{call}: {describe(table)} has no index; pass the name of the column that "
                f"holds the categories first, e.g. {call[:-1]}'name', table).")
        keys = table.index
    elif isinstance(key, str):
        if key not in columns:
            listed = ", ".join(repr(str(c)) for c in columns)
            raise ValueError(f"{call}: {key!r} is not a column of the table; it has {listed}.")
        keys = _column(table, key)
        columns.remove(key)
    else:
        keys = key
    return keys, [(str(name), _column(table, name)) for name in columns]


def value_columns(table: Any, key: object) -> dict[str, Any]:
    """The columns of `table` by their labels, but the key column when `key` names one."""
    names = table.column_names if library_of(table) == "pyarrow" else table.columns
    return {str(name): _column(table, name) for name in names if name != key}


def _column(table: Any, name: Any) -> Any:
    return table.column(name) if library_of(table) == "pyarrow" else table[name]
