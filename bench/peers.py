"""lodra against matplotlib on the reference workloads, in one process, interleaved.

Each round builds and renders every workload once with each library, alternating which goes
first, and the medians over the rounds are compared; ratios above 1 mean lodra is faster. The
machine is usually shared, so medians of interleaved rounds are the numbers to trust.

    pip install .[bench]            # lodra with matplotlib and numpy
    python3 bench/peers.py [--rounds 7] [--floor build/rel/bench/png_floor]

`--floor` names the built cairo-and-deflate floor program (bench/png_floor.cpp, built with
-DLODRA_BENCH=ON); it then runs between rounds and the small chart's fixed cost is also
compared with it.
"""

import argparse
import io
import json
import os
import statistics
import subprocess
import time

import numpy as np

import lodra

DPI = 144


def lodra_axes(width, height, x="linear"):
    return lodra.Figure(width, height).add_axes(x=x)


def lodra_png(figure):
    return figure.to_png(DPI)


def lodra_svg(figure):
    return figure.to_svg()


def pyplot():
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    return plt


def matplotlib_render(figure, fmt):
    out = io.BytesIO()
    figure.savefig(out, format=fmt, dpi=DPI)
    pyplot().close(figure)
    return out.getvalue()


class Data:
    """The inputs, made once outside the timed calls."""

    def __init__(self):
        rng = np.random.default_rng(16)
        self.x1k = np.linspace(0.0, 10.0, 1000)
        self.waves = [np.sin(self.x1k + phase) for phase in (0.0, 1.0, 2.0)]
        self.scatter = rng.normal(size=(2, 100_000))
        self.samples = [rng.normal(loc=k * 0.1, size=10_000) for k in range(16)]
        self.categories = [f"c{k}" for k in range(12)]
        self.heights = rng.uniform(20, 90, size=(4, 12))
        self.errors = rng.uniform(2, 8, size=12)
        self.matrix = rng.normal(size=(1000, 1000))
        self.x1m, self.y1m = self.walk(1_000_000, rng)
        self.x10m, self.y10m = self.walk(10_000_000, rng)
        self.x1m_unsorted = self.x1m.copy()
        self.x1m_unsorted[[1000, 1001]] = self.x1m_unsorted[[1001, 1000]]  # one step back
        # Built once: this goal is about rendering, not about taking in the data.
        axes = lodra_axes(6.0, 4.0)
        axes.line(self.x10m, self.y10m)
        self.line10m = axes.figure

    @staticmethod
    def walk(n, rng):
        return np.arange(n, dtype=np.float64), np.cumsum(rng.normal(size=n))


# Each workload: (name, lodra call, matplotlib call or None). A call builds and renders.
def lines3_lodra(d):
    axes = lodra_axes(6.0, 4.0)
    for k, y in enumerate(d.waves):
        axes.line(d.x1k, y, label=f"wave {k}")
    return lodra_png(axes.figure)


def lines3_matplotlib(d):
    figure, axes = pyplot().subplots(figsize=(6, 4))
    for k, y in enumerate(d.waves):
        axes.plot(d.x1k, y, label=f"wave {k}")
    axes.legend()
    return matplotlib_render(figure, "png")


def scatter_lodra(d):
    axes = lodra_axes(6.0, 4.0)
    axes.scatter(d.scatter[0], d.scatter[1])
    return lodra_png(axes.figure)


def scatter_matplotlib(d):
    figure, axes = pyplot().subplots(figsize=(6, 4))
    axes.scatter(d.scatter[0], d.scatter[1], s=9)
    return matplotlib_render(figure, "png")


