// Visiting a variant with one handler per alternative. Handlers name the alternatives they take
// (alone, or several at once through `OneOf`) rather than catching the rest with `auto`, so
// that a new alternative nobody handles fails to compile.
#pragma once

#include <concepts>

namespace lodra {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};

// `T` is one of `Alternatives`: `[](const OneOf<A, B> auto&) {}` handles A and B alike.
template <class T, class... Alternatives>
concept OneOf = (std::same_as<T, Alternatives> || ...);

}  // namespace lodra
