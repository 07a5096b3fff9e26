// Fuzz target: a character map table as it might come from any font on the machine. Choosing
// the primary subtable, collecting the secondary ones and looking code points up must stay in
// bounds, and the secondary subtables must keep their promises.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <span>

#include "text/cmap.h"

using namespace lodra::text;

namespace {

// Code points at the edges of every format's ranges, and a few taken from the input.
constexpr char32_t kProbes[] = {0,      0x20,   0x41,    0xFF,    0x100,    0x4E2D,   0xD7FF,
                                0xFFFE, 0xFFFF, 0x10000, 0x1F600, 0x10FFFF, 0x110000, 0xFFFFFFFF};

void look_up(const cmap::Subtable& subtable, std::span<const std::uint8_t> bytes) {
  for (char32_t c : kProbes) {
    if (auto glyph = cmap::subtable_glyph(subtable, c); glyph && *glyph == 0) std::abort();
  }
  for (std::size_t i = 0; i + 4 <= bytes.size() && i < 64; i += 4) {
    char32_t c = static_cast<char32_t>(bytes[i]) << 16 | bytes[i + 1] << 8 | bytes[i + 2];
    cmap::subtable_glyph(subtable, c);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  ByteReader table(bytes);
  auto primary = cmap::primary_subtable(table);
  if (primary) look_up(*primary, bytes);
  auto secondary = cmap::secondary_subtables(table);
  if (secondary.size() > cmap::kMaxSecondary) std::abort();
  std::set<std::uint32_t> offsets;
  for (const cmap::Subtable& subtable : secondary) {
    if (primary && subtable.offset == primary->offset) std::abort();
    if (!offsets.insert(subtable.offset).second) std::abort();
    look_up(subtable, bytes);
  }
  return 0;
}