def hist_grid_lodra(d):
    figure = lodra.Figure(12.0, 9.0, rows=4, cols=4)
    for k, values in enumerate(d.samples):
        figure.add_axes(k // 4, k % 4).hist(values, bins=30)
    return lodra_png(figure)


def hist_grid_matplotlib(d):
    figure, axes = pyplot().subplots(4, 4, figsize=(12, 9))
    for k, values in enumerate(d.samples):
        axes[k // 4][k % 4].hist(values, bins=30)
    return matplotlib_render(figure, "png")


def bars_lodra(d):
    axes = lodra_axes(6.0, 4.0, x="category")
    axes.grouped_bar(d.categories, {f"s{k}": d.heights[k] for k in range(4)})
    top = d.heights.max(axis=0)
    axes.y_error_bars(d.categories, top - d.errors, top + d.errors, label="error")
    return lodra_png(axes.figure)


def bars_matplotlib(d):
    figure, axes = pyplot().subplots(figsize=(6, 4))
    positions = np.arange(12)
    for k in range(4):
        axes.bar(positions + (k - 1.5) * 0.2, d.heights[k], 0.2, label=f"s{k}")
    top = d.heights.max(axis=0)
    axes.errorbar(positions, top, yerr=d.errors, fmt="none", capsize=3)
    axes.set_xticks(positions, d.categories)
    axes.legend()
    return matplotlib_render(figure, "png")


def long_line_lodra(x, y, render, area=False):
    axes = lodra_axes(6.0, 4.0)
    (axes.area if area else axes.line)(x, y)
    return render(axes.figure)


def long_line_matplotlib(x, y, fmt):
    figure, axes = pyplot().subplots(figsize=(6, 4))
    axes.plot(x, y)
    return matplotlib_render(figure, fmt)


def heatmap_lodra(d, render):
    axes = lodra_axes(6.0, 4.0)
    axes.heatmap(d.matrix)
    return render(axes.figure)


def heatmap_matplotlib(d, fmt):
    figure, axes = pyplot().subplots(figsize=(6, 4))
    axes.imshow(d.matrix)
    return matplotlib_render(figure, fmt)


def empty_lodra(_):
    return lodra_png(lodra_axes(6.0, 4.0).figure)


def empty_matplotlib(_):
    figure, _ = pyplot().subplots(figsize=(6, 4))
    return matplotlib_render(figure, "png")


def min_max_pass(d):
    return d.x10m.min(), d.x10m.max(), d.y10m.min(), d.y10m.max()


def peer_workloads(d):
    return [
        ("3 lines x 1,000 points, legend (PNG)", lines3_lodra, lines3_matplotlib, 10),
        ("scatter, 100,000 points (PNG)", scatter_lodra, scatter_matplotlib, 10),
        ("4x4 grid of histograms (PNG)", hist_grid_lodra, hist_grid_matplotlib, 10),
        ("12x4 grouped bars + error bars (PNG)", bars_lodra, bars_matplotlib, 10),
        ("line, 10^6 points (PNG)", lambda d: long_line_lodra(d.x1m, d.y1m, lodra_png),
         lambda d: long_line_matplotlib(d.x1m, d.y1m, "png"), 10),
        ("line, 10^6 points (SVG)", lambda d: long_line_lodra(d.x1m, d.y1m, lodra_svg),
         lambda d: long_line_matplotlib(d.x1m, d.y1m, "svg"), 30),
        ("heatmap 1000x1000 vs imshow (PNG)", lambda d: heatmap_lodra(d, lodra_png),
         lambda d: heatmap_matplotlib(d, "png"), 1),
        ("heatmap 1000x1000 vs imshow (SVG)", lambda d: heatmap_lodra(d, lodra_svg),
         lambda d: heatmap_matplotlib(d, "svg"), 1),
        ("empty 6x4 in axes, fixed cost (PNG)", empty_lodra, empty_matplotlib, 10),
    ]


def own_workloads(d):
    """lodra against itself or against numpy: (name, measured, reference, goal as at most)."""
    return [
        ("10^7-point line SVG / numpy min+max of x and y",
         lambda d: lodra_svg(d.line10m), min_max_pass, 3.0),
        ("unsorted / sorted 10^6-point line (PNG)",
         lambda d: long_line_lodra(d.x1m_unsorted, d.y1m, lodra_png),
         lambda d: long_line_lodra(d.x1m, d.y1m, lodra_png), 2.0),
        ("unsorted / sorted 10^6-point area (PNG)",
         lambda d: long_line_lodra(d.x1m_unsorted, d.y1m, lodra_png, area=True),
         lambda d: long_line_lodra(d.x1m, d.y1m, lodra_png, area=True), 2.0),
    ]


def timed(call, data):
    start = time.perf_counter()
    call(data)
    return time.perf_counter() - start


def floor_seconds(program):
    """The floor program's median for one render, run as a separate process."""
    result = subprocess.run(
        [program, "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true",
         "--benchmark_format=json"], check=True, capture_output=True, text=True)
    for entry in json.loads(result.stdout)["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            return entry["real_time"] * {"ns": 1e-9, "us": 1e-6, "ms": 1e-3}[entry["time_unit"]]
    raise RuntimeError("the floor program reported no median")


# Rasterising an unsorted long line takes minutes before it is bounded: one round of those.
SLOW = "unsorted"


def measure(rounds, floor, only, skip):
    d = Data()
    pairs = [(n, a, b) for n, a, b, _ in peer_workloads(d)] + [
        (n, a, b) for n, a, b, _ in own_workloads(d)]
    pairs = [p for p in pairs
             if (only is None or only in p[0]) and (skip is None or skip not in p[0])]
    times = {name: ([], []) for name, _, _ in pairs}
    floors = []
    for r in range(rounds):
        for name, first, second in pairs:
            if SLOW in name and r > 0:
                continue
            order = [(0, first), (1, second)] if r % 2 == 0 else [(1, second), (0, first)]
            for side, call in order:
                times[name][side].append(timed(call, d))
        if floor:
            floors.append(floor_seconds(floor))
    return d, times, floors


def row(name, first, second, ratio, goal):
    print(f"{name:48} {first * 1e3:9.1f} {second * 1e3:9.1f} {ratio:6.2f}x  {goal}")


def report(d, times, floors):
    median = statistics.median
    print(f"cores: {os.cpu_count()}, rounds: {len(next(iter(times.values()))[0])} "
          f"(unsorted: 1), dpi {DPI}")
    print(f"{'workload':48} {'lodra ms':>9} {'other ms':>9} {'ratio':>7}  goal")
    # Against matplotlib the ratio is how many times faster lodra is; against its own
    # references, how many times longer lodra takes.
    for name, _, _, goal in peer_workloads(d):
        if name in times:
            ours, theirs = (median(t) for t in times[name])
            row(name, ours, theirs, theirs / ours, f">= {goal}x")
    for name, _, _, goal in own_workloads(d):
        if name in times:
            measured, reference = (median(t) for t in times[name])
            row(name, measured, reference, measured / reference, f"<= {goal}x")
    fixed = "empty 6x4 in axes, fixed cost (PNG)"
    if floors and fixed in times:
        ours, floor = median(times[fixed][0]), median(floors)
        row("fixed cost / cairo+deflate floor", ours, floor, ours / floor, "<= 1.3x")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--floor", help="the built png_floor program")
    parser.add_argument("--only", help="run only the workloads whose name contains this")
    parser.add_argument("--skip", help="leave out the workloads whose name contains this")
    args = parser.parse_args()
    report(*measure(args.rounds, args.floor, args.only, args.skip))


if __name__ == "__main__":
    main()
