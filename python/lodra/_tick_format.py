"""How tick labels are written: automatic, fixed decimals, percent or scientific, with an
optional prefix and suffix."""

from __future__ import annotations

from typing import ClassVar, Protocol, overload

from lodra import _lodra
from lodra._arguments import describe, integer, string
from lodra._value import NativeValue

_AUTOMATIC, _FIXED, _PERCENT, _SCIENTIFIC = 0, 1, 2, 3
_NAMES = {_FIXED: "fixed", _PERCENT: "percent"}


class _Affixer(Protocol):
    def __call__(self, prefix: str = "", suffix: str = "") -> TickFormat: ...


class _AffixMethod:
    """`TickFormat.affix(...)` starts from the automatic format; `fmt.affix(...)` keeps the
    kind and decimals of `fmt`."""

    @overload
    def __get__(self, instance: None, owner: type[TickFormat]) -> _Affixer: ...
    @overload
    def __get__(self, instance: TickFormat, owner: type[TickFormat]) -> _Affixer: ...

    def __get__(self, instance: TickFormat | None, owner: type[TickFormat]) -> _Affixer:
        base = owner.AUTO if instance is None else instance

        def affix(prefix: str = "", suffix: str = "") -> TickFormat:
            """This format (the automatic one, called on the class) with `prefix` before and
            `suffix` after every label."""
            return TickFormat._checked(base._kind, base._decimals, prefix, suffix)

        return affix


class TickFormat(NativeValue):
    """The format of an axis's tick labels.

    >>> TickFormat.fixed(2)
    TickFormat.fixed(2)
    >>> TickFormat.percent(1).affix(suffix=" of sales")
    TickFormat.percent(1).affix('', ' of sales')
    >>> TickFormat.affix("$")
    TickFormat.AUTO.affix('$', '')
    """

    __slots__ = ("_kind", "_decimals", "_prefix", "_suffix")

    AUTO: ClassVar[TickFormat]
    """The shortest labels that tell the ticks apart."""
    SCIENTIFIC: ClassVar[TickFormat]
    """Exponent notation."""

    affix = _AffixMethod()

    def __init__(self, kind: int, decimals: int, prefix: str, suffix: str) -> None:
        # Private: use the constructors, which check their values.
        self._kind = kind
        self._decimals = decimals
        self._prefix = prefix
        self._suffix = suffix

    @classmethod
    def _checked(cls, kind: int, decimals: int, prefix: str, suffix: str) -> TickFormat:
        made = cls(kind, decimals, string(prefix, "TickFormat.affix()", "prefix"),
                   string(suffix, "TickFormat.affix()", "suffix"))
        _lodra.check_tick_format(made._spec())
        return made

    @classmethod
    def fixed(cls, decimals: int) -> TickFormat:
        """Numbers with exactly `decimals` decimals, from 0 to 12."""
        return cls._checked(_FIXED, integer(decimals, "TickFormat.fixed()", "decimals"), "", "")

    @classmethod
    def percent(cls, decimals: int = 0) -> TickFormat:
        """Fractions as percentages with `decimals` decimals: 0.25 becomes "25%"."""
        decimals = integer(decimals, "TickFormat.percent()", "decimals")
        return cls._checked(_PERCENT, decimals, "", "")

    def _spec(self) -> tuple[int, int, str, str]:
        """The (kind, decimals, prefix, suffix) tuple the native module takes."""
        return (self._kind, self._decimals, self._prefix, self._suffix)

    def __repr__(self) -> str:
        if self._kind in _NAMES:
            base = f"TickFormat.{_NAMES[self._kind]}({self._decimals})"
        else:
            base = "TickFormat.AUTO" if self._kind == _AUTOMATIC else "TickFormat.SCIENTIFIC"
        if self._prefix or self._suffix:
            return f"{base}.affix({self._prefix!r}, {self._suffix!r})"
        return base


TickFormat.AUTO = TickFormat(_AUTOMATIC, 0, "", "")
TickFormat.SCIENTIFIC = TickFormat(_SCIENTIFIC, 0, "", "")


def tick_format_spec(value: TickFormat, call: str, arg: str) -> tuple[int, int, str, str]:
    """The native tuple for a tick format argument."""
    if isinstance(value, TickFormat):
        return value._spec()
    raise TypeError(f"{call}: {arg} is {describe(value)}; pass a TickFormat.")
