"""Matrices as heatmaps take them: the values row after row in one float64 buffer, and the
cells' edges along each side, from edges, centres or names."""

from __future__ import annotations

import math
import sys
from array import array
from collections.abc import Sequence
from typing import TYPE_CHECKING, Any, NamedTuple, TypeAlias

from lodra._arguments import describe
from lodra._data import ArrayLike, Names, Numbers, XValues, numbers, x_values
from lodra._errors import data_error

if TYPE_CHECKING:
    from typing_extensions import Buffer

Matrix: TypeAlias = "Sequence[Numbers] | ArrayLike"
"""A matrix: a two-dimensional numpy array (or a data frame of numbers), or a list of rows."""

_CELLS_HINT = "pass a list of rows of one length, or a two-dimensional array."


class Cells(NamedTuple):
    """The values row after row, with the matrix's shape."""

    values: Buffer
    rows: int
    columns: int


def matrix(value: Matrix, call: str, arg: str) -> Cells:
    """`value` as its values row after row; ragged and empty matrices are refused."""
    if hasattr(value, "__array__") and hasattr(value, "shape"):
        return _array_cells(value, call, arg)
    if isinstance(value, (str, bytes)) or not isinstance(value, Sequence):
        raise TypeError(f"{call}: {arg} is {describe(value)}; {_CELLS_HINT}")
    rows = [memoryview(numbers(row, call, f"{arg}[{i}]")) for i, row in enumerate(value)]
    if not rows or len(rows[0]) == 0:
        raise data_error(call, arg, f"{arg} is empty; a heatmap needs at least one cell.",
                         _CELLS_HINT)
    width = len(rows[0])
    for i, row in enumerate(rows):
        if len(row) != width:
            raise data_error(call, arg, f"{arg}[{i}] has {len(row)} values but {arg}[0] has "
                             f"{width}; the rows of a matrix have one length.", _CELLS_HINT)
    flat = array("d")
    for row in rows:
        flat.frombytes(row.tobytes())
    return Cells(flat, len(rows), width)


def _array_cells(value: Any, call: str, arg: str) -> Cells:
    numpy = sys.modules["numpy"]
    grid = numpy.asarray(value)
    if grid.ndim != 2:
        raise data_error(call, arg, f"{arg} is a {grid.ndim}-dimensional array; a heatmap "
                         "takes a matrix.", _CELLS_HINT)
    if grid.size == 0:
        raise data_error(call, arg, f"{arg} is empty ({grid.shape[0]} × {grid.shape[1]}); a "
                         "heatmap needs at least one cell.", _CELLS_HINT)
    flat = numbers(numpy.ascontiguousarray(grid).reshape(-1), call, arg)
    return Cells(flat, int(grid.shape[0]), int(grid.shape[1]))


def edges(value: Numbers | None, cells: int, log: bool, call: str, arg: str) -> Buffer:
    """Cell edges along one side from `cells` + 1 edges, or from `cells` centres (each edge
    halfway between two centres, in the axis's own terms, the outer ones as far out again);
    None stands for the centres 0, 1, 2, ..."""
    given = memoryview(numbers(range(cells) if value is None else value, call, arg))
    if len(given) == cells + 1:
        return given
    if len(given) != cells:
        raise data_error(call, arg, f"{arg} has {len(given)} values for {cells} cells.",
                         f"give {cells} centres or {cells + 1} edges.")
    scale = [math.log(v) if log and v > 0 else v for v in given.tolist()]
    if any(not math.isfinite(v) for v in scale):
        return given  # the engine names the value it refuses
    if cells == 1:
        sides = [scale[0] - 0.5, scale[0] + 0.5]
    else:
        middles = [(a + b) / 2 for a, b in zip(scale, scale[1:])]
        sides = [2 * scale[0] - middles[0], *middles, 2 * scale[-1] - middles[-1]]
    return array("d", (math.exp(v) for v in sides) if log else sides)


def names_or_edges(value: XValues | None, cells: int, log: bool, call: str,
                   arg: str) -> Buffer | list[str]:
    """Category names as they are, else edges as `edges` gives them."""
    if value is None:
        return edges(None, cells, log, call, arg)
    given = x_values(value, call, arg)
    return given if isinstance(given, list) else edges(given, cells, log, call, arg)


def row_names(value: Names | Numbers | None) -> list[str] | None:
    """The names of rows, read from the top; None for numbers (or None)."""
    if value is None:
        return None
    if isinstance(value, (list, tuple)) and value and isinstance(value[0], str):
        return list(value)
    kind = getattr(getattr(value, "dtype", None), "kind", "")
    texts = kind in ("U", "S")
    return [str(v) for v in value.tolist()] if texts else None  # type: ignore[union-attr]


def grid_edges(low: float, high: float, bins: int) -> array[float]:
    """The edges of `bins` equal bins over [low, high], as the engine counted them."""
    step = (high - low) / bins
    return array("d", [i * step + low for i in range(bins)] + [high])


def grid_side(call: str, side: int, bins: Any, size: Any,
              limits: Any) -> tuple[int, float | None, float | None, float | None]:
    """The bins, bin size and limits along x (`side` 0) or y (1), each given for both sides
    or as a pair."""
    def pick(value: Any) -> Any:
        return value[side] if isinstance(value, tuple) else value
    count = pick(bins)
    if isinstance(count, bool) or not isinstance(count, int):
        raise TypeError(f"{call}: bins is {describe(bins)}; pass a whole number or a pair.")
    width = pick(size)
    span = None if limits is None else limits[side]
    low, high = (None, None) if span is None else (float(span[0]), float(span[1]))
    return count, None if width is None else float(width), low, high
