// A font file on the machine, read whole into memory the process owns. Fonts are not mapped:
// a file truncated or rewritten by another process while mapped would fault on the next read of
// its vanished pages, and a bad system font must never fail a render.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace lodra::text {

class FontFile {
 public:
  // Nothing when the path names no regular file, the file is empty or larger than `max_size`
  // bytes, it cannot be opened or read, or it shrinks while being read. Only regular files are
  // read, so a path that leads to a device or a pipe never blocks.
  static std::optional<FontFile> read(const std::string& path, std::uint64_t max_size);

  std::span<const std::uint8_t> bytes() const { return {data_.get(), size_}; }

 private:
  FontFile(std::unique_ptr<std::uint8_t[]> data, std::size_t size)
      : data_(std::move(data)), size_(size) {}

  std::unique_ptr<std::uint8_t[]> data_;
  std::size_t size_ = 0;
};

}  // namespace lodra::text
