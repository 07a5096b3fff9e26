/*
 * Builds the shared float lists together with their extents. fill_floats grows the vector one
 * 4096-value piece at a time and merges each piece's extent right after the piece is written, and
 * copy_floats copies through it. Reservations of 4 MiB or more ask for huge pages where
 * MADV_HUGEPAGE exists.
 */
#include "model/shared_data.h"

#include <algorithm>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace lodra {

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

// Advice only: where it is not taken, the list is filled from ordinary pages.
void advise_huge_pages([[maybe_unused]] const double* first, [[maybe_unused]] std::size_t count) {
#if defined(MADV_HUGEPAGE)
  // Rounds the start up and the end down to 2 MiB, so only whole pages inside the buffer are
  // advised: a buffer at 0x1F0000 of 5 MiB is advised from 0x200000 to 0x600000.
  auto begin = (reinterpret_cast<std::uintptr_t>(first) + kHugePage - 1) & ~(kHugePage - 1);
  auto end = reinterpret_cast<std::uintptr_t>(first + count) & ~(kHugePage - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

}  // namespace

SharedFloats share_floats(std::vector<double> values) {
  Extent extent = extent_of(values);
  return SharedFloats(std::move(values), extent);
}

SharedFloats fill_floats(std::size_t count, const FillPiece& fill) {
  constexpr std::size_t kPiece = 4096;  // 32 KiB
  std::vector<double> values = reserve_floats(count);
  Extent extent;
  for (std::size_t first = 0; first < count; first += kPiece) {
    values.resize(first + std::min(kPiece, count - first));
    std::span<double> piece(values.begin() + static_cast<std::ptrdiff_t>(first), values.end());
    fill(first, piece);
    extent = merged(extent, extent_of(piece));
  }
  return SharedFloats(std::move(values), extent);
}

SharedFloats copy_floats(std::span<const double> source) {
  return fill_floats(source.size(), [source](std::size_t first, std::span<double> piece) {
    std::ranges::copy(source.subspan(first, piece.size()), piece.begin());
  });
}

std::vector<double> reserve_floats(std::size_t count) {
  std::vector<double> values;
  values.reserve(count);
  // Four MiB, or 524288 doubles, always contain at least one whole aligned 2 MiB page.
  if (count * sizeof(double) >= 2 * kHugePage) advise_huge_pages(values.data(), count);
  return values;
}

}  // namespace lodra
