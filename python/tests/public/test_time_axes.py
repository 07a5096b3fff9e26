"""Time axes: dates of every library read as the same instants, an x axis left to the data
becoming a time axis with its first dates, calendar ticks with concise labels, and the refusals
of dates and numbers mixed on one axis."""

import datetime
import html
import math
import pickle
import re
from collections.abc import Callable
from typing import Any

import numpy as np
import pytest
from helpers import floats, same, wrong

from lodra import DataError, Figure, Scale, UsageError
from lodra._positions import along

CALL = "Axes.line()"
DAY = 86_400e6
# 2024-03-04 00:00 and 12:00, as microseconds since the epoch.
MARCH4 = 19_786 * DAY
NOON = MARCH4 + DAY / 2


def drawn_texts(fig: Figure) -> list[str]:
    svg = fig.to_svg("editable")
    return [html.unescape(text) for text in re.findall(r"<text[^>]*>([^<]*)</text>", svg)]


def pandas() -> Any:
    return pytest.importorskip("pandas")


def polars() -> Any:
    return pytest.importorskip("polars")


def pyarrow() -> Any:
    return pytest.importorskip("pyarrow")


NEXT_DAY = MARCH4 + DAY

# Each input kind, holding 2024-03-04 00:00, a missing value and a later instant: 12:00 that
# day, or midnight of the next for kinds that hold dates only.
INPUTS: list[tuple[str, Callable[[], Any], float]] = [
    ("numpy days and NaT", lambda: np.array(["2024-03-04", "NaT", "2024-03-05"],
                                            dtype="datetime64[D]"), NEXT_DAY),
    ("numpy seconds", lambda: np.array(["2024-03-04T00", "NaT", "2024-03-04T12"],
                                       dtype="datetime64[s]"), NOON),
    ("numpy nanoseconds", lambda: np.array(["2024-03-04T00", "NaT", "2024-03-04T12"],
                                           dtype="datetime64[ns]"), NOON),
    ("Python datetimes and None", lambda: [datetime.datetime(2024, 3, 4), None,
                                           datetime.datetime(2024, 3, 4, 12)], NOON),
    ("Python dates", lambda: [datetime.date(2024, 3, 4), None, datetime.date(2024, 3, 5)],
     NEXT_DAY),
    ("aware datetimes, read in their zone", lambda: [
        datetime.datetime(2024, 3, 4, tzinfo=datetime.timezone(datetime.timedelta(hours=-5))),
        None,
        datetime.datetime(2024, 3, 4, 12,
                          tzinfo=datetime.timezone(datetime.timedelta(hours=-5)))], NOON),
    ("numpy datetime64 scalars", lambda: [np.datetime64("2024-03-04"), np.datetime64("NaT"),
                                          np.datetime64("2024-03-04T12:00")], NOON),
    ("pandas DatetimeIndex", lambda: pandas().DatetimeIndex(
        ["2024-03-04 00:00", None, "2024-03-04 12:00"]), NOON),
    ("pandas Series in Tokyo, drawn in Tokyo's wall-clock time", lambda: pandas().Series(
        pandas().to_datetime(["2024-03-04 00:00", None, "2024-03-04 12:00"])).dt.tz_localize(
            "Asia/Tokyo"), NOON),
    ("pandas Timestamps", lambda: [pandas().Timestamp("2024-03-04"), pandas().NaT,
                                   pandas().Timestamp("2024-03-04 12:00")], NOON),
    ("polars Date", lambda: polars().Series([datetime.date(2024, 3, 4), None,
                                             datetime.date(2024, 3, 5)]), NEXT_DAY),
    ("polars Datetime in Paris", lambda: polars().Series(
        [datetime.datetime(2024, 3, 4), None, datetime.datetime(2024, 3, 4, 12)]
    ).dt.replace_time_zone("Europe/Paris"), NOON),
    ("pyarrow timestamps", lambda: pyarrow().array(
        [datetime.datetime(2024, 3, 4), None, datetime.datetime(2024, 3, 4, 12)]), NOON),
    ("pyarrow dates", lambda: pyarrow().array([datetime.date(2024, 3, 4), None,
                                               datetime.date(2024, 3, 5)]), NEXT_DAY),
]


