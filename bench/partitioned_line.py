"""A long line drawn from a Dask array on a local cluster, and from a DuckDB query, against the
same points in memory: the same SVG, and the time and peak memory of each. Each side runs in
its own process, so the peaks do not mix; the Dask side reports its own process and the
largest worker.

    python3 bench/partitioned_line.py [ROWS] [WORKERS]     (default 10^8 rows, 2 workers)

Needs lodra importable (for example PYTHONPATH=build/dev/pkg), numpy, dask[distributed] and
duckdb.
"""

import hashlib
import json
import resource
import subprocess
import sys
import time

CHUNK = 5_000_000


def values(xp, x):
    """y of the benchmark line: a slow wave with fast ripples and rare spikes."""
    return xp.sin(x * 1e-6) + 0.1 * xp.sin(x * 0.37) + 3.0 * (x % 9_999_991 == 0)


def draw(x, y):
    import lodra

    figure = lodra.Figure()
    figure.add_axes().line(x, y, label="signal")
    return figure.to_svg()


def in_memory(rows):
    import numpy

    start = time.perf_counter()
    x = numpy.arange(rows, dtype=numpy.float64)
    svg = draw(x, values(numpy, x))
    return svg, time.perf_counter() - start, {}


def on_cluster(rows, workers):
    import dask.array
    import distributed

    with distributed.LocalCluster(n_workers=workers, threads_per_worker=1,
                                  dashboard_address=":0") as cluster, \
            distributed.Client(cluster) as client:
        start = time.perf_counter()
        x = dask.array.arange(rows, dtype="float64", chunks=CHUNK)
        svg = draw(x, values(dask.array, x))
        elapsed = time.perf_counter() - start
        peaks = client.run(lambda: resource.getrusage(resource.RUSAGE_SELF).ru_maxrss)
    return svg, elapsed, {"largest worker peak MiB": max(peaks.values()) / 1024}


def in_duckdb(rows):
    import duckdb

    start = time.perf_counter()
    relation = duckdb.sql(
        f"SELECT x, sin(x * 1e-6) + 0.1 * sin(x * 0.37) + 3.0 * (x % 9999991 = 0)::DOUBLE AS y "
        f"FROM (SELECT range::DOUBLE AS x FROM range({rows}))")
    import lodra

    figure = lodra.Figure()
    figure.add_axes().line("x", "y", data=relation, label="signal")
    svg = figure.to_svg()
    return svg, time.perf_counter() - start, {}


def side(name, rows, workers):
    sides = {"memory": lambda: in_memory(rows), "dask": lambda: on_cluster(rows, workers),
             "duckdb": lambda: in_duckdb(rows)}
    svg, elapsed, extra = sides[name]()
    peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024
    print(json.dumps({"svg sha256": hashlib.sha256(svg.encode()).hexdigest(),
                      "seconds": elapsed, "process peak MiB": peak, **extra}))


def run(name, rows, workers):
    output = subprocess.run([sys.executable, __file__, "--side", name, str(rows), str(workers)],
                            check=True, capture_output=True, text=True).stdout
    return json.loads(output.strip().splitlines()[-1])


def main():
    if sys.argv[1:2] == ["--side"]:
        return side(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]))
    rows = int(float(sys.argv[1])) if len(sys.argv) > 1 else 10**8
    workers = int(sys.argv[2]) if len(sys.argv) > 2 else 2
    memory, cluster = run("memory", rows, workers), run("dask", rows, workers)
    database = run("duckdb", rows, workers)
    print(f"{rows:,} rows; Dask on {workers} local workers, chunks of {CHUNK:,}; DuckDB")
    for name, result in (("in memory", memory), ("Dask", cluster), ("DuckDB", database)):
        print(f"  {name:9}: {json.dumps(result)}")
    for name, result in (("Dask", cluster), ("DuckDB", database)):
        print(f"  same SVG ({name}): {memory['svg sha256'] == result['svg sha256']}; "
              f"time {name} / memory: {result['seconds'] / memory['seconds']:.2f}")
    client_peak = cluster["process peak MiB"] / memory["process peak MiB"]
    worker_peak = cluster["largest worker peak MiB"] / memory["process peak MiB"]
    print(f"  peak memory Dask / memory: client {client_peak:.3f}, largest worker "
          f"{worker_peak:.3f}")


if __name__ == "__main__":
    main()
