"""Dates and times as the instants a time axis holds: float64 microseconds since 1970-01-01
00:00, read in the wall-clock time of the values' own zone (naive values as they are).

Dates come as numpy datetime64 of any unit, pandas Timestamps, DatetimeIndex and Series (with
or without a zone), polars Date and Datetime columns, pyarrow date and timestamp arrays, and
Python datetime and date objects, alone or in sequences. NaT and missing values become NaN,
which the axes draw as gaps."""

from __future__ import annotations

import datetime
import math
import sys
from array import array
from collections.abc import Sequence
from typing import TYPE_CHECKING, Any, TypeAlias

from lodra._arguments import describe
from lodra._errors import DataError, data_error
from lodra._data import ArrayLike
from lodra._foreign import library_of

if TYPE_CHECKING:
    import numpy

Moment: TypeAlias = "float | datetime.date | numpy.datetime64[Any]"
"""A position: a number, or a date or time on a time axis (numpy datetime64 works too)."""

Dates: TypeAlias = "Sequence[datetime.date | None] | ArrayLike"
"""Dates: a sequence of datetime or date values (None for a gap), a numpy datetime64 array, or
a pandas, polars or pyarrow date column."""

_EPOCH = datetime.datetime(1970, 1, 1)
_MICROSECOND = datetime.timedelta(microseconds=1)
# Years 1 to 9999, in days since the epoch: [0001-01-01, 10000-01-01).
_FIRST_DAY, _END_DAY = -719162, 2932897


def is_date(value: object) -> bool:
    """Whether `value` is one date or time: a datetime, date, numpy datetime64 or pandas
    Timestamp."""
    if isinstance(value, datetime.date):
        return True
    numpy = sys.modules.get("numpy")
    return numpy is not None and isinstance(value, numpy.datetime64)


def holds_dates(value: object) -> bool:
    """Whether `value` is a column or sequence of dates; decided by its type, or by its first
    element that is not missing."""
    kind = _dtype_kind(value)
    if kind is not None:
        return kind == "dates"
    items = _sequence(value)
    first = next((item for item in items if not _missing(item)), None)
    return first is not None and is_date(first)


def instants(value: Any, call: str, arg: str) -> Any:
    """The dates of `value` as float64 microseconds (a numpy array or an `array.array`), NaN
    where a date is missing."""
    if _dtype_kind(value) == "dates":
        return _numpy_instants(_datetime64_of(value, call, arg), call, arg)
    return _python_instants(_sequence(value), call, arg)


def instant(value: object, call: str, arg: str) -> float:
    """One date or time as microseconds."""
    if _missing(value):
        raise data_error(call, arg, f"{arg} is NaT.", "pass a date or time.")
    return _python_instants([value], call, arg)[0]


def _sequence(value: object) -> Sequence[Any]:
    """Lists and tuples as they are, pandas columns of Python objects as lists; nothing else."""
    if isinstance(value, (list, tuple)):
        return value
    column: Any = value
    if library_of(value) == "pandas" and hasattr(column, "dtype") and column.dtype == object:
        items: list[Any] = column.tolist()
        return items
    return ()


def _dtype_kind(value: object) -> str | None:
    """"dates" for a column whose type holds dates, "other" for any other typed column, None
    for values without a column type and pandas columns of Python objects."""
    library = library_of(value)
    if library == "numpy":
        dtype = getattr(value, "dtype", None)
        return None if dtype is None else ("dates" if dtype.kind == "M" else "other")
    if library == "pandas" and hasattr(value, "dtype"):
        if value.dtype == object:
            return None
        pandas = sys.modules["pandas"]
        return "dates" if pandas.api.types.is_datetime64_any_dtype(value.dtype) else "other"
    if library == "polars" and type(value).__name__ == "Series":
        return "dates" if _polars_calendar(value) else "other"
    if library == "pyarrow" and hasattr(value, "type"):
        types = sys.modules["pyarrow"].types
        return "dates" if types.is_timestamp(value.type) or types.is_date(value.type) else "other"
    return None


def _polars_calendar(values: Any) -> bool:
    polars = sys.modules["polars"]
    return values.dtype == polars.Date or isinstance(values.dtype, polars.Datetime)


def _datetime64_of(value: Any, call: str, arg: str) -> Any:
    """A one-dimensional datetime64 numpy array of the wall-clock times of a date column."""
    library = library_of(value)
    if library == "pandas":
        if getattr(value.dtype, "tz", None) is not None:
            value = value.dt.tz_localize(None) if hasattr(value, "dt") else value.tz_localize(None)
        return value.to_numpy()
    if library == "polars":
        polars = sys.modules["polars"]
        if isinstance(value.dtype, polars.Datetime) and value.dtype.time_zone is not None:
            value = value.dt.replace_time_zone(None)
        return value.to_numpy()
    if library == "pyarrow":
        return _datetime64_of(value.to_pandas(date_as_object=False), call, arg)
    if value.ndim != 1:
        raise TypeError(f"{call}: {arg} is a {value.ndim}-dimensional array; pass one value "
                        "per point.")
    return value


def _numpy_instants(dates: Any, call: str, arg: str) -> Any:
    numpy = sys.modules["numpy"]
    missing = numpy.isnat(dates)
    days = dates.astype("datetime64[D]").view("int64")
    outside = ~missing & ((days < _FIRST_DAY) | (days >= _END_DAY))
    if outside.any():
        at = int(numpy.argmax(outside))
        raise _outside(call, f"{arg}[{at}]", dates[at])
    micros = dates.astype("datetime64[us]").view("int64").astype("float64")
    micros[missing] = math.nan
    return micros


def _outside(call: str, name: str, shown: object) -> DataError:
    return data_error(call, name.partition("[")[0], f"{name} is {shown}; dates must lie in "
                      "years 1 to 9999.", "drop or correct the dates outside those years.")


def _python_instants(items: Sequence[Any], call: str, arg: str) -> array[float]:
    zones: set[object] = set()
    out = array("d")
    for i, item in enumerate(items):
        name = f"{arg}[{i}]"
        if _missing(item):
            out.append(math.nan)
        elif isinstance(item, datetime.datetime):
            zones.add(item.tzinfo)
            if len(zones) > 1:
                raise data_error(call, arg, f"{name} is in another time zone than the dates "
                                 "before it.", f"convert {arg} to one zone first.")
            out.append((item.replace(tzinfo=None) - _EPOCH) // _MICROSECOND)
        elif isinstance(item, datetime.date):
            out.append((datetime.datetime(item.year, item.month, item.day) - _EPOCH)
                       // _MICROSECOND)
        elif is_date(item):
            out.append(_datetime64_micros(item, call, name))
        else:
            raise TypeError(f"{call}: {name} is {describe(item)}; {arg} holds dates, so each "
                            "value must be a date or time, or None for a gap.")
    return out


def _datetime64_micros(item: Any, call: str, name: str) -> float:
    day = int(item.astype("datetime64[D]").astype("int64"))
    if not _FIRST_DAY <= day < _END_DAY:
        raise _outside(call, name, item)
    return float(item.astype("datetime64[us]").astype("int64"))


def _missing(item: object) -> bool:
    if item is None or type(item).__name__ in ("NaTType", "NAType"):
        return True
    if isinstance(item, float):
        return math.isnan(item)
    numpy = sys.modules.get("numpy")
    return numpy is not None and isinstance(item, numpy.datetime64) and bool(numpy.isnat(item))