@pytest.mark.parametrize("kind, make, last", INPUTS, ids=[kind for kind, _, _ in INPUTS])
def test_every_input_kind_gives_the_same_instants(kind: str, make: Callable[[], Any],
                                                  last: float) -> None:
    assert same(floats(along(True, make(), CALL, "x")), [MARCH4, math.nan, last])


def test_wall_clock_time_keeps_the_hours_a_zone_skips_and_repeats() -> None:
    pd = pandas()
    # Berlin moves its clocks from 02:00 to 03:00 on 2024-03-31: the axis shows the clock.
    hours = pd.date_range("2024-03-31 00:00", periods=4, freq="h", tz="Europe/Berlin")
    read = floats(along(True, hours, CALL, "x"))
    start = read[0]
    assert [(v - start) / 3600e6 for v in read] == [0, 1, 3, 4]


@pytest.mark.parametrize("value, parameter, message", [
    (np.array(["10000-01-01"], dtype="datetime64[D]"), "x",
     "Axes.line(): x[0] is 10000-01-01; dates must lie in years 1 to 9999."),
    ([np.datetime64("2024-01-01"), np.datetime64("-0001-06-01")], "x",
     "Axes.line(): x[1] is -001-06-01; dates must lie in years 1 to 9999."),
    (np.array(["2024", "12000"], dtype="datetime64[Y]"), "x",
     "Axes.line(): x[1] is 12000; dates must lie in years 1 to 9999."),
    (np.array(["NaT", "NaT"], dtype="datetime64[s]"), "x",
     "Axes.line(): x holds no date, only missing ones (NaT or None)."),
    ([datetime.datetime(2024, 1, 1, tzinfo=datetime.timezone.utc),
      datetime.datetime(2024, 1, 2)], "x",
     "Axes.line(): x[1] is in another time zone than the dates before it."),
])
def test_dates_that_cannot_be_drawn_are_refused(value: Any, parameter: str,
                                                message: str) -> None:
    with pytest.raises(DataError) as refused:
        Figure().add_axes().line(value, [1.0] * len(value))
    assert str(refused.value) == message
    assert refused.value.parameter == parameter and refused.value.hint


def test_dates_mixed_with_numbers_in_one_list_are_refused() -> None:
    with pytest.raises(TypeError, match=r"^Axes.line\(\): x\[1\] is an int; x holds dates"):
        Figure().add_axes().line([datetime.date(2024, 1, 1), 5], [1.0, 2.0])


def test_dates_make_an_x_axis_left_to_the_data_a_time_axis() -> None:
    fig = Figure(width=6, height=3)
    ax = fig.add_axes()
    days = np.arange("2024-01-01", "2025-01-01", dtype="datetime64[D]")
    ax.line(days, np.arange(days.size, dtype=float))
    texts = drawn_texts(fig)
    # A year of days: every other month, the year once in the label line.
    assert texts[-7:] == ["Jan", "Mar", "May", "Jul", "Sep", "Nov", "2024"]
    assert fig.axes_at(0, 0, x="time").cell == (0, 0)
    with pytest.raises(DataError) as refused:
        ax.line([1.0, 2.0], [1.0, 2.0])
    assert str(refused.value) == "Axes.line(): x holds numbers but the axis is a time axis."
    assert refused.value.parameter == "x"


@pytest.mark.parametrize("add", [
    lambda fig: fig.add_axes(x="linear"),
    lambda fig: fig.add_axes(x=Scale.log()),
])
def test_dates_on_an_axis_given_another_scale_are_refused(add: Callable[[Figure], Any]) -> None:
    with pytest.raises(DataError) as refused:
        add(Figure()).line([datetime.date(2024, 1, 1), datetime.date(2024, 2, 1)], [1.0, 2.0])
    assert str(refused.value) == "Axes.line(): x holds dates but the axis is not a time axis."
    assert "Scale.time()" in (refused.value.hint or "")


def test_numbers_first_keep_the_axis_linear() -> None:
    ax = Figure().add_axes()
    ax.line([1.0, 2.0], [1.0, 2.0])
    with pytest.raises(DataError, match="x holds dates but the axis is not a time axis"):
        ax.scatter([datetime.date(2024, 1, 1)], [1.0])


