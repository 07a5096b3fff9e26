"""The base of the small immutable value types, which compare by their native form."""

from __future__ import annotations


class NativeValue:
    """A value that travels to the native module as a tuple, and is equal to another value of
    its class with the same tuple."""

    __slots__ = ()

    def _spec(self) -> tuple[object, ...]:
        """The tuple the native module takes."""
        raise NotImplementedError

    def __eq__(self, other: object) -> bool:
        if type(other) is not type(self):
            return NotImplemented
        assert isinstance(other, NativeValue)
        return self._spec() == other._spec()

    def __hash__(self) -> int:
        return hash(self._spec())


def number_text(value: float) -> str:
    """A number as the native module's messages write it in calls: 2.0 as "2", 1.5 as "1.5"."""
    return str(int(value)) if value.is_integer() and abs(value) < 1e15 else repr(value)
