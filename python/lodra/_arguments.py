"""Checks of plain arguments (numbers, integers, text) whose refusals name the call and the
argument, as every refusal of the package does."""

from __future__ import annotations

import operator


def describe(value: object) -> str:
    """The type of `value` with its article: "a str", "an int", "a numpy.ndarray", "None"."""
    if value is None:
        return "None"
    kind = type(value)
    name = kind.__qualname__
    root = kind.__module__.split(".")[0]
    if root not in ("builtins", "__main__"):
        name = f"{root}.{name}"
    return f"{'an' if name[0].lower() in 'aeiou' else 'a'} {name}"


def number(value: float, call: str, arg: str) -> float:
    """`value` as a float, when it is a real number (bools are not)."""
    if isinstance(value, (float, int)) and not isinstance(value, bool):
        return float(value)
    if not isinstance(value, (bool, str, bytes)) and hasattr(value, "__float__"):
        return float(value)
    raise TypeError(f"{call}: {arg} is {describe(value)}; pass a number.")


def integer(value: int, call: str, arg: str) -> int:
    """`value` as an int, when it is an integer (bools are not)."""
    if not isinstance(value, bool):
        try:
            return operator.index(value)
        except TypeError:
            pass
    raise TypeError(f"{call}: {arg} is {describe(value)}; pass an integer.")


def flag(value: bool, call: str, arg: str) -> bool:
    """`value`, when it is a bool."""
    if isinstance(value, bool):
        return value
    raise TypeError(f"{call}: {arg} is {describe(value)}; pass True or False.")


def string(value: str, call: str, arg: str) -> str:
    """`value`, when it is a str of valid Unicode text."""
    if isinstance(value, str):
        return valid_text(value, call, arg)
    raise TypeError(f"{call}: {arg} is {describe(value)}; pass a str.")


def valid_text(value: str, call: str, arg: str) -> str:
    """`value`, unless it holds a lone surrogate, which no text can be drawn or written with;
    every text argument (names included) is refused alike."""
    try:
        value.encode("utf-8")
    except UnicodeEncodeError as error:
        code = ord(value[error.start])
        raise ValueError(f"{call}: {arg} holds the lone surrogate U+{code:04X} at index "
                         f"{error.start}; text must be valid Unicode.") from None
    return value
