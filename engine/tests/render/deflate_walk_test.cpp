#include "render/deflate_walk.h"

#include <gtest/gtest.h>
#include <libdeflate.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <vector>

namespace lodra::render {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes deflated(const Bytes& data, int level) {
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(level);
  Bytes out(libdeflate_deflate_compress_bound(compressor, data.size()));
  out.resize(
      libdeflate_deflate_compress(compressor, data.data(), data.size(), out.data(), out.size()));
  libdeflate_free_compressor(compressor);
  return out;
}

// Inflates a raw deflate stream with zlib; absent unless it ends cleanly with all input used.
std::optional<Bytes> inflated(const Bytes& stream, std::size_t size) {
  Bytes out(size + 1);
  z_stream z{};
  if (inflateInit2(&z, -15) != Z_OK) return std::nullopt;
  z.next_in = const_cast<Bytef*>(stream.data());
  z.avail_in = static_cast<uInt>(stream.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  const int status = inflate(&z, Z_FINISH);
  const bool whole = status == Z_STREAM_END && z.avail_in == 0;
  out.resize(z.total_out);
  inflateEnd(&z);
  if (!whole) return std::nullopt;
  return out;
}

Bytes noise(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  Bytes out(size);
  for (std::uint8_t& b : out) b = static_cast<std::uint8_t>(random());
  return out;
}

// Runs of a few values, as filtered chart rows look: long matches and skewed literals.
Bytes runs(std::size_t size) {
  Bytes out(size);
  for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<std::uint8_t>((i / 37) % 5 * (i % 3));
  return out;
}

// Streams compressed apart, chained, inflate as one stream of the data joined, whatever kinds
// of block they hold: stored (level 0 and noise), fixed and dynamic Huffman codes.
TEST(DeflateWalk, ChainedStreamsInflateAsTheirDataJoined) {
  const std::vector<Bytes> pieces = {runs(300'000), noise(70'000, 1), Bytes{},
                                     Bytes{42},     runs(5'000),      noise(3, 2)};
  for (int level : {0, 1, 3, 12}) {
    Bytes chained, joined;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      Bytes stream = deflated(pieces[k], level);
      if (k + 1 < pieces.size()) {
        ASSERT_TRUE(make_continuable(stream)) << level << " " << k;
      }
      chained.insert(chained.end(), stream.begin(), stream.end());
      joined.insert(joined.end(), pieces[k].begin(), pieces[k].end());
    }
    EXPECT_EQ(inflated(chained, joined.size()), joined) << "level " << level;
  }
}

TEST(DeflateWalk, FindsTheFinalBlockOfAStreamOfOneBlock) {
  // A lone fixed-code block: final flag, type 1, end-of-block code (seven zero bits).
  const Bytes empty = {0x03, 0x00};
  const std::optional<FinalBlock> block = final_block(empty);
  ASSERT_TRUE(block.has_value());
  EXPECT_EQ(block->header_bit, 0u);
  EXPECT_EQ(block->end_bit, 10u);
}

TEST(DeflateWalk, RefusesMalformedStreamsAndLeavesThemAlone) {
  const Bytes whole = deflated(runs(50'000), 6);
  const std::vector<Bytes> cases = {
      {},                                     // nothing at all
      Bytes(whole.begin(), whole.end() - 5),  // cut short
      {0x07},                                 // block type 3 is reserved
      {0x01, 0x05, 0x00, 0x00, 0x00},         // stored length without its complement
  };
  for (const Bytes& bad : cases) {
    Bytes copy = bad;
    EXPECT_FALSE(make_continuable(copy)) << bad.size();
    EXPECT_EQ(copy, bad);
  }
}

}  // namespace
}  // namespace lodra::render
