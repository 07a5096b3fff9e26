// Walks the blocks of a raw deflate stream without producing its data, to find where its final
// block starts and where the stream ends, in bits. Streams compressed separately can then be
// chained: the final flag is cleared and an empty stored block realigns to a byte boundary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace lodra::render {

struct FinalBlock {
  std::size_t header_bit = 0;  // the position of the final block's first header bit
  std::size_t end_bit = 0;     // the position just past its end-of-block code
};

// Absent when the bytes are not a complete, well-formed deflate stream.
std::optional<FinalBlock> final_block(const std::vector<std::uint8_t>& stream);

// Rewrites a complete deflate stream so that it ends in an empty non-final stored block instead
// of its final flag: another deflate stream appended to it continues it. False, and the stream
// untouched, when the bytes are not a well-formed stream.
bool make_continuable(std::vector<std::uint8_t>& stream);

}  // namespace lodra::render