def test_a_refused_first_mark_leaves_the_axis_to_the_next_one() -> None:
    fig = Figure()
    ax = fig.add_axes()
    with pytest.raises(TypeError):
        ax.line([datetime.date(2024, 1, 1)], wrong("not numbers"))
    ax.line([1.0, 2.0], [3.0, 4.0])  # still linear
    assert "hint" not in fig.to_svg()


def test_one_day_writes_its_date_once_in_the_label_line() -> None:
    fig = Figure(width=6, height=3)
    ax = fig.add_axes()
    hours = np.arange("2024-03-04T06", "2024-03-04T19", dtype="datetime64[h]")
    ax.step(hours, np.ones(hours.size))
    ax.xlabel("Time")
    texts = drawn_texts(fig)
    assert "Time (Mar 4 2024)" in texts
    assert "12:00" in texts and not any("2024" in t for t in texts if t != "Time (Mar 4 2024)")


def test_every_continuous_mark_and_setting_takes_dates() -> None:
    fig = Figure(width=7, height=4)
    ax = fig.add_axes(x=Scale.time())
    d = np.array(["2024-01-01", "2024-02-01", "2024-03-01"], dtype="datetime64[D]")
    y = np.array([1.0, 3.0, 2.0])
    ax.line(d, y)
    ax.area(d, y)
    ax.scatter(d, y)
    ax.step(d, y)
    ax.stem(d, y)
    ax.band(d, y - 0.5, y + 0.5)
    ax.bubbles(d, y, [1.0, 2.0, 3.0])
    ax.y_error_bars(d, y - 0.2, y + 0.2)
    ax.x_error_bars(y, d - np.timedelta64(3, "D"), d + np.timedelta64(3, "D"))
    ax.stacked_area(d, {"a": [1.0, 2.0, 1.0], "b": [2.0, 1.0, 2.0]})
    ax.vline(datetime.date(2024, 2, 14))
    ax.vspan(np.datetime64("2024-01-10"), np.datetime64("2024-01-20"))
    ax.xlim(datetime.date(2023, 12, 15), datetime.date(2024, 3, 15))
    ax.xticks([datetime.date(2024, 1, 1), datetime.date(2024, 2, 1), datetime.date(2024, 3, 1)])
    texts = drawn_texts(fig)
    assert {"Jan", "Feb", "Mar", "2024"} <= set(texts)


def test_time_on_y() -> None:
    fig = Figure()
    ax = fig.add_axes(y="time")
    ax.scatter([1.0, 2.0], [datetime.datetime(2024, 5, 1, 8), datetime.datetime(2024, 5, 1, 17)])
    ax.hline(datetime.datetime(2024, 5, 1, 12))
    assert "12:00" in drawn_texts(fig)


def test_grids_sharing_x_share_the_time_axis_and_pickle() -> None:
    fig = Figure(cols=2, share_x="all")
    days = np.arange("2024-01-01", "2024-02-01", dtype="datetime64[D]")
    for row, col in fig.cells(2):
        fig.add_axes(row, col).line(days, np.arange(days.size, dtype=float))
    copy = pickle.loads(pickle.dumps(fig))
    assert copy.to_svg() == fig.to_svg()
    assert drawn_texts(fig).count("Jan 2024") == 2


YEAR_2024 = np.arange("2024-01-01", "2024-12-31", dtype="datetime64[D]")


@pytest.mark.parametrize("expect, x, width, labels", [
    ("a year on a wide figure: every other month, the year once in the label line",
     YEAR_2024, 6, ["Jan", "Mar", "May", "Jul", "Sep", "Nov", "2024"]),
    ("the same year narrower: quarters", YEAR_2024, 3, ["Jan", "Apr", "Jul", "Oct", "2024"]),
    ("narrower still: every fourth month", YEAR_2024, 1.5, ["Jan", "May", "Sep", "2024"]),
    ("a leap day between February and March",
     np.array(["2024-02-27", "2024-03-02"], dtype="datetime64[D]"), 6,
     ["Feb 27", "Wed 28", "Thu 29", "Mar 1", "Sat 2", "2024"]),
    ("a single instant: the day on either side, the month once",
     [np.datetime64("2024-03-04T12:00")], 6,
     ["Sun 3 12:00", "Mon 4", "12:00", "Tue 5", "12:00", "Mar 2024"]),
    ("nine microseconds: the second they lie in written once",
     np.array(["2024-03-04T12:00:00.000001", "2024-03-04T12:00:00.000009"],
              dtype="datetime64[us]"), 6,
     [".000002", ".000004", ".000006", ".000008", "Mar 4 2024 12:00:00"]),
    ("the whole calendar: millennia", np.array(["0001-01-01", "9999-12-31"],
                                               dtype="datetime64[D]"), 6,
     ["1000", "2000", "3000", "4000", "5000", "6000", "7000", "8000", "9000"]),
])
def test_calendar_ticks_and_concise_labels(expect: str, x: Any, width: float,
                                           labels: list[str]) -> None:
    fig = Figure(width=width, height=2)
    fig.add_axes().line(x, np.ones(len(x)))
    assert drawn_texts(fig)[-len(labels):] == labels, expect


