"""Data arguments as the native module takes them: numbers as float64 buffers, names as lists
of str. Each role (numbers, names, x values) has one function, so that every call reads its
data the same way and refuses it with a message naming the call and the argument."""

from __future__ import annotations

import datetime
import math
import sys
from array import array
from collections.abc import Mapping, Sequence, Set
from typing import TYPE_CHECKING, Any, Protocol, TypeAlias

from lodra._arguments import describe, valid_text
from lodra._foreign import column, is_table

if TYPE_CHECKING:
    from typing_extensions import Buffer


class ArrayLike(Protocol):
    """Anything numpy can read as an array: numpy arrays, pandas, polars and pyarrow columns."""

    def __array__(self) -> Any: ...


Numbers: TypeAlias = "Sequence[float | None] | ArrayLike | Buffer"
"""Numbers: a list, tuple, range, `array.array`, numpy array, or a pandas, polars or pyarrow
column. None (and missing values of those libraries) mark a missing value, as NaN does."""

Names: TypeAlias = "Sequence[str] | ArrayLike"
"""Names of categories: a list or tuple of str, a numpy array of str, or a text column."""

XValues: TypeAlias = "Numbers | Names"
"""Positions on the x axis: numbers, or names on a category axis."""

_FLOAT64 = frozenset({"d", "=d", "@d"})
_DATE_TYPES = (datetime.date, datetime.time, datetime.timedelta)


def numbers(value: Numbers, call: str, arg: str) -> Buffer:
    """`value` as a one-dimensional float64 buffer. A float64 array is passed on as it is,
    other numbers are converted once."""
    if _is_float64_vector(value):
        return value  # type: ignore[return-value]
    plain = _plain(value, call, arg, "pass a sequence of numbers")
    converted: Buffer = _numbers_of(plain, call, arg)
    return converted


def names(value: Names, call: str, arg: str) -> list[str]:
    """`value` as a list of str."""
    return _names_of(_plain(value, call, arg, "pass a list of str"), call, arg)


def x_values(value: XValues, call: str, arg: str) -> Buffer | list[str]:
    """`value` as names when it holds text, as numbers otherwise."""
    if _is_float64_vector(value):
        return value  # type: ignore[return-value]
    plain = _plain(value, call, arg, "pass a sequence of numbers or names")
    converted: Buffer | list[str] = (
        _names_of(plain, call, arg) if _holds_text(plain) else _numbers_of(plain, call, arg))
    return converted


def dates_refused(call: str, arg: str) -> TypeError:
    """The refusal of dates and times, which no axis takes yet."""
    return TypeError(
        f"{call}: {arg} holds dates or times; axes take numbers or names, so pass numbers "
        "(for example timestamps).")


def _is_float64_vector(value: Any) -> bool:
    """Whether `value` is a one-dimensional float64 numpy array or `array.array`, which the
    native module reads as it is: the common case, checked first and cheaply."""
    if type(value) is array:
        return value.typecode == "d"
    numpy = sys.modules.get("numpy")
    if numpy is None or type(value) is not numpy.ndarray:
        return False
    return value.ndim == 1 and _float64_layout(value)


def _float64_layout(values: Any) -> bool:
    """Whether a one-dimensional numpy array holds native float64 values at whole-value
    strides, which is what the native module reads."""
    dtype = values.dtype
    return bool(dtype.char == "d" and dtype.isnative and values.strides[0] % 8 == 0)


def _plain(value: object, call: str, arg: str, advice: str) -> Any:
    """`value` as a list, tuple, range, one-dimensional numpy array or buffer; columns of
    pandas, polars and pyarrow become numpy arrays or lists."""
    if isinstance(value, (list, tuple, range)):
        return value
    numpy = sys.modules.get("numpy")
    if numpy is not None and isinstance(value, numpy.ndarray):
        return _one_dimensional(value, value.ndim, call, arg)
    if is_table(value):
        raise TypeError(f"{call}: {arg} is {describe(value)}; pass one of its columns.")
    foreign = column(value)
    if foreign is not None:
        return foreign
    if isinstance(value, (str, bytes, bytearray, Mapping, Set)):
        raise TypeError(f"{call}: {arg} is {describe(value)}; {advice}.")
    try:
        view = memoryview(value)  # type: ignore[arg-type]
    except TypeError:
        raise TypeError(f"{call}: {arg} is {describe(value)}; {advice}.") from None
    return _one_dimensional(view, view.ndim, call, arg)


def _one_dimensional(value: Any, ndim: int, call: str, arg: str) -> Any:
    if ndim != 1:
        raise TypeError(f"{call}: {arg} is a {ndim}-dimensional array; pass one value per point.")
    return value


def _numbers_of(plain: Any, call: str, arg: str) -> Any:
    if isinstance(plain, memoryview):
        return plain if plain.format in _FLOAT64 else _python_numbers(plain.tolist(), call, arg)
    if isinstance(plain, (list, tuple, range)):
        return _python_numbers(plain, call, arg)
    return _numpy_numbers(plain, call, arg)


def _numpy_numbers(values: Any, call: str, arg: str) -> Any:
    dtype = values.dtype
    kind = dtype.kind
    if kind in "Mm":
        raise dates_refused(call, arg)
    if kind in "OUS":
        return _python_numbers(values.tolist(), call, arg)
    if kind not in "biuf":
        raise TypeError(f"{call}: {arg} is an array of {dtype}; pass real numbers.")
    if isinstance(values, sys.modules["numpy"].ma.MaskedArray):
        return values.astype("float64").filled(math.nan)
    if _float64_layout(values):
        return values
    return values.astype("float64")


def _python_numbers(items: Sequence[Any], call: str, arg: str) -> array[float]:
    try:
        return array("d", items)
    except TypeError:
        return array("d", (_python_number(item, call, f"{arg}[{i}]") for i, item in
                           enumerate(items)))


def _python_number(item: object, call: str, arg: str) -> float:
    if item is None or type(item).__name__ == "NAType":
        return math.nan
    if isinstance(item, _DATE_TYPES) or type(item).__name__ == "datetime64":
        raise dates_refused(call, arg)
    if isinstance(item, (str, bytes)) or not hasattr(item, "__float__"):
        raise TypeError(f"{call}: {arg} is {describe(item)}; pass numbers, or None for a gap.")
    return float(item)


def _holds_text(plain: Any) -> bool:
    if isinstance(plain, (list, tuple)):
        return len(plain) > 0 and isinstance(plain[0], str)
    kind = getattr(getattr(plain, "dtype", None), "kind", "")
    return kind in ("U", "S") or (kind == "O" and len(plain) > 0 and isinstance(plain[0], str))


def _names_of(plain: Any, call: str, arg: str) -> list[str]:
    items = plain if isinstance(plain, list) else _items(plain, call, arg)
    for i, item in enumerate(items):
        if not isinstance(item, str):
            raise TypeError(f"{call}: {arg}[{i}] is {describe(item)}; category names are str.")
        valid_text(item, call, f"{arg}[{i}]")
    return items


def _items(plain: Any, call: str, arg: str) -> list[Any]:
    if isinstance(plain, memoryview):
        raise TypeError(f"{call}: {arg} holds numbers; category names are str.")
    return plain.tolist() if hasattr(plain, "tolist") else list(plain)
