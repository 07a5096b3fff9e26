"""Times the public `lodra` API against the same drawing made by direct calls on the native
module, and reports each ratio (public / native; 1.00 means the package costs nothing).

Workloads: adding a 10^7-point line (float64 arrays, which the package must hand over without
a copy of its own), building and rendering a four-panel figure as SVG and as PNG, and building
a small figure with many marks (where the per-call cost of the package shows most). Also
reports the peak of memory the package allocates while adding the 10^7-point line. Run with
lodra importable (installed, or PYTHONPATH pointing at an assembled package):

    python3 bench/public_api.py
"""

import math
import time
import tracemalloc

import numpy as np

import lodra
from lodra import _lodra as native

POINTS = 10_000_000
ROUNDS = 15
AUTO = (0, 0, 1.0)
AUTO_SIZE = (0, 0.0)
LINEAR, CATEGORY = (0, 10.0), (2, 10.0)
NAMES = ["north", "south", "east", "west"]


def best_times(first, second):
    """The best time of each of two runs, timed in alternation so that a busy machine slows
    both alike."""
    best = [math.inf, math.inf]
    for _ in range(ROUNDS):
        for i, run in enumerate((first, second)):
            start = time.perf_counter()
            run()
            best[i] = min(best[i], time.perf_counter() - start)
    return best


def native_figure(rows, cols, scales):
    figure = native.Figure(None, None, native.Theme.pigment(), rows, cols, 0, 0, 0)
    for (row, col), x_scale in zip(native.grid_cells(rows, cols, len(scales)), scales):
        figure.add_axes(1, row, 1, col, 1, 1, *x_scale, *LINEAR)
    return figure


def big_line_public(x, y):
    lodra.Figure().add_axes().line(x, y)


def big_line_native(x, y):
    native_figure(1, 1, [LINEAR]).line(0, 0, x, y, "", AUTO, 0, AUTO_SIZE)


def panels_public(data):
    x, wave, samples, heights = data
    fig = lodra.Figure(rows=2, cols=2)
    ax = fig.add_axes(0, 0)
    ax.line(x, wave, label="wave")
    ax.scatter(x[::50], wave[::50], label="points")
    fig.add_axes(0, 1).hist(samples, bins=40)
    fig.add_axes(1, 0, x="category").bar(NAMES, heights)
    fig.add_axes(1, 1, x="category").box(NAMES, [samples[i::4] for i in range(4)])
    fig.title("Four panels")
    return fig


def panels_native(data):
    x, wave, samples, heights = data
    fig = native_figure(2, 2, [LINEAR, LINEAR, CATEGORY, CATEGORY])
    fig.line(0, 0, x, wave, "wave", AUTO, 0, AUTO_SIZE)
    fig.scatter(0, 0, x[::50], wave[::50], "points", AUTO, 0, AUTO_SIZE)
    fig.hist(0, 1, samples, 40, "", AUTO)
    fig.bar(1, 0, NAMES, heights, "", AUTO)
    fig.box_plot(1, 1, NAMES, [samples[i::4] for i in range(4)], "", AUTO)
    fig.figure_title("Four panels")
    return fig


def many_marks_public(data):
    fig = lodra.Figure()
    ax = fig.add_axes()
    for i in range(200):
        ax.line(data, data, label=f"s{i % 7}", color="teal", dash="dashed", width=1.5)
    return fig


def many_marks_native(data):
    fig = native_figure(1, 1, [LINEAR])
    for i in range(200):
        fig.line(0, 0, data, data, f"s{i % 7}", (2, 0x2E8B8BFF, 1.0), 1, (2, 1.5))
    return fig


def report(name, public, native_run):
    public_time, native_time = best_times(public, native_run)
    print(f"{name:<38} public / native: {public_time / native_time:.3f} "
          f"({native_time * 1e3:.2f} ms native)")


def main():
    rng = np.random.default_rng(1)
    x = np.arange(POINTS, dtype=np.float64)
    y = np.sin(x * 1e-3)
    report("add a 10^7-point line", lambda: big_line_public(x, y), lambda: big_line_native(x, y))

    small_x = np.linspace(0, 20, 2000)
    data = (small_x, np.sin(small_x), rng.normal(size=4000), rng.uniform(1, 9, size=4))
    report("build four panels", lambda: panels_public(data), lambda: panels_native(data))
    public_fig, native_fig = panels_public(data), panels_native(data)
    assert public_fig.to_svg() == native_fig.to_svg(0)
    report("build and render four panels as SVG", lambda: panels_public(data).to_svg(),
           lambda: panels_native(data).to_svg(0))
    report("build and render four panels as PNG", lambda: panels_public(data).to_png(100),
           lambda: panels_native(data).to_png(100))
    tiny = np.array([0.0, 1.0, math.pi])
    report("200 small lines, one call each", lambda: many_marks_public(tiny),
           lambda: many_marks_native(tiny))

    tracemalloc.start()
    big_line_public(x, y)
    peak = tracemalloc.get_traced_memory()[1]
    tracemalloc.stop()
    print(f"peak Python allocation adding a 10^7-point line: {peak / (8 * POINTS):.5f} "
          "of one array copy")


if __name__ == "__main__":
    main()
