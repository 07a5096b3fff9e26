"""A long line (or a band around it) drawn from Dask arrays on a local cluster, and from a
DuckDB query, against the same points in memory: the same SVG, and the time and peak memory of
each. Each side runs in its own process, so the peaks do not mix; the Dask side reports its own
process and the largest worker.

    python3 bench/partitioned_line.py [ROWS] [WORKERS] [line|band]
                                      (default 10^8 rows, 2 workers, a line)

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


def curves(xp, x, mark):
    """The line's y, or the band's low and high around it, at a width that varies."""
    y = values(xp, x)
    if mark == "line":
        return (y,)
    spread = 0.2 + 0.1 * xp.sin(x * 0.013)
    return (y - spread, y + spread)


# The same columns as `curves`, in DuckDB.
_Y = "(sin(x * 1e-6) + 0.1 * sin(x * 0.37) + 3.0 * (x % 9999991 = 0)::DOUBLE)"
_SPREAD = "(0.2 + 0.1 * sin(x * 0.013))"
COLUMNS = {"line": (f"{_Y} AS y",),
           "band": (f"{_Y} - {_SPREAD} AS low", f"{_Y} + {_SPREAD} AS high")}


def draw(mark, x, *columns, data=None):
    import lodra

    figure = lodra.Figure()
    getattr(figure.add_axes(), mark)(x, *columns, label="signal", data=data)
    return figure.to_svg()


def in_memory(rows, mark):
    import numpy

    start = time.perf_counter()
    x = numpy.arange(rows, dtype=numpy.float64)
    svg = draw(mark, x, *curves(numpy, x, mark))
    return svg, time.perf_counter() - start, {}


def on_cluster(rows, workers, mark):
    import dask.array
    import distributed

    with distributed.LocalCluster(n_workers=workers, threads_per_worker=1,
                                  dashboard_address=":0") as cluster, \
            distributed.Client(cluster) as client:
        start = time.perf_counter()
        x = dask.array.arange(rows, dtype="float64", chunks=CHUNK)
        svg = draw(mark, x, *curves(dask.array, x, mark))
        elapsed = time.perf_counter() - start
        peaks = client.run(lambda: resource.getrusage(resource.RUSAGE_SELF).ru_maxrss)
    return svg, elapsed, {"largest worker peak MiB": max(peaks.values()) / 1024}


def in_duckdb(rows, mark):
    import duckdb

    start = time.perf_counter()
    relation = duckdb.sql(f"SELECT x, {', '.join(COLUMNS[mark])} "
                          f"FROM (SELECT range::DOUBLE AS x FROM range({rows}))")
    names = [column.rpartition(" AS ")[2] for column in COLUMNS[mark]]
    svg = draw(mark, "x", *names, data=relation)
    return svg, time.perf_counter() - start, {}


def side(name, rows, workers, mark):
    sides = {"memory": lambda: in_memory(rows, mark),
             "dask": lambda: on_cluster(rows, workers, mark),
             "duckdb": lambda: in_duckdb(rows, mark)}
    svg, elapsed, extra = sides[name]()
    peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024
    print(json.dumps({"svg sha256": hashlib.sha256(svg.encode()).hexdigest(),
                      "seconds": elapsed, "process peak MiB": peak, **extra}))


def run(name, rows, workers, mark):
    output = subprocess.run([sys.executable, __file__, "--side", name, str(rows), str(workers),
                             mark], check=True, capture_output=True, text=True).stdout
    return json.loads(output.strip().splitlines()[-1])


def main():
    if sys.argv[1:2] == ["--side"]:
        return side(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), sys.argv[5])
    rows = int(float(sys.argv[1])) if len(sys.argv) > 1 else 10**8
    workers = int(sys.argv[2]) if len(sys.argv) > 2 else 2
    mark = sys.argv[3] if len(sys.argv) > 3 else "line"
    memory, cluster = run("memory", rows, workers, mark), run("dask", rows, workers, mark)
    database = run("duckdb", rows, workers, mark)
    print(f"{rows:,} rows of a {mark}; Dask on {workers} local workers, chunks of {CHUNK:,}; "
          "DuckDB")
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