def test_scales_by_name_and_repr() -> None:
    assert repr(Scale.time()) == "Scale.time()"
    assert Scale.time() == Scale.time()
    Figure().add_axes(x="time", y="time")
    with pytest.raises(UsageError, match=r"y is Scale.linear\(\); the axes at row 0, col 0 has "
                                         r"y Scale.time\(\)"):
        fig = Figure()
        fig.add_axes(y="time")
        fig.axes_at(0, 0)


def test_bars_on_a_time_axis_stand_on_their_periods() -> None:
    """Each bar covers the middle 0.72 of its month, as category bars cover their slots."""
    fig = Figure(width=6, height=3)
    ax = fig.add_axes()
    months = np.array(["2024-01", "2024-02", "2024-03", "2024-04"], dtype="datetime64[M]")
    ax.bar(months, [3.0, 4.0, 2.0, 5.0], label="sales", color="#123456")
    ax.xlim(np.datetime64("2024-01-01"), np.datetime64("2024-05-01"))
    texts = drawn_texts(fig)
    assert {"Jan", "Feb", "Mar", "Apr"} <= set(texts)
    assert "2024" in texts
    svg = fig.to_svg()
    (left, width), = [(float(x), float(w)) for x, w in re.findall(
        r'<clipPath[^>]*><rect x="([-\d.]+)" y="[-\d.]+" width="([\d.]+)"', svg)]
    bars = re.search(r'<path d="([^"]*)"[^>]*fill="#123456"', svg)
    assert bars is not None
    xs = [float(x) for x in re.findall(r"[ML]([-\d.]+) ", bars.group(1))]
    drawn = [(min(xs[i:i + 4]), max(xs[i:i + 4])) for i in range(0, len(xs), 4)]
    days = np.cumsum([0, 31, 29, 31, 30])  # 2024 is a leap year
    page = [left + width * d / days[-1] for d in days]
    for (start, end), low, high in zip(drawn, page, page[1:]):
        assert (start + end) / 2 == pytest.approx((low + high) / 2, abs=0.002)
        assert end - start == pytest.approx(0.72 * (high - low), abs=0.002)


@pytest.mark.parametrize("width, message", [
    (datetime.timedelta(days=-1), "Axes.bar(): width is -8.64e10 microseconds; it must be "
                                  "above 0 and within the calendar."),
])
def test_bar_widths_must_be_positive(width: datetime.timedelta, message: str) -> None:
    with pytest.raises(DataError) as refused:
        Figure().add_axes().bar([datetime.date(2024, 1, 1)], [1.0], width=width)
    assert str(refused.value) == message


def test_a_bar_width_needs_dates() -> None:
    with pytest.raises(TypeError, match=r"^Axes.bar\(\): width is a datetime.timedelta; only bars on a "
                                        r"time axis take a width\.$"):
        Figure().add_axes(x="category").bar(["a"], [1.0], width=datetime.timedelta(days=1))


def test_a_given_width_and_a_calendar_step_draw_the_same_days() -> None:
    days = np.arange("2024-03-01", "2024-03-08", dtype="datetime64[D]")
    drawn = []
    for width in (None, datetime.timedelta(days=1), np.timedelta64(24, "h")):
        fig = Figure(width=6, height=3)
        fig.add_axes().bar(days, np.arange(1.0, 8.0), width=width)
        drawn.append(fig.to_svg())
    assert drawn[0] == drawn[1] == drawn[2]
