"""Lines, areas and bands from Dask columns, Polars lazy frames and DuckDB relations draw the
very SVG the same points draw from memory; each test skips when its library is not
installed."""

import math
import os
import pickle
from collections.abc import Callable, Iterator
from typing import Any

import numpy
import pytest

from lodra import DataError, Figure, Scale, StyleError, Theme, UsageError

Draw = Callable[..., None]


@pytest.fixture(scope="module")
def client() -> Iterator[Any]:
    """A local Dask cluster in this process: every test computes on it."""
    distributed = pytest.importorskip("distributed")
    with distributed.Client(processes=False, n_workers=1, threads_per_worker=2,
                            dashboard_address=":0") as running:
        yield running


def walk(count: int, seed: int) -> tuple[Any, Any]:
    """Sorted x and a random walk over it."""
    rng = numpy.random.default_rng(seed)
    return numpy.sort(rng.uniform(-50, 950, count)), numpy.cumsum(rng.normal(size=count))


def ties(count: int, seed: int) -> tuple[Any, Any]:
    """Few distinct x and y values, so runs hold equal lowest and highest points."""
    rng = numpy.random.default_rng(seed)
    return numpy.sort(rng.integers(0, 3000, count)).astype(float), rng.integers(0, 4, count) * 1.0


def gaps(count: int, seed: int) -> tuple[Any, Any]:
    """A walk with a long missing stretch, missing x values and single missing points."""
    x, y = walk(count, seed)
    y[1000:30000] = math.nan
    x[40000:40005] = math.nan
    y[::997] = math.nan
    return x, y


def short(count: int, seed: int) -> tuple[Any, Any]:
    """Fewer points than thinning could remove: all are drawn."""
    return walk(500, seed)


def spread(count: int, seed: int) -> tuple[Any, Any]:
    """Independent distances below and above a curve, so the two curves of a band keep
    different points."""
    rng = numpy.random.default_rng(seed + 100)
    return rng.uniform(0, 3, count), rng.uniform(0, 3, count)


def band_walk(count: int, seed: int) -> tuple[Any, Any, Any]:
    x, y = walk(count, seed)
    below, above = spread(count, seed)
    return x, y - below, y + above


def band_ties(count: int, seed: int) -> tuple[Any, Any, Any]:
    """Both curves of few distinct values: runs hold equal lowest and highest points."""
    x, y = ties(count, seed)
    return x, y, y + numpy.random.default_rng(seed).integers(0, 3, count)


def band_gaps(count: int, seed: int) -> tuple[Any, Any, Any]:
    """Gaps in one curve only (a long stretch of low, a shorter one and single points of
    high, single points of low) and missing x values."""
    x, low, high = band_walk(count, seed)
    low[1000:30000] = math.nan
    high[60000:61000] = math.nan
    high[::997], low[5::1009] = math.nan, math.nan
    x[40000:40005] = math.nan
    return x, low, high


def band_short(count: int, seed: int) -> tuple[Any, Any, Any]:
    """Fewer points than thinning could remove: all are drawn."""
    return band_walk(500, seed)


def line(ax: Any, x: Any, y: Any, data: Any = None) -> None:
    ax.line(x, y, label="level", width=2, data=data)
    ax.title("Level")


def area(ax: Any, x: Any, y: Any, data: Any = None) -> None:
    ax.area(x, y, dash="dashed", data=data)


def area_beside_a_wider_line(ax: Any, x: Any, y: Any, data: Any = None) -> None:
    ax.line([-200.0, 1200.0], [0.0, 1.0])
    ax.area(x, y, data=data)


def within_limits(ax: Any, x: Any, y: Any, data: Any = None) -> None:
    ax.xlim(-100, 1000)
    ax.line(x, y, data=data)
    ax.vline(990.0)


def scatter(ax: Any, x: Any, y: Any, data: Any = None) -> None:
    ax.scatter(x, y, data=data)


