"""The lodra gallery: every kind of mark, every legend style, grids with shared axes, log,
category and time axes, annotations, heatmaps, in the three themes, written as SVG and PNG
(and, in the first theme, as PDF) with an index.html showing them.

Run it as ``python -m lodra.gallery OUT_DIR``; it prints each file it writes.
"""

from __future__ import annotations

import html
import math
import pathlib
import random
import sys
from array import array
from collections.abc import Callable, Sequence

from lodra import (
    Color, ColorScale, Distribution, Figure, LegendStyle, Scale, Series, SvgText, Theme, TickFormat)

Chart = Callable[[Theme], Figure]
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
REGIONS = ["North", "South", "East", "West"]


def spaced(start: float, stop: float, count: int) -> array[float]:
    """`count` evenly spaced numbers from `start` to `stop`."""
    step = (stop - start) / (count - 1)
    return array("d", (start + i * step for i in range(count)))


def curve(xs: Sequence[float], f: Callable[[float], float]) -> array[float]:
    """`f` at every x."""
    return array("d", (f(x) for x in xs))


def normal(seed: int, count: int, mean: float = 0.0, spread: float = 1.0) -> array[float]:
    """`count` normal samples, the same ones for the same seed."""
    draw = random.Random(seed)
    return array("d", (draw.gauss(mean, spread) for _ in range(count)))


def lines(theme: Theme) -> Figure:
    """Lines, areas, steps and stems."""
    fig = Figure(theme=theme, rows=2, cols=2)
    fig.title("Lines and areas")
    fig.subtitle("line, area, step and stem marks")
    x = spaced(0, 10, 200)
    ax = fig.add_axes(0, 0)
    ax.title("Lines")
    ax.line(x, curve(x, math.sin), label="sin")
    ax.line(x, curve(x, math.cos), label="cos", dash="dashed")
    ax = fig.add_axes(0, 1)
    ax.title("Area")
    ax.area(x, curve(x, lambda v: abs(math.sin(v)) + 0.2), label="level")
    ax = fig.add_axes(1, 0)
    ax.title("Steps")
    counts = array("d", [3, 5, 4, 7, 6, 8, 5, 9])
    ax.step(range(8), counts, label="post")
    ax.step(range(8), curve(counts, lambda v: v - 2), position="mid", label="mid")
    ax = fig.add_axes(1, 1)
    ax.title("Stems")
    ax.stem(range(12), curve(range(12), lambda v: math.cos(v / 2) * 3), label="signal")
    return fig


def points(theme: Theme) -> Figure:
    """Scatter markers and bubbles."""
    fig = Figure(theme=theme, cols=2)
    fig.title("Points")
    ax = fig.add_axes(0, 0)
    ax.title("Scatter")
    for seed, marker in enumerate(["circle", "square", "triangle", "diamond", "cross"]):
        ax.scatter(normal(seed, 30, seed * 2.0), normal(seed + 50, 30, seed), label=marker,
                   marker=marker)
    ax = fig.add_axes(0, 1)
    ax.title("Bubbles")
    ax.bubbles(normal(7, 25), normal(8, 25), curve(normal(9, 25), abs), label="weight")
    return fig


def bars(theme: Theme) -> Figure:
    """Bars on category axes, and a histogram."""
    fig = Figure(theme=theme, rows=2, cols=2)
    fig.title("Bars")
    ax = fig.add_axes(0, 0, x=Scale.category())
    ax.title("Bar")
    ax.bar(REGIONS, [42, 35, 51, 28], label="sales")
    ax = fig.add_axes(0, 1, x=Scale.category())
    ax.title("Grouped")
    ax.grouped_bar(REGIONS, {f"Q{q}": normal(q, 4, 50, 15) for q in range(1, 4)})
    ax = fig.add_axes(1, 0, x=Scale.category())
    ax.title("Stacked")
    ax.stacked_bar(REGIONS, [Series("online", [12, 18, 9, 14]),
                             Series("stores", [20, 11, 25, 8], color="teal")])
    ax = fig.add_axes(1, 1)
    ax.title("Histogram")
    ax.hist(normal(3, 2000), bins=30, label="draws")
    return fig


