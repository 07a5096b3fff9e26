"""Times a 10^6-point time series against the same series on a linear axis.

The time series takes numpy datetime64 dates (converted to instants as it is added) and draws
calendar ticks; the linear one takes the same instants as plain float64 numbers. Each round
builds and renders both, alternating which goes first, so that a busy machine slows both alike;
the medians are compared. Goal: the time series within 1.2x of the linear one. Run with lodra
importable (for example PYTHONPATH pointing at an assembled package):

    python3 bench/time_axis.py
"""

import statistics
import time

import numpy as np

import lodra

POINTS = 1_000_000
ROUNDS = 15


def timed(run):
    start = time.perf_counter()
    run()
    return time.perf_counter() - start


def main():
    dates = np.datetime64("2020-01-01T00:00") + np.arange(POINTS) * np.timedelta64(90, "s")
    numbers = dates.astype("datetime64[us]").astype("int64").astype("float64")
    y = np.cumsum(np.sin(np.arange(POINTS) * 1e-3))

    def drawn(x, output):
        figure = lodra.Figure()
        figure.add_axes().line(x, y)
        return figure.to_png() if output == "png" else figure.to_svg()

    for output in ("png", "svg"):
        on_time, on_linear = [], []
        for round_ in range(ROUNDS):
            pair = [(on_time, dates), (on_linear, numbers)]
            for times, x in pair if round_ % 2 == 0 else reversed(pair):
                times.append(timed(lambda: drawn(x, output)))
        time_median = statistics.median(on_time)
        linear_median = statistics.median(on_linear)
        print(f"{output.upper()}: time axis {time_median * 1e3:.1f} ms, linear axis "
              f"{linear_median * 1e3:.1f} ms, ratio {time_median / linear_median:.3f}x "
              "(goal <= 1.2x)")


if __name__ == "__main__":
    main()