def band(ax: Any, x: Any, low: Any, high: Any, data: Any = None) -> None:
    ax.band(x, low, high, label="range", color="teal", data=data)


def band_around_its_line(ax: Any, x: Any, low: Any, high: Any, data: Any = None) -> None:
    ax.band(x, low, high, data=data)
    ax.line(x, high, data=data)


# (points, draw, number of axes sharing x)
Case = tuple[Callable[[int, int], tuple[Any, ...]], Draw, int]
CASES: list[Case] = [
    (walk, line, 1), (ties, line, 1), (gaps, line, 1), (gaps, area, 1), (short, line, 1),
    (walk, area_beside_a_wider_line, 1), (walk, within_limits, 1), (walk, line, 2),
    (gaps, line, 2),
]
BANDS: list[Case] = [
    (band_walk, band, 1), (band_ties, band, 1), (band_gaps, band, 1), (band_short, band, 1),
    (band_gaps, band_around_its_line, 2),
]
NAMES = ("t", "v", "w")


def EMPTY_AXES() -> str:
    figure = Figure()
    figure.add_axes()
    return figure.to_svg()


def same(svg: str, expected: str) -> bool:
    """Whether two documents are equal (a plain bool: pytest would diff long texts slowly)."""
    return svg == expected


def drawn(draw: Draw, columns: Any, grid: int = 1, data: Any = None) -> str:
    """The SVG of `draw` given the columns (x first), on `grid` axes sharing x."""
    figure = Figure(cols=grid, share_x="all")
    for col in range(grid):
        draw(figure.add_axes(0, col), *columns, data)
    return figure.to_svg()


def named(columns: Any) -> dict[str, Any]:
    """The columns (x first) by the names of the frames of these tests."""
    return dict(zip(NAMES, columns))


@pytest.mark.parametrize("points, draw, grid", CASES + BANDS)
def test_dask_columns_draw_as_in_memory(client: Any, points: Callable[[int, int], Any],
                                        draw: Any, grid: int) -> None:
    dd = pytest.importorskip("dask.dataframe")
    pd = pytest.importorskip("pandas")
    columns = named(points(200_000, 7))
    frame = dd.from_pandas(pd.DataFrame(columns), npartitions=9)
    expected = drawn(draw, columns.values(), grid)
    assert same(drawn(draw, [frame[name] for name in columns], grid), expected)
    assert same(drawn(draw, columns, grid, data=frame), expected)


@pytest.mark.parametrize("points, draw, grid", CASES[:5] + BANDS)
def test_polars_lazy_frames_draw_as_in_memory(points: Callable[[int, int], Any], draw: Any,
                                              grid: int) -> None:
    pl = pytest.importorskip("polars")
    columns = named(points(200_000, 8))
    frame = pl.DataFrame(columns).lazy()
    assert same(drawn(draw, columns, grid, data=frame), drawn(draw, columns.values(), grid))


def test_dask_arrays_and_awkward_partitions(client: Any) -> None:
    da = pytest.importorskip("dask.array")
    dd = pytest.importorskip("dask.dataframe")
    pd = pytest.importorskip("pandas")
    columns = band_walk(100_000, 3)
    arrays = [da.from_array(c, chunks=7_000) for c in columns]
    assert same(drawn(line, arrays[:2]), drawn(line, columns[:2]))
    assert same(drawn(band, arrays), drawn(band, columns))
    # An empty part, a part missing one curve, an all-NaN part and a part of integers.
    x, low, high = columns
    nothing = numpy.full(10_000, math.nan)
    parts = [named((x[:50_000], low[:50_000], high[:50_000])),
             named((numpy.empty(0), numpy.empty(0), numpy.empty(0))),
             named((x[50_000:60_000], nothing, high[50_000:60_000])),
             named((x[60_000:70_000], nothing, nothing)),
             named((x[70_000:], *(numpy.round(c[70_000:]).astype("int64") for c in (low, high))))]
    frame = dd.concat([dd.from_pandas(pd.DataFrame(p), npartitions=1) for p in parts])
    whole = pd.concat([pd.DataFrame(p) for p in parts]).astype(float)
    draws: list[tuple[Draw, tuple[str, ...]]] = [(line, NAMES[:2]), (band, NAMES)]
    for draw, names in draws:
        expected = drawn(draw, [whole[name].to_numpy() for name in names])
        assert same(drawn(draw, [frame[name] for name in names]), expected)