def whiskers(theme: Theme) -> Figure:
    """Grouped and stacked bars with a whisker on each bar."""
    fig = Figure(theme=theme, cols=2)
    fig.title("Bars with error bars")
    ax = fig.add_axes(0, 0, x="category")
    ax.title("Grouped, mean ± standard error")
    means = {f"Q{q}": normal(q, 4, 50, 12) for q in range(1, 4)}
    ax.grouped_bar(REGIONS, means,
                   errors={label: normal(q + 7, 4, 5, 1.5) for q, label in enumerate(means)})
    ax = fig.add_axes(0, 1, x="category")
    ax.title("Stacked, the top with its range")
    online, stores = [12, 18, 9, 14], [20, 11, 25, 8]
    ax.stacked_bar(REGIONS, {"online": online, "stores": stores},
                   low={"stores": [v - 3 for v in stores]},
                   high={"stores": [v + 5 for v in stores]})
    return fig


def distributions(theme: Theme) -> Figure:
    """Box plots and violins, alone and grouped."""
    fig = Figure(theme=theme, rows=2, cols=2)
    fig.title("Distributions")
    samples = {name: normal(i, 120, i * 0.8, 1 + i / 4) for i, name in enumerate(REGIONS)}
    ax = fig.add_axes(0, 0, x="category")
    ax.title("Box")
    ax.box(samples, label="spread")
    ax = fig.add_axes(0, 1, x="category")
    ax.title("Violin")
    ax.violin(samples, label="spread")
    groups = [Distribution(f"{year}", [normal(year + i, 80, i + year % 3) for i in range(3)])
              for year in (2023, 2024)]
    ax = fig.add_axes(1, 0, x="category")
    ax.title("Grouped box")
    ax.grouped_box(REGIONS[:3], groups)
    ax = fig.add_axes(1, 1, x="category")
    ax.title("Grouped violin")
    ax.grouped_violin(REGIONS[:3], groups)
    return fig


def intervals(theme: Theme) -> Figure:
    """Bands, error bars and stacked areas."""
    fig = Figure(theme=theme, rows=2, cols=2)
    fig.title("Intervals and stacks")
    x = spaced(0, 12, 60)
    middle = curve(x, lambda v: math.sin(v / 2) * 2)
    ax = fig.add_axes(0, 0)
    ax.title("Band")
    ax.band(x, curve(middle, lambda v: v - 0.8), curve(middle, lambda v: v + 0.8),
            label="range")
    ax.line(x, middle, label="mean")
    ax = fig.add_axes(0, 1, x="category")
    ax.title("Vertical error bars")
    ax.y_error_bars(REGIONS, [3, 4, 2, 5], [6, 8, 5, 9], label="interval")
    ax = fig.add_axes(1, 0)
    ax.title("Horizontal error bars")
    ax.x_error_bars([1, 2, 3], [2.0, 1.5, 3.0], [4.0, 3.5, 5.5], label="estimate", caps=False)
    ax = fig.add_axes(1, 1)
    ax.title("Stacked areas")
    ax.stacked_area(range(12), {"solar": [1, 2, 4, 6, 8, 9, 9, 8, 6, 4, 2, 1],
                                "wind": [6, 5, 5, 4, 3, 3, 3, 4, 5, 6, 6, 7]})
    ax.xticks(range(0, 12, 3), [MONTHS[i] for i in range(0, 12, 3)])
    return fig


