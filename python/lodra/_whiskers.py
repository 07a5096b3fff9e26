"""The whiskers of grouped and stacked bars, named by the series they belong to."""

from __future__ import annotations

from collections.abc import Mapping
from typing import TYPE_CHECKING, Any, TypeAlias

from lodra._arguments import describe
from lodra._data import Numbers, numbers
from lodra._foreign import is_table
from lodra._tables import value_columns

if TYPE_CHECKING:
    from typing_extensions import Buffer

Whiskers: TypeAlias = "Mapping[str, Numbers] | Any"
"""Per series label, one number per category (NaN: that bar has no whisker): a mapping, or a
data frame whose columns are named by series labels (its key column, when the series came as
a frame with one, is left out)."""

WhiskerEntry: TypeAlias = "Buffer | tuple[Buffer, Buffer] | None"


def whisker_entries(labels: list[str], call: str, errors: Whiskers | None,
                    low: Whiskers | None, high: Whiskers | None,
                    key: object = None) -> list[WhiskerEntry] | None:
    """One entry per series: its symmetric errors, its (low, high) limits, or None for a
    series without whiskers; None when no series has any. `key` names the column of a frame
    that holds the categories, which is not a series."""
    given = {arg: _by_label(value, labels, call, arg, key)
             for arg, value in (("errors", errors), ("low", low), ("high", high))
             if value is not None}
    if not given:
        return None
    return [_entry(label, {arg: m.get(label) for arg, m in given.items()}, call)
            for label in labels]


def _by_label(value: object, labels: list[str], call: str, arg: str,
              key: object) -> Mapping[str, Any]:
    if is_table(value):
        value = value_columns(value, key)
    if not isinstance(value, Mapping):
        raise TypeError(f"{call}: {arg} is {describe(value)}; pass a mapping "
                        "{series label: one value per category} or a data frame of them.")
    for label in value:
        count = labels.count(label)
        if count == 0:
            raise ValueError(f"{call}: {arg} names {label!r}, which is not a series label; "
                             f"the series are {labels!r}.")
        if count > 1:
            raise ValueError(f"{call}: {arg} names {label!r}, the label of {count} series; "
                             "give the series distinct labels to put whiskers on one.")
    return value


def _entry(label: str, given: dict[str, Any], call: str) -> WhiskerEntry:
    errors, low, high = given.get("errors"), given.get("low"), given.get("high")
    if errors is not None and (low is not None or high is not None):
        raise ValueError(f"{call}: series {label!r} is in errors and in low or high; pass "
                         "errors= for symmetric whiskers or low= and high= for limits, not both.")
    if errors is not None:
        return numbers(errors, call, f"errors[{label!r}]")
    if low is None and high is None:
        return None
    if low is None or high is None:
        missing = "low" if low is None else "high"
        raise ValueError(f"{call}: series {label!r} is in {'high' if low is None else 'low'} "
                         f"but not in {missing}; pass both limits of its whiskers.")
    return numbers(low, call, f"low[{label!r}]"), numbers(high, call, f"high[{label!r}]")