def test_refusals_name_the_fault(client: Any) -> None:
    dd = pytest.importorskip("dask.dataframe")
    pd = pytest.importorskip("pandas")

    def frame(t: list[Any], v: list[Any], parts: int = 2) -> Any:
        return dd.from_pandas(pd.DataFrame({"t": t, "v": v}), npartitions=parts)

    refused = [
        (frame([2.0, 1.0, 3.0, 4.0], [1.0] * 4, 1), DataError, "x decreases"),
        (frame([3.0, 4.0, 1.0, 2.0], [1.0] * 4), DataError, "x decreases"),
        (frame([1.0, 2.0, 3.0, 4.0], [1.0, math.inf, 0, 0]), DataError,
         "y holds inf; values must be finite"),
        (dd.concat([frame([1.0, 2.0], [1.0, 2.0], 1), frame([3.0, 4.0], ["3", "4"], 1)]),
         TypeError, r"y \(partition 1\)\[0\] is a str"),
    ]
    for data, error, message in refused:
        figure = Figure()
        with pytest.raises(error, match=message):
            figure.add_axes().line("t", "v", data=data)
        assert same(figure.to_svg(), EMPTY_AXES())
    good = frame([1.0, 2.0], [1.0, 2.0])
    with pytest.raises(UsageError, match="log axis"):
        Figure().add_axes(x=Scale.log()).line("t", "v", data=good)
    with pytest.raises(TypeError, match="column names"):
        Figure().add_axes().line(good["t"], [1.0, 2.0], data=good)


def test_band_refusals_name_the_fault(client: Any) -> None:
    da = pytest.importorskip("dask.array")
    dd = pytest.importorskip("dask.dataframe")
    pd = pytest.importorskip("pandas")
    pl = pytest.importorskip("polars")
    duckdb = pytest.importorskip("duckdb")
    refused = [
        (([1.0, 3.0, 2.0], [0.0] * 3, [1.0] * 3), "x decreases"),
        (([1.0, 2.0, 3.0], [0.0, math.nan, 0.0], [1.0, 1.0, math.inf]),
         "high holds inf; values must be finite"),
        # NaN on either side passes, though Polars and DuckDB sort it above every number.
        (([1.0, 2.0, 3.0], [math.nan, 2.0, 1.0], [0.0, math.nan, 0.5]),
         "low holds 1; high holds 0.5 there, and low must not exceed high"),
    ]
    for columns, message in refused:
        frame = pd.DataFrame(named(columns))
        for data in (dd.from_pandas(frame, npartitions=2), pl.from_pandas(frame).lazy(),
                     duckdb.from_df(frame)):
            figure = Figure()
            with pytest.raises(DataError, match=message):
                band(figure.add_axes(), *NAMES, data)
            assert same(figure.to_svg(), EMPTY_AXES())
    values = numpy.arange(6.0)
    figure = Figure()
    ax = figure.add_axes()
    with pytest.raises(ValueError, match=r"x and high are split differently \(3 and 2 parts\)"):
        band(ax, *(da.from_array(values, chunks=size) for size in (2, 2, 3)))
    with pytest.raises(TypeError, match="x is a dask.*, low is a numpy.ndarray and high is a dask"):
        band(ax, *(da.from_array(values, chunks=2) if k != 1 else values for k in range(3)))
    assert same(figure.to_svg(), EMPTY_AXES())


