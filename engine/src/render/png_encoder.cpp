#include "render/png_encoder.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <span>
#include <string_view>

#include "render/deflate_walk.h"
#include "render/parallel_jobs.h"
#include "render/png_row_filter.h"

namespace lodra::render {

namespace {

constexpr std::string_view kContext = "Figure.to_png()";
constexpr std::size_t kMaxChunkData = 0x7FFFFFFF;
// libdeflate at level 3 is faster than zlib at level 3 and writes smaller streams on chart
// images (see bench/png.cpp).
constexpr int kCompressionLevel = 3;

Error encoding_error(std::string_view reason) {
  return Error{ErrorKind::Style,
               kContext,
               {},
               {},
               cat("the PNG could not be encoded (", reason, "); try a smaller figure.")};
}

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void put_chunk(std::vector<std::uint8_t>& out, std::string_view type,
               std::span<const std::uint8_t> data) {
  put_u32(out, static_cast<std::uint32_t>(data.size()));
  std::size_t type_at = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  std::uint32_t crc = libdeflate_crc32(0, out.data() + type_at, type.size());
  if (!data.empty()) crc = libdeflate_crc32(crc, data.data(), data.size());  // null gives 0
  put_u32(out, crc);
}

std::array<std::uint8_t, 4> big_endian(std::uint32_t value) {
  return {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
          static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

std::uint8_t demultiplied(std::uint32_t channel, double alpha) {
  double value = std::floor(channel / alpha + 0.5);
  return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}

// An opaque pixel word as the bytes R, G, B, 255 in memory.
std::uint32_t opaque_rgba(std::uint32_t pixel) {
  if constexpr (std::endian::native == std::endian::little) {
    return (pixel & 0xFF00FF00) | ((pixel >> 16) & 0xFF) | ((pixel & 0xFF) << 16);
  } else {
    return pixel << 8 | pixel >> 24;
  }
}

// Rewrites every pixel word of the rows as the bytes R, G, B, A with straight alpha.
void demultiply_in_place(std::span<std::uint32_t> pixels) {
  for (std::uint32_t& pixel : pixels) {
    std::uint32_t a = alpha_of(pixel);
    if (a == 255) {  // most pixels of a chart
      pixel = opaque_rgba(pixel);
      continue;
    }
    std::array<std::uint8_t, 4> rgba = {0, 0, 0, 0};
    if (a != 0) {
      double alpha = a / 255.0;
      rgba = {demultiplied((pixel >> 16) & 0xFF, alpha), demultiplied((pixel >> 8) & 0xFF, alpha),
              demultiplied(pixel & 0xFF, alpha), static_cast<std::uint8_t>(a)};
    }
    std::memcpy(&pixel, rgba.data(), rgba.size());
  }
}

struct CompressorRelease {
  void operator()(libdeflate_compressor* compressor) const {
    libdeflate_free_compressor(compressor);
  }
};
using Compressor = std::unique_ptr<libdeflate_compressor, CompressorRelease>;

// The image cut into bands of whole rows, each filtered and deflated on its own so that the
// bands can be worked on side by side. The cut depends only on the image size, never on the
// number of threads, so the file is the same on every machine.
class Bands {
 public:
  explicit Bands(const Pixmap& pixmap)
      : stride_(std::size_t{pixmap.width()} * 4),
        rows_(std::max<std::size_t>(1, kBandBytes / stride_)),
        height_(pixmap.height()),
        bytes_(reinterpret_cast<const std::uint8_t*>(pixmap.pixels().data())) {}

  std::size_t count() const { return (height_ + rows_ - 1) / rows_; }
  std::size_t first_row(std::size_t band) const { return band * rows_; }
  std::size_t end_row(std::size_t band) const { return std::min(height_, (band + 1) * rows_); }
  std::size_t stride() const { return stride_; }

  // Writes the filtered rows of `band` (each behind its filter type byte) into `out`.
  void filter(std::size_t band, RowFilter& filter, std::vector<std::uint8_t>& out) const {
    const std::vector<std::uint8_t> zeros(first_row(band) == 0 ? stride_ : 0, 0);
    out.clear();
    out.reserve((end_row(band) - first_row(band)) * (stride_ + 1));
    for (std::size_t y = first_row(band); y < end_row(band); ++y) {
      const std::span<const std::uint8_t> previous =
          y == 0 ? std::span<const std::uint8_t>(zeros) : row_at(y - 1);
      const std::span<const std::uint8_t> filtered = filter.filter(previous, row_at(y));
      out.insert(out.end(), filtered.begin(), filtered.end());
    }
  }

 private:
  // About this many image bytes per band: enough that the deflate window restarting at every
  // band costs little, small enough that a chart-sized image keeps two cores busy.
  static constexpr std::size_t kBandBytes = 256 * 1024;

  std::span<const std::uint8_t> row_at(std::size_t y) const {
    return {bytes_ + y * stride_, stride_};
  }

  std::size_t stride_;
  std::size_t rows_;
  std::size_t height_;
  const std::uint8_t* bytes_;
};

// What each band turns into: its deflate blocks, chained to the next band unless it is the
// last, and the Adler-32 of its filtered bytes with their count.
struct BandStream {
  std::vector<std::uint8_t> deflated;
  std::uint32_t adler = 1;
  std::size_t size = 0;
  std::string_view failure;  // empty when the band was compressed
};

// Per-thread scratch space, reused from band to band.
struct Worker {
  Compressor compressor;
  RowFilter filter;
  std::vector<std::uint8_t> rows;
  std::unique_ptr<std::uint8_t[]> deflated;  // left uninitialized: only what is written is read
  std::size_t deflated_size = 0;
};

void compress_band(const Bands& bands, std::size_t band, Worker& worker, BandStream& out) {
  if (!worker.compressor) worker.compressor.reset(libdeflate_alloc_compressor(kCompressionLevel));
  if (!worker.compressor) {
    out.failure = "the compressor could not be allocated";
    return;
  }
  bands.filter(band, worker.filter, worker.rows);
  out.size = worker.rows.size();
  out.adler = libdeflate_adler32(1, worker.rows.data(), out.size);
  const std::size_t bound = libdeflate_deflate_compress_bound(worker.compressor.get(), out.size);
  if (worker.deflated_size < bound) {
    worker.deflated.reset(new std::uint8_t[bound]);
    worker.deflated_size = bound;
  }
  const std::size_t size = libdeflate_deflate_compress(worker.compressor.get(), worker.rows.data(),
                                                       out.size, worker.deflated.get(), bound);
  out.deflated.assign(worker.deflated.get(), worker.deflated.get() + size);
  if (size == 0) {
    out.failure = "the compressed data did not fit";
  } else if (band + 1 < bands.count() && !make_continuable(out.deflated)) {
    out.failure = "the compressed bands could not be joined";
  }
}

// The zlib stream of the filtered image: the header of a level-3 stream, the bands' deflate
// blocks in order, and the Adler-32 of all the filtered bytes.
Result<std::vector<std::uint8_t>> zlib_stream(std::span<BandStream> streams) {
  std::vector<std::uint8_t> out = {0x78, 0x5E};  // 32 KiB window, a fast compression level
  std::uint32_t adler = 1;
  for (const BandStream& band : streams) {
    if (!band.failure.empty()) return std::unexpected(encoding_error(band.failure));
    out.insert(out.end(), band.deflated.begin(), band.deflated.end());
    adler = static_cast<std::uint32_t>(
        adler32_combine(adler, band.adler, static_cast<z_off_t>(band.size)));
  }
  std::ranges::copy(big_endian(adler), std::back_inserter(out));
  return out;
}

// Converts, filters and compresses the image on up to `threads` threads.
Result<std::vector<std::uint8_t>> image_data(Pixmap& pixmap, unsigned threads) {
  const Bands bands(pixmap);
  // Converting first, everywhere, lets each band filter its top row against the row above.
  run_jobs(bands.count(), threads, [&](std::size_t band, std::size_t) {
    const std::size_t first = bands.first_row(band), end = bands.end_row(band);
    demultiply_in_place(
        pixmap.pixels().subspan(first * pixmap.width(), (end - first) * pixmap.width()));
  });
  std::vector<BandStream> streams(bands.count());
  const auto used = static_cast<unsigned>(std::min<std::size_t>(threads, bands.count()));
  std::vector<Worker> workers;
  workers.reserve(used);
  for (unsigned i = 0; i < used; ++i) workers.push_back({{}, RowFilter(bands.stride()), {}, {}, 0});
  run_jobs(bands.count(), used, [&](std::size_t band, std::size_t worker) {
    try {
      compress_band(bands, band, workers[worker], streams[band]);
    } catch (const std::bad_alloc&) {
      streams[band].failure = "the memory for the compression could not be had";
    }
  });
  return zlib_stream(streams);
}

}  // namespace

std::uint32_t pixels_per_metre(std::int64_t dpi) {
  double value = std::round(static_cast<double>(dpi) / 0.0254);
  return static_cast<std::uint32_t>(std::clamp(value, 0.0, 4294967295.0));
}

Result<std::vector<std::uint8_t>> encode(Pixmap pixmap, std::int64_t dpi, unsigned threads) {
  if (pixmap.width() == 0 || pixmap.height() == 0)
    return std::unexpected(encoding_error("the image is empty"));
  LODRA_TRY_ASSIGN(std::vector<std::uint8_t> stream, image_data(pixmap, std::max(threads, 1u)));

  std::vector<std::uint8_t> out;
  out.reserve(stream.size() + 128);
  constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  out.insert(out.end(), kSignature.begin(), kSignature.end());

  std::array<std::uint8_t, 13> header{};
  std::ranges::copy(big_endian(pixmap.width()), header.begin());
  std::ranges::copy(big_endian(pixmap.height()), header.begin() + 4);
  header[8] = 8;  // bits per channel
  header[9] = 6;  // RGBA; compression, filter method and interlace stay 0
  put_chunk(out, "IHDR", header);

  auto ppm = big_endian(pixels_per_metre(dpi));
  std::array<std::uint8_t, 9> physical{};
  std::ranges::copy(ppm, physical.begin());
  std::ranges::copy(ppm, physical.begin() + 4);
  physical[8] = 1;  // the unit is the metre
  put_chunk(out, "pHYs", physical);

  std::span<const std::uint8_t> rest = stream;
  do {
    std::size_t size = std::min(rest.size(), kMaxChunkData);
    put_chunk(out, "IDAT", rest.first(size));
    rest = rest.subspan(size);
  } while (!rest.empty());
  put_chunk(out, "IEND", {});
  return out;
}

}  // namespace lodra::render
