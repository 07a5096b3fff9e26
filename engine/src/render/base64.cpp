/*
 * Encodes bytes as Base64 and appends them to out: each full 3-byte group becomes 4 characters,
 * and a 1- or 2-byte tail is padded with '='.
 */
#include "render/base64.h"

#include <string_view>

namespace lodra::render {

void append_base64(std::string& out, std::span<const std::uint8_t> bytes) {
  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // Reserves four characters per started group: 5 bytes need (5+2)/3·4 = 8.
  out.reserve(out.size() + (bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t word =
        std::uint32_t{bytes[i]} << 16 | std::uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
    for (int shift = 18; shift >= 0; shift -= 6) out += kAlphabet[(word >> shift) & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest == 0) return;
  // A 1-byte tail yields two characters and "=="; a 2-byte tail yields three characters and one
  // '='.
  std::uint32_t word = std::uint32_t{bytes[i]} << 16;
  if (rest == 2) word |= std::uint32_t{bytes[i + 1]} << 8;
  out += kAlphabet[(word >> 18) & 63];
  out += kAlphabet[(word >> 12) & 63];
  out += rest == 2 ? kAlphabet[(word >> 6) & 63] : '=';
  out += '=';
}

}  // namespace lodra::render