def test_axes_the_reduction_cannot_match_are_refused_when_drawn(client: Any) -> None:
    dd = pytest.importorskip("dask.dataframe")
    pd = pytest.importorskip("pandas")
    data = dd.from_pandas(pd.DataFrame({"t": [0.0, 5.0, 10.0], "v": [1.0, 2.0, 3.0]}), 2)
    rounded = Figure()
    ax = rounded.add_axes()
    ax.line("t", "v", data=data)
    ax.scatter([1.0], [1.0])
    cut = Figure()
    ax = cut.add_axes()
    ax.line("t", "v", data=data)
    ax.xlim(2, 8)
    for figure, message in [(rounded, "also holds scatter"), (cut, "x limits 2 to 8 cut")]:
        with pytest.raises(UsageError, match=message):
            figure.to_svg()


def test_a_cluster_that_goes_away_leaves_the_figure_unchanged() -> None:
    dask = pytest.importorskip("dask")
    distributed = pytest.importorskip("distributed")
    dd = pytest.importorskip("dask.dataframe")
    pd = pytest.importorskip("pandas")
    data = dd.from_pandas(pd.DataFrame({"t": [0.0, 1.0, 2.0], "v": [1.0, 2.0, 3.0]}), 3)
    dying = data["v"].map_partitions(lambda part: os._exit(1), meta=data["v"])
    figure = Figure()
    ax = figure.add_axes()
    with dask.config.set({"distributed.scheduler.allowed-failures": 0}), \
            distributed.Client(n_workers=1, threads_per_worker=1, dashboard_address=":0"):
        with pytest.raises(RuntimeError, match="the cluster failed .* nothing was drawn"):
            ax.line(data["t"], dying)
    assert same(figure.to_svg(), EMPTY_AXES())


def test_figures_pickle_with_their_reduced_data(client: Any) -> None:
    dd = pytest.importorskip("dask.dataframe")
    pd = pytest.importorskip("pandas")
    x, y = walk(50_000, 5)
    data = dd.from_pandas(pd.DataFrame({"t": x, "v": y}), 4)
    figures = [Figure(theme=Theme.midnight().with_line_width(2)) for _ in range(2)]
    figures[0].add_axes().line("t", "v", data=data)
    figures[1].add_axes().line(x, y)
    loaded = pickle.loads(pickle.dumps(figures[0]))
    assert same(loaded.to_svg(), figures[1].to_svg())
    assert same(figures[0].to_svg(), figures[1].to_svg())
    assert repr(loaded.theme) == "Theme.midnight().with_line_width(2)"


def test_scatter_reads_every_point_up_to_its_limit(client: Any,
                                                   monkeypatch: pytest.MonkeyPatch) -> None:
    dd = pytest.importorskip("dask.dataframe")
    pd = pytest.importorskip("pandas")
    rng = numpy.random.default_rng(4)
    x, y = rng.normal(size=3000), rng.normal(size=3000)  # unsorted: a scatter needs no order
    data = dd.from_pandas(pd.DataFrame({"t": x, "v": y}), npartitions=3)
    figures = [Figure() for _ in range(2)]
    figures[0].add_axes().scatter("t", "v", data=data, marker="square")
    figures[1].add_axes().scatter(x, y, marker="square")
    assert same(figures[0].to_svg(), figures[1].to_svg())
    monkeypatch.setattr("lodra._partitioned.MOST_SCATTER_POINTS", 2999)
    with pytest.raises(ValueError, match="hold 3,000 points, more than the 2,999 .*draw their density"):
        Figure().add_axes().scatter(data["t"], data["v"])
    with pytest.raises(TypeError, match=r"Axes.step\(\): x is a dask"):
        Figure().add_axes().step(data["t"], data["v"])


@pytest.mark.parametrize("points, draw, grid", CASES[:5] + [CASES[7]] + BANDS)
def test_duckdb_relations_draw_as_in_memory(points: Callable[[int, int], Any], draw: Any,
                                            grid: int) -> None:
    duckdb = pytest.importorskip("duckdb")
    pd = pytest.importorskip("pandas")
    columns = named(points(200_000, 9))
    relation = duckdb.from_df(pd.DataFrame(columns))
    assert same(drawn(draw, columns, grid, data=relation), drawn(draw, columns.values(), grid))


