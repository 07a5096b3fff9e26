"""Rendering many figures at once: on threads of this process (the engine releases the
interpreter lock while it renders), or on the workers of a Dask cluster (figures travel
pickled: with their calls and all their data, so the cost grows with the data they hold)."""

from __future__ import annotations

import sys
import time
from collections.abc import Callable, Iterable, Sequence
from concurrent.futures import ThreadPoolExecutor
from typing import IO, Any, Literal

from lodra._arguments import describe, integer
from lodra._figure import DEFAULT_DPI, Figure

Rendered = str | bytes
_QUIET_SECONDS = 2.0


def render_many(figures: Iterable[Figure], format: Literal["svg", "png"] = "svg", *,
                dpi: int = DEFAULT_DPI, threads: int | None = None, client: Any = None,
                progress: bool | None = None) -> list[Rendered]:
    """Renders every figure as SVG text or PNG bytes, in the order given.

    On `threads` threads of this process (by default one per core), or, with a Dask
    `client`, on the workers of its cluster. `progress` shows a bar on standard error; by
    default it appears on a terminal once the run has taken two seconds.

    >>> import lodra
    >>> figures = [lodra.Figure() for _ in range(3)]
    >>> for k, fig in enumerate(figures):
    ...     fig.add_axes().line([0, 1, 2], [k, 2 * k, k])
    >>> [svg[:4] for svg in lodra.render_many(figures, threads=2)]
    ['<svg', '<svg', '<svg']
    """
    call = "render_many()"
    batch = _figures(figures, call)
    render = _renderer(format, integer(dpi, call, "dpi"), call)
    bar = ProgressBar(len(batch), progress)
    if client is not None:
        return _on_cluster(client, render, batch, bar)
    workers = None if threads is None else integer(threads, call, "threads")
    with ThreadPoolExecutor(workers) as pool:
        results = []
        for rendered in pool.map(render, batch):
            results.append(rendered)
            bar.advance()
    bar.finish()
    return results


def _figures(figures: Iterable[Figure], call: str) -> list[Figure]:
    batch = list(figures)
    for i, figure in enumerate(batch):
        if not isinstance(figure, Figure):
            raise TypeError(f"{call}: figures[{i}] is {describe(figure)}; pass lodra Figures.")
    return batch


def _renderer(format: str, dpi: int, call: str) -> Callable[[Figure], Rendered]:
    if format == "svg":
        return _svg
    if format == "png":
        return lambda figure: figure.to_png(dpi)
    raise ValueError(f"{call}: format is {format!r}; use 'svg' or 'png'.")


def _svg(figure: Figure) -> str:
    return figure.to_svg()


def _on_cluster(client: Any, render: Callable[[Figure], Rendered], batch: Sequence[Figure],
                bar: ProgressBar) -> list[Rendered]:
    # Each figure is its own task; pure=False since equal pickles are still distinct figures.
    futures = client.map(render, batch, pure=False)
    position = {future.key: i for i, future in enumerate(futures)}
    results: list[Rendered] = [""] * len(batch)
    distributed = sys.modules["distributed"]
    for future in distributed.as_completed(futures):
        results[position[future.key]] = future.result()
        bar.advance()
    bar.finish()
    return results


class ProgressBar:
    """A one-line bar on standard error, redrawn at most ten times a second."""

    def __init__(self, total: int, shown: bool | None, stream: IO[str] | None = None) -> None:
        self._stream = stream or sys.stderr
        self._total, self._done = total, 0
        self._shown = shown
        self._start = self._drawn_at = time.monotonic()

    def advance(self) -> None:
        self._done += 1
        now = time.monotonic()
        if self._visible(now) and (now - self._drawn_at >= 0.1 or self._done == self._total):
            self._draw(now)

    def finish(self) -> None:
        if self._drawn_at != self._start:
            self._stream.write("\n")
            self._stream.flush()

    def _visible(self, now: float) -> bool:
        if self._shown is not None:
            return self._shown
        return self._stream.isatty() and now - self._start >= _QUIET_SECONDS

    def _draw(self, now: float) -> None:
        share = self._done / self._total if self._total else 1.0
        filled = round(30 * share)
        self._stream.write(f"\r[{'#' * filled}{'.' * (30 - filled)}] {self._done}/"
                           f"{self._total} figures, {now - self._start:.1f} s")
        self._stream.flush()
        self._drawn_at = now