def references(theme: Theme) -> Figure:
    """Reference lines and spans."""
    fig = Figure(theme=theme)
    fig.title("Reference lines and spans")
    ax = fig.add_axes()
    x = spaced(0, 20, 100)
    ax.line(x, curve(x, lambda v: 50 + 30 * math.sin(v / 3)), label="load")
    ax.hline(75, label="limit", color="red", dash="dashed")
    ax.vline(12, label="restart", dash="dotted")
    ax.hspan(20, 35, label="quiet", color=Color.palette(2).alpha(0.3))
    ax.vspan(3, 6, label="warm-up", color=Color.GRAY.alpha(0.25))
    ax.ytick_format(TickFormat.fixed(0).affix(suffix="%"))
    ax.xlabel("minutes")
    ax.ylabel("load")
    return fig


def legends(theme: Theme) -> Figure:
    """The four legend styles, one per panel."""
    fig = Figure(theme=theme, rows=2, cols=2, legend="per_panel")
    fig.title("Legend styles")
    x = spaced(0, 6, 50)
    for (row, col), style in zip(fig.cells(4), LegendStyle):
        ax = fig.add_axes(row, col)
        ax.title(style.name.lower())
        ax.legend(style)
        ax.line(x, curve(x, math.sin), label="sine")
        ax.line(x, curve(x, lambda v: math.sin(v + 1) * 0.6), label="shifted")
    return fig


def shared(theme: Theme) -> Figure:
    """A grid whose panels share x across the figure and y along each row."""
    fig = Figure(theme=theme, rows=2, cols=3, share_x="all", share_y="row")
    fig.title("Shared axes")
    fig.subtitle("x shared by every panel, y by each row")
    x = spaced(0, 10, 80)
    for row, col in fig.cells(6):
        ax = fig.add_axes(row, col)
        ax.title(f"Series {row * 3 + col + 1}")
        scale = 1 + row * 4
        ax.line(x, curve(x, lambda v: scale * math.sin(v + col)), label="value")
    return fig


def log_axes(theme: Theme) -> Figure:
    """Logarithmic axes."""
    fig = Figure(theme=theme, cols=2)
    fig.title("Logarithmic axes")
    x = spaced(0, 10, 40)
    ax = fig.add_axes(0, 0, y=Scale.log())
    ax.title("Growth")
    ax.line(x, curve(x, lambda v: 2 ** v), label="doubling")
    ax.line(x, curve(x, lambda v: 1.5 ** v), label="half again")
    ax = fig.add_axes(0, 1, x=Scale.log(2), y=Scale.log(2))
    ax.title("Power law")
    sizes = array("d", (2.0 ** k for k in range(1, 11)))
    ax.scatter(sizes, curve(sizes, lambda v: v ** 1.5), label="cost", marker="diamond")
    return fig


def numbers(theme: Theme) -> Figure:
    """Readable numbers: compact money labels, and powers of ten on both log axes."""
    fig = Figure(theme=theme, cols=2)
    fig.title("Readable numbers")
    fig.subtitle("compact units with a currency sign; powers of ten where numbers get long")
    ax = fig.add_axes(0, 0, x="category")
    ax.title("Monthly revenue")
    growth = random.Random(7)
    revenue = [850_000.0]
    for _ in MONTHS[1:]:
        revenue.append(revenue[-1] * growth.uniform(1.02, 1.22))
    ax.bar(MONTHS, revenue, label="revenue")
    ax.ytick_format(TickFormat.compact().affix("$"))
    ax = fig.add_axes(0, 1, x=Scale.log(), y=Scale.log())
    ax.title("Scaling")
    sizes = array("d", (10.0 ** (k / 4) for k in range(-8, 25)))
    ax.line(sizes, curve(sizes, lambda v: 3 * v ** 1.5), label="n^1.5")
    ax.line(sizes, curve(sizes, lambda v: v), label="n")
    ax.xtick_format(TickFormat.powers(plain_when_short=True))
    ax.ytick_format(TickFormat.powers(plain_when_short=True))
    return fig


