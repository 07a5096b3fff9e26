"""How tick labels are written: automatic, fixed decimals, percent, scientific, grouped
thousands, compact units or powers of ten, with an optional prefix and suffix."""

from __future__ import annotations

from typing import ClassVar, Protocol, overload

from lodra import _lodra_plus
from lodra._arguments import describe, integer, string
from lodra._errors import style_error
from lodra._value import NativeValue

_AUTOMATIC, _FIXED, _PERCENT, _SCIENTIFIC = 0, 1, 2, 3
_GROUPED, _GROUPED_FIXED, _COMPACT, _POWERS, _SHORT_OR_POWERS = 4, 5, 6, 7, 8
_NAMES = {_FIXED: "fixed", _PERCENT: "percent", _GROUPED_FIXED: "grouped"}
_CALLS = {
    _AUTOMATIC: "TickFormat.AUTO",
    _SCIENTIFIC: "TickFormat.SCIENTIFIC",
    _GROUPED: "TickFormat.grouped()",
    _COMPACT: "TickFormat.compact()",
    _POWERS: "TickFormat.powers()",
    _SHORT_OR_POWERS: "TickFormat.powers(plain_when_short=True)",
}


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
            made = TickFormat._checked(base._kind, base._decimals, prefix, suffix)
            if not prefix and not suffix:
                raise style_error("TickFormat.affix()", "prefix",
                                  "prefix and suffix are both empty; an affix needs text.",
                                  "pass prefix= or suffix=, or use the format without affix().")
            return made

        return affix


class TickFormat(NativeValue):
    """The format of an axis's tick labels.

    >>> TickFormat.fixed(2)
    TickFormat.fixed(2)
    >>> TickFormat.percent(1).affix(suffix=" of sales")
    TickFormat.percent(1).affix('', ' of sales')
    >>> TickFormat.affix("$")
    TickFormat.AUTO.affix('$', '')
    >>> TickFormat.compact().affix("$")
    TickFormat.compact().affix('$', '')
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
        _lodra_plus.check_tick_format(made._spec())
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

    @classmethod
    def grouped(cls, decimals: int | None = None) -> TickFormat:
        """Thousands separated by commas ("12,000", "1,250.5"): with `decimals` decimals (0 to
        12), or by default as many as the ticks need to read apart."""
        if decimals is None:
            return cls._checked(_GROUPED, 0, "", "")
        decimals = integer(decimals, "TickFormat.grouped()", "decimals")
        return cls._checked(_GROUPED_FIXED, decimals, "", "")

    @classmethod
    def compact(cls) -> TickFormat:
        """Thousands, millions, billions and trillions as k, M, B and T ("950", "1.2k", "3.4M",
        "5T"), with as many digits as the ticks need to read exactly and apart."""
        return cls._checked(_COMPACT, 0, "", "")

    @classmethod
    def powers(cls, plain_when_short: bool = False) -> TickFormat:
        """Powers of ten with superscript exponents ("10³", "10⁻²"), for log axes. With
        `plain_when_short`, labels of at most four characters stay plain ("1", "10", "1000"),
        so both axes of a log-log chart switch at the same magnitudes."""
        if not isinstance(plain_when_short, bool):
            raise TypeError("TickFormat.powers(): plain_when_short is "
                            f"{describe(plain_when_short)}; pass True or False.")
        return cls._checked(_SHORT_OR_POWERS if plain_when_short else _POWERS, 0, "", "")

    def _spec(self) -> tuple[int, int, str, str]:
        """The (kind, decimals, prefix, suffix) tuple the native module takes."""
        return (self._kind, self._decimals, self._prefix, self._suffix)

    def __repr__(self) -> str:
        if self._kind in _NAMES:
            base = f"TickFormat.{_NAMES[self._kind]}({self._decimals})"
        else:
            base = _CALLS[self._kind]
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
