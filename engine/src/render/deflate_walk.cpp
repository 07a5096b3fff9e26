#include "render/deflate_walk.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

namespace lodra::render {

namespace {

constexpr unsigned kMaxCodeBits = 15;
constexpr unsigned kEndOfBlock = 256;

// Bits are read least significant first, as deflate packs them.
class BitReader {
 public:
  explicit BitReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // The next `count` (at most 32) bits, without consuming them; zeros past the end.
  std::uint32_t peek(unsigned count) const {
    const std::size_t at = position_ / 8;
    std::uint64_t word = 0;
    if (at < bytes_.size())
      std::memcpy(&word, bytes_.data() + at, std::min<std::size_t>(8, bytes_.size() - at));
    return static_cast<std::uint32_t>((word >> (position_ % 8)) &
                                      ((std::uint64_t{1} << count) - 1));
  }
  void skip(std::size_t count) { position_ += count; }
  std::uint32_t read(unsigned count) {
    const std::uint32_t value = peek(count);
    skip(count);
    return value;
  }
  void align() { position_ = (position_ + 7) / 8 * 8; }

  std::size_t position() const { return position_; }
  bool overran() const { return position_ > bytes_.size() * 8; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

// A canonical Huffman code. Codes of up to 9 bits are looked up in a table indexed by the next
// 9 bits (symbol << 4 | code length, 0 where a longer code starts); longer ones, which are rare
// in the streams walked here, are decoded one bit at a time from the counts per length.
class HuffmanTable {
 public:
  // False for lengths that over-subscribe the code space.
  bool build(std::span<const std::uint8_t> lengths) {
    count_.fill(0);
    for (std::uint8_t length : lengths) ++count_[length];
    count_[0] = 0;
    std::uint32_t code = 0, offset = 0;
    for (unsigned bits = 1; bits <= kMaxCodeBits; ++bits) {
      code = (code + count_[bits - 1]) << 1;
      if (code + count_[bits] > (1u << bits)) return false;
      first_[bits] = code;
      offset_[bits] = offset;
      offset += count_[bits];
    }
    std::array<std::uint32_t, kMaxCodeBits + 1> next = first_;
    fast_.fill(0);
    for (std::uint32_t symbol = 0; symbol < lengths.size(); ++symbol) {
      const unsigned length = lengths[symbol];
      if (length == 0) continue;
      const std::uint32_t assigned = next[length]++;
      symbols_[offset_[length] + assigned - first_[length]] = static_cast<std::uint16_t>(symbol);
      if (length > kFastBits) continue;
      std::uint32_t reversed = 0;  // the code's first bit is read first
      for (unsigned b = 0; b < length; ++b) reversed |= ((assigned >> b) & 1) << (length - 1 - b);
      for (std::uint32_t fill = reversed; fill < fast_.size(); fill += 1u << length) {
        fast_[fill] = symbol << 4 | length;
      }
    }
    return true;
  }

  // The next symbol, or absent for bits that start no code.
  std::optional<std::uint32_t> decode(BitReader& in) const {
    if (const std::uint32_t entry = fast_[in.peek(kFastBits)]; entry != 0) {
      in.skip(entry & 15);
      return entry >> 4;
    }
    const std::uint32_t bits = in.peek(kMaxCodeBits);
    std::uint32_t code = 0;
    for (unsigned length = 1; length <= kMaxCodeBits; ++length) {
      code = code << 1 | ((bits >> (length - 1)) & 1);
      const std::uint32_t index = code - first_[length];  // wraps around below the first
      if (index < count_[length]) {
        in.skip(length);
        return symbols_[offset_[length] + index];
      }
    }
    return std::nullopt;
  }

 private:
  static constexpr unsigned kFastBits = 9;

  std::array<std::uint32_t, kMaxCodeBits + 1> count_{};   // codes of each length
  std::array<std::uint32_t, kMaxCodeBits + 1> first_{};   // the first code of each length
  std::array<std::uint32_t, kMaxCodeBits + 1> offset_{};  // where its symbols start
  std::array<std::uint16_t, 320> symbols_{};              // by length, then by code
  std::array<std::uint32_t, 1u << kFastBits> fast_{};
};

unsigned length_extra_bits(std::uint32_t symbol) {
  const std::uint32_t s = symbol - 257;
  return s < 8 || s == 28 ? 0 : (s - 4) / 4;
}

unsigned distance_extra_bits(std::uint32_t symbol) { return symbol < 4 ? 0 : (symbol - 2) / 2; }

// Skips the symbols of one compressed block up to its end-of-block code.
bool skip_symbols(BitReader& in, const HuffmanTable& literals, const HuffmanTable& distances) {
  while (!in.overran()) {
    const std::optional<std::uint32_t> symbol = literals.decode(in);
    if (!symbol || *symbol > 285) return false;
    if (*symbol == kEndOfBlock) return true;
    if (*symbol < kEndOfBlock) continue;
    in.skip(length_extra_bits(*symbol));
    const std::optional<std::uint32_t> distance = distances.decode(in);
    if (!distance || *distance > 29) return false;
    in.skip(distance_extra_bits(*distance));
  }
  return false;
}

bool fixed_tables(HuffmanTable& literals, HuffmanTable& distances) {
  std::array<std::uint8_t, 288> lengths{};
  std::fill(lengths.begin(), lengths.begin() + 144, 8);
  std::fill(lengths.begin() + 144, lengths.begin() + 256, 9);
  std::fill(lengths.begin() + 256, lengths.begin() + 280, 7);
  std::fill(lengths.begin() + 280, lengths.end(), 8);
  const std::array<std::uint8_t, 30> distance_lengths = [] {
    std::array<std::uint8_t, 30> five{};
    five.fill(5);
    return five;
  }();
  return literals.build(lengths) && distances.build(distance_lengths);
}

// Reads the code lengths of a dynamic block's header and builds its two tables.
bool dynamic_tables(BitReader& in, HuffmanTable& length_codes, HuffmanTable& literals,
                    HuffmanTable& distances) {
  const unsigned literal_count = in.read(5) + 257, distance_count = in.read(5) + 1;
  const unsigned length_code_count = in.read(4) + 4;
  if (literal_count > 286 || distance_count > 30) return false;
  constexpr std::array<std::uint8_t, 19> kOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                   11, 4,  12, 3, 13, 2, 14, 1, 15};
  std::array<std::uint8_t, 19> length_code_lengths{};
  for (unsigned i = 0; i < length_code_count; ++i) length_code_lengths[kOrder[i]] = in.read(3);
  if (!length_codes.build(length_code_lengths)) return false;

  std::array<std::uint8_t, 286 + 30> lengths{};
  const unsigned total = literal_count + distance_count;
  for (unsigned i = 0; i < total;) {
    const std::optional<std::uint32_t> code = length_codes.decode(in);
    if (!code || in.overran()) return false;
    if (*code < 16) {
      lengths[i++] = static_cast<std::uint8_t>(*code);
      continue;
    }
    if (*code == 16 && i == 0) return false;
    const std::uint8_t repeated = *code == 16 ? lengths[i - 1] : 0;
    const unsigned times = *code == 16   ? 3 + in.read(2)
                           : *code == 17 ? 3 + in.read(3)
                                         : 11 + in.read(7);
    if (i + times > total) return false;
    std::fill_n(lengths.begin() + i, times, repeated);
    i += times;
  }
  const std::span<const std::uint8_t> all(lengths.data(), total);
  return literals.build(all.first(literal_count)) && distances.build(all.subspan(literal_count));
}

}  // namespace

std::optional<FinalBlock> final_block(const std::vector<std::uint8_t>& stream) {
  BitReader in(stream);
  HuffmanTable length_codes, literals, distances;
  while (true) {
    const std::size_t header = in.position();
    const bool last = in.read(1) == 1;
    const std::uint32_t type = in.read(2);
    if (type == 0) {
      in.align();
      const std::uint32_t length = in.read(16);
      if ((length ^ in.read(16)) != 0xFFFF) return std::nullopt;
      in.skip(std::size_t{length} * 8);
    } else if (type == 3 ||
               !(type == 1 ? fixed_tables(literals, distances)
                           : dynamic_tables(in, length_codes, literals, distances)) ||
               !skip_symbols(in, literals, distances)) {
      return std::nullopt;
    }
    if (in.overran()) return std::nullopt;
    if (last) return FinalBlock{header, in.position()};
  }
}

bool make_continuable(std::vector<std::uint8_t>& stream) {
  const std::optional<FinalBlock> final = final_block(stream);
  if (!final) return false;
  stream[final->header_bit / 8] &= static_cast<std::uint8_t>(~(1u << (final->header_bit % 8)));
  // An empty stored block: three zero header bits (non-final, stored), zero bits up to the byte
  // boundary, then its length 0 and the length's complement.
  stream.resize((final->end_bit + 3 + 7) / 8, 0);
  stream.insert(stream.end(), {0x00, 0x00, 0xFF, 0xFF});
  return true;
}

}  // namespace lodra::render
