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
from fractions import Fraction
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

Duration: TypeAlias = "datetime.timedelta | numpy.timedelta64[Any]"
"""A length of time: a timedelta (pandas Timedelta too) or a numpy timedelta64."""

_EPOCH = datetime.datetime(1970, 1, 1)
_MICROSECOND = datetime.timedelta(microseconds=1)
# Years 1 to 9999, in days since the epoch: [0001-01-01, 10000-01-01).
_FIRST_DAY, _END_DAY = -719162, 2932897
_DAY_MICROS = 86_400_000_000
_NAT = -(2**63)
# Microseconds in one count of each numpy unit of fixed length, and counts in one microsecond
# of the finer ones; years and months are counted by their months.
_MICROS = {"W": 7 * _DAY_MICROS, "D": _DAY_MICROS, "h": 3_600_000_000,
           "m": 60_000_000, "s": 1_000_000, "ms": 1000, "us": 1}
_PER_MICRO = {"ns": 10**3, "ps": 10**6, "fs": 10**9, "as": 10**12}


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
    where a date is missing; refused when every date is missing."""
    if _dtype_kind(value) == "dates":
        return _numpy_instants(_datetime64_of(value, call, arg), call, arg)
    converted = _python_instants(_sequence(value), call, arg)
    if len(converted) > 0 and all(math.isnan(v) for v in converted):
        raise _no_date(call, arg)
    return converted


def instant(value: object, call: str, arg: str) -> float:
    """One date or time as microseconds."""
    if _missing(value):
        raise data_error(call, arg, f"{arg} is NaT.", "pass a date or time.")
    return _python_instants([value], call, arg)[0]


def micros_of(duration: object, call: str, arg: str) -> float:
    """A duration as microseconds."""
    if isinstance(duration, datetime.timedelta):
        return duration / _MICROSECOND
    numpy = sys.modules.get("numpy")
    if numpy is not None and isinstance(duration, numpy.timedelta64):
        return float(duration / numpy.timedelta64(1, "us"))
    raise TypeError(f"{call}: {arg} is {describe(duration)}; pass a datetime.timedelta or a "
                    "numpy.timedelta64.")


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
    """Microseconds from the counts of the array's own unit, in as few passes as the common
    case (no date missing, all within the calendar) allows."""
    numpy = sys.modules["numpy"]
    counts = dates.view("int64")
    if counts.size == 0:
        return numpy.zeros(0)
    missing = None
    lowest = counts.min()
    if lowest == _NAT:
        missing = counts == _NAT
        if missing.all():
            raise _no_date(call, arg)
        lowest = counts[~missing].min()
    unit, per = numpy.datetime_data(dates.dtype)
    first, end = _calendar_counts(unit, per)
    too_low = first is not None and lowest < first
    if too_low or (end is not None and counts.max() >= end):
        outside = numpy.zeros(counts.shape, dtype=bool)
        if first is not None:
            outside |= counts < first
        if end is not None:
            outside |= counts >= end
        if missing is not None:
            outside &= ~missing
        at = int(numpy.argmax(outside))
        raise _outside(call, f"{arg}[{at}]", dates[at])
    micros = _microseconds(numpy, dates, counts, unit, per)
    if missing is not None:
        micros[missing] = math.nan
    return micros


def _calendar_counts(unit: str, per: int) -> tuple[int | None, int | None]:
    """Years 1 to 9999 as counts of `per` `unit`s since the epoch, [first, end); an end beyond
    what the counts can hold is None."""
    if unit in ("Y", "M"):
        months = (12 if unit == "Y" else 1) * per
        first, end = Fraction((1 - 1970) * 12, months), Fraction((10000 - 1970) * 12, months)
    else:
        step = _step_micros(unit, per)
        first, end = _FIRST_DAY * _DAY_MICROS / step, _END_DAY * _DAY_MICROS / step
    return (_count_or_none(math.ceil(first)), _count_or_none(math.ceil(end)))


def _count_or_none(count: int) -> int | None:
    return count if -(2**63) < count < 2**63 else None


def _step_micros(unit: str, per: int) -> Fraction:
    """The length of one count in microseconds."""
    if unit in _MICROS:
        return Fraction(_MICROS[unit] * per)
    return Fraction(per, _PER_MICRO[unit])


def _microseconds(numpy: Any, dates: Any, counts: Any, unit: str, per: int) -> Any:
    """Float64 microseconds of the counts (missing ones left as any value)."""
    if unit == "us" and per == 1:
        return counts.astype("float64")
    if unit in _MICROS:
        return numpy.multiply(counts, float(_MICROS[unit] * per))
    if unit in _PER_MICRO and per == 1:
        return numpy.floor_divide(counts, _PER_MICRO[unit]).astype("float64")
    return dates.astype("datetime64[us]").view("int64").astype("float64")


def _no_date(call: str, arg: str) -> DataError:
    return data_error(call, arg, f"{arg} holds no date, only missing ones (NaT or None).",
                      "pass at least one date.")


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