def test_duckdb_queries_set_the_order_and_refusals_name_the_fault() -> None:
    duckdb = pytest.importorskip("duckdb")
    pd = pytest.importorskip("pandas")
    x, y = walk(20_000, 2)
    shuffled = pd.DataFrame({"t": x, "v": y}).sample(frac=1.0, random_state=1)
    connection = duckdb.connect()
    connection.register("shuffled", shuffled)
    ordered = connection.sql('SELECT t AS "when", v FROM shuffled ORDER BY t')
    assert same(drawn(line, ("when", "v"), data=ordered), drawn(line, (x, y)))
    assert same(drawn(scatter, ("t", "v"), data=connection.sql("SELECT * FROM shuffled")),
                drawn(scatter, (shuffled["t"].to_numpy(), shuffled["v"].to_numpy())))

    def relation(t: list[Any], v: list[Any]) -> Any:
        return duckdb.from_df(pd.DataFrame({"t": t, "v": v}))

    refused = [
        ("t", relation([2.0, 1.0, 3.0], [1.0] * 3), DataError, "x decreases"),
        ("t", relation([1.0, 2.0, 3.0], [1.0, -math.inf, 0]), DataError,
         "y holds -inf; values must be finite"),
        ("t", relation([1.0, 2.0], ["1", "two"]), TypeError, "x and y must hold numbers"),
        ("time", relation([1.0], [1.0]), ValueError, "'time' is not a column of the relation"),
    ]
    for x_name, data, error, message in refused:
        figure = Figure()
        with pytest.raises(error, match=message):
            figure.add_axes().line(x_name, "v", data=data)
        assert same(figure.to_svg(), EMPTY_AXES())


def bin_edges() -> Any:
    """Values on the drawn bin edges of 4 bins over [0, 0.7]: at edge 3, division puts the value
    one bin below the bin its edges give, so counting must follow the edges."""
    return numpy.tile(numpy.arange(5) * (0.7 / 4), 500)


HISTOGRAMS = [
    (lambda: numpy.random.default_rng(3).normal(size=100_000) * 1e3, 40),
    (bin_edges, 4),
    (lambda: numpy.r_[numpy.full(999, 5.0), math.nan], 10),  # one value: a widened range
    (lambda: numpy.full(10, math.nan), 10),  # nothing to count: nothing drawn
]


@pytest.mark.parametrize("values, bins", HISTOGRAMS)
def test_histograms_count_where_the_values_live(client: Any, values: Callable[[], Any],
                                                bins: int) -> None:
    dd = pytest.importorskip("dask.dataframe")
    pd = pytest.importorskip("pandas")
    pl = pytest.importorskip("polars")
    duckdb = pytest.importorskip("duckdb")
    numbers = values()

    def hist(column: Any, data: Any = None) -> str:
        figure = Figure()
        figure.add_axes().hist(column, bins=bins, label="counts", data=data)
        return figure.to_svg()

    frame = pd.DataFrame({"v": numbers})
    dask_frame = dd.from_pandas(frame, npartitions=7)
    expected = hist(numbers)
    assert same(hist(dask_frame["v"]), expected)
    assert same(hist("v", dask_frame), expected)
    assert same(hist("v", pl.from_pandas(frame).lazy()), expected)
    assert same(hist("v", duckdb.from_df(frame)), expected)
    figure = Figure()
    figure.add_axes().hist("v", bins=bins, data=dask_frame)
    assert same(pickle.loads(pickle.dumps(figure)).to_svg(), figure.to_svg())


