"""A native figure together with the calls that built it.

Keeping the calls lets a figure be built again: in another process (a pickled figure carries
its calls and their data), or with the reduced points of partitioned columns in place of the
columns, once the layout that decides how far they can be reduced is known. The calls hold
the data arrays as they were handed to the native module (no copy of float64 arrays), so a
figure keeps its data alive as long as it lives."""

from __future__ import annotations

from collections.abc import Callable, Iterator
from typing import Any

from lodra import _lodra, _lodra_plus

Call = tuple[str, tuple[Any, ...]]
# Calls of the second module are recorded under its name, so that a replay makes them again.
_PLUS = "_lodra_plus."
_RENDERS = frozenset({"to_png", "png_for_file", "to_svg", "svg_for_file"})


class Deferred:
    """Data standing in for a mark's arguments until the figure is drawn: `stand_in` is what
    the native figure holds meanwhile, `resolve` gives the arguments to draw with."""

    def stand_in(self) -> tuple[Any, ...]:
        raise NotImplementedError

    def resolve(self, figure: NativeLog, call: Call) -> tuple[Any, ...]:
        raise NotImplementedError


class NativeLog:
    """Forwards every call to a native figure and records the calls that changed it."""

    __slots__ = ("_arguments", "_calls", "_live", "_drawn")

    def __init__(self, *arguments: Any) -> None:
        self._arguments = arguments
        self._calls: list[Call] = []
        self._live = _lodra.Figure(*arguments)
        self._drawn: _lodra.Figure | None = None

    @property
    def arguments(self) -> tuple[Any, ...]:
        """The arguments the native figure was created with."""
        return self._arguments

    @property
    def calls(self) -> list[Call]:
        """The recorded calls, in order."""
        return self._calls

    def __getattr__(self, name: str) -> Callable[..., Any]:
        method = getattr(self._live, name)
        if name in _RENDERS:
            return lambda *arguments: getattr(self.drawable(), name)(*arguments)

        def recorded(*arguments: Any) -> Any:
            result = method(*arguments)
            self._record(name, arguments)
            return result

        return recorded

    def plus(self, name: str, *arguments: Any) -> Any:
        """Calls the second module's function `name` on the native figure, records it and
        returns what it gives."""
        result = getattr(_lodra_plus, name)(self._live, *arguments)
        self._record(_PLUS + name, arguments)
        return result

    def read(self, name: str, *arguments: Any) -> Any:
        """Calls the second module's function `name`, which only reads, on the native figure."""
        return getattr(_lodra_plus, name)(self._live, *arguments)

    def deferred(self, name: str, arguments: tuple[Any, ...]) -> None:
        """Adds a mark whose arguments include `Deferred` data: the native figure checks and
        holds their stand-ins until the figure is drawn."""
        getattr(self._live, name)(*_standing_in(arguments))
        self._record(name, arguments)

    def replayed(self, substitute: Callable[[Call], tuple[Any, ...]] | None = None
                 ) -> _lodra.Figure:
        """A new native figure built by the recorded calls, the arguments of each call
        replaced by `substitute(call)` when given."""
        native = _lodra.Figure(*self._arguments)
        for call in self._calls:
            _apply(native, call[0], substitute(call) if substitute else call[1])
        return native

    def drawable(self) -> _lodra.Figure:
        """The native figure to draw: the live one, or when deferred data was added, one
        rebuilt with that data resolved (kept until the next change)."""
        if not any(self.deferred_calls()):
            return self._live
        if self._drawn is None:
            self._drawn = self.replayed(lambda call: _resolved(self, call))
        return self._drawn

    def deferred_calls(self) -> Iterator[Call]:
        """The recorded calls with deferred data."""
        return (call for call in self._calls if _defers(call))

    def portable_calls(self) -> list[Call]:
        """The recorded calls with deferred data resolved: what a copy elsewhere needs."""
        return [(call[0], _resolved(self, call)) if _defers(call) else call
                for call in self._calls]

    def clone(self) -> NativeLog:
        copy = NativeLog.__new__(NativeLog)
        copy._arguments, copy._calls = self._arguments, list(self._calls)
        copy._live, copy._drawn = self._live.clone(), self._drawn
        return copy

    @classmethod
    def rebuilt(cls, arguments: tuple[Any, ...], calls: list[Call]) -> NativeLog:
        """A figure built again from its creation arguments and recorded calls."""
        log = cls(*arguments)
        for name, call_arguments in calls:
            if name.startswith(_PLUS):
                log.plus(name.removeprefix(_PLUS), *call_arguments)
            else:
                getattr(log, name)(*call_arguments)
        return log

    def _record(self, name: str, arguments: tuple[Any, ...]) -> None:
        self._calls.append((name, arguments))
        self._drawn = None


def _apply(native: _lodra.Figure, name: str, arguments: tuple[Any, ...]) -> None:
    if name.startswith(_PLUS):
        getattr(_lodra_plus, name.removeprefix(_PLUS))(native, *arguments)
    else:
        getattr(native, name)(*arguments)


def _defers(call: Call) -> bool:
    return any(isinstance(a, Deferred) for a in call[1])


def _standing_in(arguments: tuple[Any, ...]) -> tuple[Any, ...]:
    return tuple(part for a in arguments for part in (
        a.stand_in() if isinstance(a, Deferred) else (a,)))


def _resolved(log: NativeLog, call: Call) -> tuple[Any, ...]:
    return tuple(part for a in call[1] for part in (
        a.resolve(log, call) if isinstance(a, Deferred) else (a,)))