def long_labels(theme: Theme) -> Figure:
    """Thirty long category names, turned when breaking them into lines is not enough."""
    fig = Figure(theme=theme, width=10, height=4.5)
    fig.title("Long category names")
    fig.subtitle("broken into lines at spaces, or turned 45° or 90° when that is not enough")
    ax = fig.add_axes(x="category")
    names = [f"{REGIONS[i % 4]} district {i + 1}" for i in range(30)]
    draw = random.Random(11)
    ax.bar(names, [draw.uniform(20, 90) for _ in names], label="visits")
    return fig


def time_series(theme: Theme) -> Figure:
    """Time axes from numpy dates: a year of days over bars a month wide, and one day of
    minutes with its date written once in the label line."""
    import numpy  # the dates of this chart are numpy's

    fig = Figure(theme=theme, cols=2)
    fig.title("Time series")
    fig.subtitle("calendar ticks with concise labels; numpy datetime64 dates")
    days = numpy.arange("2024-01-01", "2025-01-01", dtype="datetime64[D]")
    season = numpy.cos((numpy.arange(days.size) - 200) * (2 * math.pi / 366))
    noise = numpy.array(normal(5, days.size, spread=1.5))
    ax = fig.add_axes(0, 0)
    ax.title("Daily temperature")
    daily = 12 + 9 * season + noise
    months = numpy.arange("2024-01", "2025-01", dtype="datetime64[M]")
    month_of_day = days.astype("datetime64[M]")
    ax.bar(months, [float(daily[month_of_day == m].mean()) for m in months], label="month")
    ax.line(days, daily, label="day")
    ax.vspan(numpy.datetime64("2024-06-20"), numpy.datetime64("2024-09-22"), label="summer")
    minutes = numpy.arange("2024-03-04T06:00", "2024-03-04T22:00", dtype="datetime64[m]")
    hour = numpy.arange(minutes.size) / 60
    load = 40 + 25 * numpy.exp(-((hour - 3) ** 2) / 4) + 35 * numpy.exp(-((hour - 12) ** 2) / 3)
    ax = fig.add_axes(0, 1)
    ax.title("Load on one day")
    ax.area(minutes, load, label="load")
    ax.ylabel("MW")
    return fig


def matrices(theme: Theme) -> Figure:
    """A correlation matrix on a diverging scale centred on zero, and the density of a
    million points counted in a grid of bins, each with its colour bar."""
    import numpy  # the samples of this chart are numpy's

    fig = Figure(theme=theme, width=10, height=4.5, cols=2)
    fig.title("Matrices")
    fig.subtitle("a correlation heatmap and the density of a million points")
    rng = numpy.random.default_rng(7)
    names = ["price", "rating", "stock", "returns", "visits"]
    mixing = rng.normal(size=(len(names), len(names)))
    samples = rng.normal(size=(400, len(names))) @ mixing
    ax = fig.add_axes(0, 0, x="category")
    ax.title("Correlations")
    ax.heatmap(numpy.corrcoef(samples, rowvar=False), x=names, y=names,
               colors=ColorScale("tide", limits=(-1, 1)), colorbar="r")
    x = rng.normal(size=1_000_000)
    y = 0.6 * x + 0.8 * rng.standard_t(5, size=x.size)
    ax = fig.add_axes(0, 1)
    ax.title("A million points")
    ax.density(x, y, bins=(120, 90), range=((-4, 4), (-4, 4)), colorbar="points")
    return fig


def annotated(theme: Theme) -> Figure:
    """A time series with notes: the day of a launch, the peak it led to, and an outage,
    each with an arrow to its day."""
    import numpy  # the dates of this chart are numpy's

    fig = Figure(theme=theme)
    fig.title("Annotated time series")
    fig.subtitle("notes at data positions, offset in points, with arrows and backdrops")
    days = numpy.arange("2024-01-01", "2024-07-01", dtype="datetime64[D]")
    t = numpy.arange(days.size, dtype=float)
    launch = 70
    after = numpy.clip(t - launch, 0, None)
    users = (1.2 + 0.003 * t + 3.0 * after / 12 * numpy.exp(1 - after / 12)
             + 0.8 * (1 - numpy.exp(-after / 25)) + numpy.array(normal(11, days.size, spread=0.05)))
    outage = 130
    users[outage] -= 0.8
    ax = fig.add_axes()
    ax.line(days, users, label="daily users")
    ax.ylabel("million users")
    peak = int(numpy.argmax(users))
    ax.annotate("launch", days[launch], float(users[launch]), dx=-10, dy=40, align="right",
                arrow=True)
    ax.annotate(f"peak: {users[peak]:.2f} M", days[peak], float(users[peak]), dx=30, dy=-6,
                align="left", arrow=True)
    ax.annotate("outage", days[outage], float(users[outage]), dy=-30, arrow=True)
    return fig


