"""The several series of grouped and stacked marks, and the several distributions of grouped
box and violin plots, from mappings, lists or tables."""

from __future__ import annotations

from array import array
from collections.abc import Mapping, Sequence
from dataclasses import dataclass
from typing import TYPE_CHECKING, Any, TypeAlias

from lodra._arguments import describe, string
from lodra._color import Color, ColorLike, color_spec
from lodra._data import Numbers, names, numbers
from lodra._foreign import is_table
from lodra._tables import split_table

if TYPE_CHECKING:
    from typing_extensions import Buffer

ColorSpec: TypeAlias = "tuple[int, int, float]"


@dataclass(frozen=True)
class Series:
    """One labelled series of a grouped or stacked mark.

    >>> Series("north", [3, 5, 2], color="teal")
    Series(label='north', values=[3, 5, 2], color='teal')
    """

    label: str
    values: Numbers
    color: ColorLike = Color.AUTO


@dataclass(frozen=True)
class Distribution:
    """One labelled set of samples per category, for grouped box and violin plots."""

    label: str
    groups: Sequence[Numbers]
    color: ColorLike = Color.AUTO


SeriesData: TypeAlias = "Mapping[str, Numbers] | Sequence[Series] | Any"
"""Series: a mapping {label: values}, a list of `Series`, or a data frame whose columns are
the series."""

DistributionData: TypeAlias = "Mapping[str, Sequence[Numbers]] | Sequence[Distribution] | Any"
"""Distributions: a mapping {label: one group of samples per category}, a list of
`Distribution`, or a data frame whose columns are the distributions and whose index (or a
named column) gives each sample's category."""


def keyed_series(keys: Any, series: SeriesData | None, call: str, keys_arg: str
                 ) -> tuple[Any, list[tuple[str, Buffer, ColorSpec]]]:
    """The keys (categories or x values) and the series of a grouped or stacked call: the
    keys may be a table (then its index gives the keys), or the name of a column of the
    table passed as `series`."""
    if series is None:
        keys, series = None, keys
    if is_table(series):
        keys, columns = split_table(series, keys, call)
        return keys, [(label, numbers(v, call, f"series[{label!r}]"), Color.AUTO._spec())
                      for label, v in columns]
    if keys is None:
        raise TypeError(f"{call}: {keys_arg} is missing; pass it before the series, or pass a "
                        "data frame alone.")
    return keys, series_specs(series, call)


def series_specs(series: SeriesData, call: str) -> list[tuple[str, Buffer, ColorSpec]]:
    """Series from a mapping or a list of `Series`."""
    if isinstance(series, Mapping):
        return [(string(label, call, "series label"), numbers(v, call, f"series[{label!r}]"),
                 Color.AUTO._spec()) for label, v in series.items()]
    items = _sequence(series, call, "series", "a mapping {label: values} or a list of Series")
    return [_one_series(s, call, f"series[{i}]") for i, s in enumerate(items)]


def _one_series(item: object, call: str, arg: str) -> tuple[str, Buffer, ColorSpec]:
    if not isinstance(item, Series):
        raise TypeError(f"{call}: {arg} is {describe(item)}; pass Series(label, values).")
    return (string(item.label, call, f"{arg}.label"), numbers(item.values, call, f"{arg}.values"),
            color_spec(item.color, call, f"{arg}.color"))


def groups_of(groups: object, call: str, arg: str) -> list[Buffer]:
    """One buffer of samples per category."""
    items = _sequence(groups, call, arg, "a list with one group of samples per category")
    return [numbers(g, call, f"{arg}[{i}]") for i, g in enumerate(items)]


def keyed_distributions(categories: Any, distributions: DistributionData | None, call: str
                        ) -> tuple[list[str], list[tuple[str, list[Buffer], ColorSpec]]]:
    """The categories and the distributions of a grouped box or violin call."""
    if distributions is None:
        categories, distributions = None, categories
    if is_table(distributions):
        return _table_distributions(categories, distributions, call)
    if categories is None:
        raise TypeError(f"{call}: categories is missing; pass it before the distributions, "
                        "or pass a data frame alone.")
    category_names = names(categories, call, "categories")
    if isinstance(distributions, Mapping):
        return category_names, [
            (string(label, call, "distribution label"),
             groups_of(g, call, f"distributions[{label!r}]"), Color.AUTO._spec())
            for label, g in distributions.items()]
    items = _sequence(distributions, call, "distributions",
                      "a mapping {label: groups} or a list of Distribution")
    return category_names, [_one_distribution(d, call, f"distributions[{i}]")
                            for i, d in enumerate(items)]


def _one_distribution(item: object, call: str, arg: str
                      ) -> tuple[str, list[Buffer], ColorSpec]:
    if not isinstance(item, Distribution):
        raise TypeError(f"{call}: {arg} is {describe(item)}; pass Distribution(label, groups).")
    return (string(item.label, call, f"{arg}.label"),
            groups_of(item.groups, call, f"{arg}.groups"),
            color_spec(item.color, call, f"{arg}.color"))


def _table_distributions(key: object, table: Any, call: str
                         ) -> tuple[list[str], list[tuple[str, list[Buffer], ColorSpec]]]:
    keys, columns = split_table(table, key, call)
    category_of_row = names(keys, call, "categories")
    rows_of: dict[str, list[int]] = {}
    for row, category in enumerate(category_of_row):
        rows_of.setdefault(category, []).append(row)
    result: list[tuple[str, list[Buffer], ColorSpec]] = []
    for label, values in columns:
        samples = memoryview(numbers(values, call, f"distributions[{label!r}]"))
        groups: list[Buffer] = [array("d", (samples[row] for row in rows))
                                for rows in rows_of.values()]
        result.append((label, groups, Color.AUTO._spec()))
    return list(rows_of), result


def _sequence(value: object, call: str, arg: str, advice: str) -> Sequence[Any]:
    if isinstance(value, (str, bytes)) or not isinstance(value, Sequence):
        raise TypeError(f"{call}: {arg} is {describe(value)}; pass {advice}.")
    return value
