"""Numpy dates reach a figure as instants converted by the native side: the same float64
microseconds, bit for bit, as numpy's own cast to microseconds, with NaT as a gap."""

import math

import numpy as np
import pytest

import lodra
from lodra._dates import instants

NAT = np.iinfo(np.int64).min
# The first and last instant of the calendar (years 1 and 9999).
CALENDAR_ENDS = ["0001-01-01T00:00:00", "9999-12-31T23:59:59.999999"]
UNITS = ["W", "D", "h", "m", "s", "ms", "us", "ns", "ps", "fs", "as",
         "15m", "7D", "250ms", "10ns", "Y", "3M"]


def counts_for(unit):
    """Counts of the unit, with the calendar's ends as the unit holds them (a unit too fine
    to reach them gives counts that `in_calendar` drops)."""
    dtype = np.dtype(f"datetime64[{unit}]")
    ends = []
    for end in CALENDAR_ENDS:
        try:
            ends.append(int(np.datetime64(end).astype(dtype).astype(np.int64)))
        except OverflowError:
            pass
    return np.array([0, 1, -1, 123_457, -987_653, NAT, *ends], dtype=np.int64).view(dtype)


def in_calendar(dates):
    days = dates.astype("datetime64[us]").astype("datetime64[D]").astype(np.int64)
    low = np.datetime64("0001-01-01", "D").astype(np.int64)
    high = np.datetime64("10000-01-01", "D").astype(np.int64)
    return np.isnat(dates) | ((days >= low) & (days < high))


@pytest.mark.parametrize("unit", UNITS)
def test_instants_match_numpys_cast_bit_for_bit(unit):
    dates = counts_for(unit)
    dates = dates[in_calendar(dates)]
    expected = dates.astype("datetime64[us]").astype(np.int64).astype(np.float64)
    expected[np.isnat(dates)] = math.nan

    got = np.asarray(memoryview(instants(dates, "Axes.line", "x")))

    assert got.dtype == np.float64 and got.shape == expected.shape
    assert got.view(np.int64).tolist() == expected.view(np.int64).tolist()


def test_strided_and_pandas_dates_give_the_same_instants():
    dates = np.datetime64("1969-12-31T23:00", "ns") + np.arange(10) * np.timedelta64(7, "m")
    dates[3] = np.datetime64("NaT")
    whole = np.asarray(memoryview(instants(dates, "Axes.line", "x")))
    assert math.isnan(whole[3])

    every_other = np.asarray(memoryview(instants(dates[::2], "Axes.line", "x")))
    assert every_other.view(np.int64).tolist() == whole[::2].view(np.int64).tolist()

    pandas = pytest.importorskip("pandas")
    series = np.asarray(memoryview(instants(pandas.Series(dates), "Axes.line", "x")))
    assert series.view(np.int64).tolist() == whole.view(np.int64).tolist()


def test_converted_dates_draw_as_their_float_instants():
    dates = np.datetime64("2024-03-04T00:00", "s") + np.arange(50) * np.timedelta64(3601, "s")
    dates[20] = np.datetime64("NaT")
    y = np.sin(np.arange(50.0))

    def svg(x):
        figure = lodra.Figure()
        axes = figure.add_axes(x=lodra.Scale.time())
        axes.line(x, y)
        return figure.to_svg()

    as_list = [None if np.isnat(d) else d.astype("datetime64[us]").item() for d in dates]
    assert svg(dates) == svg(as_list)


def test_the_native_reader_refuses_what_is_not_a_vector_of_int64():
    from lodra import _lodra_plus

    for counts, divisor in [(np.zeros(3), 1), (np.zeros((2, 2), np.int64), 1),
                            (np.zeros(3, np.int64), 0)]:
        with pytest.raises((TypeError, ValueError)):
            _lodra_plus.date_instants(counts, 1.0, divisor)