CHARTS: list[Chart] = [lines, points, bars, whiskers, distributions, intervals, references,
                       legends, shared, log_axes, numbers, long_labels, time_series, annotated,
                       matrices]
THEMES = {"pigment": Theme.pigment, "graphite": Theme.graphite, "midnight": Theme.midnight}


def saved(fig: Figure, path: pathlib.Path, text: SvgText = SvgText.OUTLINES) -> str:
    """Saves `fig` to `path` in the format of its suffix, says so, and returns the file name."""
    fig.save(path, text=text)
    print(path)
    return path.name


def render(out: pathlib.Path) -> list[tuple[str, list[str]]]:
    """Renders every chart in every theme as SVG and PNG, every chart of the first theme as
    PDF, and one chart with editable text as SVG and PDF; returns the sections of the index
    with their file names."""
    sections: list[tuple[str, list[str]]] = []
    documents: list[str] = []
    for theme_name, theme in THEMES.items():
        images = []
        for chart in CHARTS:
            fig = chart(theme())
            stem = f"{chart.__name__}-{theme_name}"
            images.append(saved(fig, out / f"{stem}.svg"))
            saved(fig, out / f"{stem}.png")
            if not sections:
                documents.append(saved(fig, out / f"{stem}.pdf"))
        sections.append((f"Theme {theme_name}", images))
    sections.append(("PDF: every chart of the first theme, vector, text as outlines", documents))
    editable = [saved(lines(Theme.pigment()), out / f"lines-editable.{suffix}", SvgText.EDITABLE)
                for suffix in ("svg", "pdf")]
    sections.append(("Text as outlines and as editable text (SVG, then PDF)",
                     ["lines-pigment.svg", editable[0], "lines-pigment.pdf", editable[1]]))
    return sections


def shown(name: str) -> str:
    """The index entry of a file: the image itself, or a link for a PDF."""
    link = html.escape(name)
    if name.endswith(".pdf"):
        return f'<a href="{link}">{link}</a><br>\n'
    return f'<a href="{link}"><img src="{link}" alt="{link}"></a>\n'


def index_page(sections: list[tuple[str, list[str]]]) -> str:
    """An HTML page showing every file, section by section."""
    parts = ["<!doctype html>\n<html lang=\"en\">\n<meta charset=\"utf-8\">\n",
             "<title>lodra gallery</title>\n",
             "<style>body{font-family:sans-serif;margin:2em}img{max-width:48%;margin:.5%}"
             "</style>\n<h1>lodra gallery</h1>\n"]
    for title, images in sections:
        parts.append(f"<h2>{html.escape(title)}</h2>\n")
        parts.extend(shown(name) for name in images)
    parts.append("</html>\n")
    return "".join(parts)


def main(argv: Sequence[str] | None = None) -> int:
    """Renders the gallery into the folder named by the only argument."""
    args = list(sys.argv[1:] if argv is None else argv)
    if len(args) != 1:
        print("usage: python -m lodra.gallery OUT_DIR", file=sys.stderr)
        return 2
    out = pathlib.Path(args[0])
    out.mkdir(parents=True, exist_ok=True)
    index = out / "index.html"
    index.write_text(index_page(render(out)), encoding="utf-8")
    print(index)
    return 0


if __name__ == "__main__":
    sys.exit(main())