def test_partitioned_histograms_refuse_as_in_memory(client: Any) -> None:
    dd = pytest.importorskip("dask.dataframe")
    pd = pytest.importorskip("pandas")
    data = dd.from_pandas(pd.DataFrame({"v": [1.0, 2.0, math.inf], "w": [1.0, 2.0, 3.0]}), 2)
    refused = [
        (Scale.linear(), "v", 5, DataError, "values holds inf; values must be finite"),
        (Scale.linear(), "w", 0, StyleError, "bins is 0; bins must be between 1 and 10000"),
        (Scale.log(), "w", 5, UsageError, "the x axis is a log axis"),
        (Scale.category(), "w", 5, DataError, "the x axis is a category axis"),
    ]
    for scale, column, bins, error, message in refused:
        figure = Figure()
        ax = figure.add_axes(x=scale)
        before = figure.to_svg()
        with pytest.raises(error, match=message):
            ax.hist(column, bins=bins, data=data)
        assert same(figure.to_svg(), before)


def scattered_points() -> tuple[Any, Any]:
    """Points with gaps, infinities and values on bin edges, so counting must follow the
    engine's edges and its rule for points finite on one side only."""
    rng = numpy.random.default_rng(11)
    x, y = rng.normal(size=20_000), rng.uniform(0, 0.7, 20_000)
    x[::97], y[::89], x[::1001] = math.nan, math.inf, math.inf
    y[:500] = numpy.arange(500) % 5 * (0.7 / 4)
    return x, y


DENSITIES: list[dict[str, Any]] = [
    {"bins": 20},
    {"bins": (4, 7)},
    {"bin_size": (0.25, 0.1)},
    {"bins": 5, "range": ((-1.0, 1.0), (0.1, 0.5))},
]


@pytest.mark.parametrize("grid", DENSITIES)
def test_densities_count_where_the_points_live(client: Any, grid: dict[str, Any]) -> None:
    dd = pytest.importorskip("dask.dataframe")
    pd = pytest.importorskip("pandas")
    pl = pytest.importorskip("polars")
    duckdb = pytest.importorskip("duckdb")
    x, y = scattered_points()
    gathered = pd.DataFrame({"x": x, "y": y})
    frame = dd.from_pandas(gathered, npartitions=6)

    def density(*points: Any, data: Any = None) -> str:
        figure = Figure()
        figure.add_axes().density(*points, **grid, data=data)
        return figure.to_svg()

    expected = density(x, y)
    assert same(density(frame["x"], frame["y"]), expected)
    assert same(density("x", "y", data=frame), expected)
    assert same(density("x", "y", data=pl.from_pandas(gathered).lazy()), expected)
    assert same(density("x", "y", data=duckdb.from_df(gathered)), expected)


def test_partitioned_densities_refuse_as_in_memory(client: Any) -> None:
    dd = pytest.importorskip("dask.dataframe")
    pd = pytest.importorskip("pandas")
    pl = pytest.importorskip("polars")
    frame = pd.DataFrame({"x": [1.0, math.nan, 3.0], "y": [math.inf, 2.0, math.nan]})
    points = frame["x"].to_numpy(), frame["y"].to_numpy()
    refused: list[tuple[Any, dict[str, Any], type[Exception], str, bool]] = [
        # (data, grid, error, message, whether the gathered points refuse alike)
        (dd.from_pandas(frame, 2), {}, DataError, "no point has finite x and y", True),
        (dd.from_pandas(frame, 2), {"bins": 0, "range": ((0, 1), (0, 1))}, DataError,
         "x has 0 bins", True),
        (pl.from_pandas(frame).lazy(), {}, DataError, "no point has finite x and y", True),
        (dd.from_pandas(frame, 2), {"bin_size": -1.0, "range": ((0, 1), (0, 1))}, DataError,
         "bin size is -1", True),
    ]
    for data, grid, error, message, alike in refused:
        figure = Figure()
        ax = figure.add_axes()
        before = figure.to_svg()
        with pytest.raises(error, match=message):
            ax.density("x", "y", data=data, **grid)
        if alike:
            with pytest.raises(error, match=message):
                ax.density(*points, **grid)
        assert same(figure.to_svg(), before)
