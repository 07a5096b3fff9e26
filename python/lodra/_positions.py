"""Positions along an axis as the native module takes them: instants (float64 microseconds)
on a time axis, numbers or names on the others. Dates on an axis that is not a time axis, or
numbers on one that is, are refused: one axis holds one kind of value."""

from __future__ import annotations

from collections.abc import Callable
from typing import Any

from lodra._arguments import number
from lodra._data import numbers
from lodra._dates import holds_dates, instant, instants, is_date
from lodra._errors import DataError, data_error

_DATE_KINDS = "numpy datetime64, datetime, date, or pandas, polars or pyarrow dates"


def along(time: bool, value: Any, call: str, arg: str,
          convert: Callable[[Any, str, str], Any] = numbers) -> Any:
    """`value` as positions along an axis that is a time axis when `time`."""
    dates = holds_dates(value)
    if not time:
        if dates:
            raise _dates_on_numbers(call, arg, "holds dates")
        return convert(value, call, arg)
    if not dates:
        if _empty(value):
            return convert(value, call, arg)
        raise _numbers_on_time(call, arg, "holds numbers")
    return instants(value, call, arg)


def along_one(time: bool, value: Any, call: str, arg: str) -> float:
    """One position along an axis that is a time axis when `time`."""
    if time:
        if not is_date(value):
            raise _numbers_on_time(call, arg, "is a number")
        return instant(value, call, arg)
    if is_date(value):
        raise _dates_on_numbers(call, arg, "is a date")
    return number(value, call, arg)


def _dates_on_numbers(call: str, arg: str, what: str) -> DataError:
    return data_error(call, arg, f"{arg} {what} but the axis is not a time axis.",
                      "pass numbers, or make it a time axis: Scale.time(), or leave the x "
                      "scale out of add_axes and let the first mark bring dates.")


def _numbers_on_time(call: str, arg: str, what: str) -> DataError:
    return data_error(call, arg, f"{arg} {what} but the axis is a time axis.",
                      f"pass dates ({_DATE_KINDS}).")


def _empty(value: Any) -> bool:
    return hasattr(value, "__len__") and len(value) == 0
