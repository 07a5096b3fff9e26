/*
 * Reads a font file whole into an owned buffer, accepting only a nonempty regular file no larger
 * than the size limit.
 */
#include "text/font_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace lodra::text {

namespace {

struct Descriptor {
  int fd;
  // Closes the descriptor on every return path of read, failures included.
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Fills `data` from the start of the file; false on a read error or an end of file before
// `size` bytes.
bool read_all(int fd, std::uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    ssize_t count = ::pread(fd, data + done, size - done, static_cast<off_t>(done));
    // A read interrupted by a signal is retried at the same offset.
    if (count < 0 && errno == EINTR) continue;
    // A zero count means the file ended before the size fstat reported, so the read fails rather
    // than leaving bytes unset.
    if (count <= 0) return false;
    done += static_cast<std::size_t>(count);
  }
  return true;
}

}  // namespace

std::optional<FontFile> FontFile::read(const std::string& path, std::uint64_t max_size) {
  // O_NONBLOCK keeps the open itself from waiting on a FIFO before the regular-file check can
  // reject it.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
  if (file.fd < 0) return {};
  struct stat status {};
  if (::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode)) return {};
  if (status.st_size <= 0 || static_cast<std::uint64_t>(status.st_size) > max_size) return {};
  auto size = static_cast<std::size_t>(status.st_size);
  auto data = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  if (!read_all(file.fd, data.get(), size)) return {};
  return FontFile(std::move(data), size);
}

}  // namespace lodra::text
