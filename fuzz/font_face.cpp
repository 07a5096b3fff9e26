// Fuzz target: a font file as it might come from any font on the machine. Reading its coverage
// for the system font index, and parsing it as a face and asking which characters it draws,
// must stay in bounds and within the work allowance, and faults must stay inside the guard.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "text/coverage.h"
#include "text/face.h"
#include "text/guard.h"

using namespace lodra::text;

namespace {

constexpr std::uint64_t kAllowance = 4096;
constexpr char32_t kProbes[] = {0x20, 0x41, 0xE9, 0x4E2D, 0xFFFF, 0x1F600, 0x10FFFF};

void check_coverage(std::span<const std::uint8_t> bytes) {
  auto read = guard::guarded([&] { return index::coverage(bytes, 0, kAllowance); });
  if (!read || !*read) return;
  const index::FaceCoverage& coverage = **read;
  if (coverage.work > kAllowance + 1) std::abort();
  if (coverage.abandoned && !coverage.ranges.empty()) std::abort();
  for (std::size_t i = 0; i < coverage.ranges.size(); ++i) {
    const CodeRange& range = coverage.ranges[i];
    if (range.start > range.end || range.end > 0x10FFFF) std::abort();
    // Sorted, disjoint and non-adjacent.
    if (i > 0 && range.start <= coverage.ranges[i - 1].end + 1) std::abort();
    if (!covers(coverage.ranges, range.start) || !covers(coverage.ranges, range.end)) std::abort();
  }
}

void check_face(std::span<const std::uint8_t> bytes) {
  guard::guarded([&] {
    auto face = Face::parse(bytes, 0);
    if (!face) return;
    for (char32_t c : kProbes) {
      auto glyph = face->glyph_for(c);
      if (glyph && *glyph == 0) std::abort();
      // The lookup cache answers a second time as the map did the first.
      if (face->glyph_for(c) != glyph) std::abort();
      if (auto drawn = face->draws(c)) face->extents(*drawn);
    }
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  check_coverage(bytes);
  check_face(bytes);
  return 0;
}
