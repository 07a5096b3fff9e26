#include "render/png_row_filter.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace lodra::render {

namespace {

constexpr std::size_t kBytesPerPixel = 4;

// The predictions, written with plain integer arithmetic and selects so that the compiler can
// vectorize the loops; Paeth's distances |p − a|, |p − b|, |p − c| for p = a + b − c are
// computed directly as |b − c|, |a − c| and |a + b − 2c|.
template <RowFilterType type>
inline std::uint8_t predict(int left, int up, int up_left) {
  if constexpr (type == RowFilterType::Sub) {
    return static_cast<std::uint8_t>(left);
  } else if constexpr (type == RowFilterType::Up) {
    return static_cast<std::uint8_t>(up);
  } else if constexpr (type == RowFilterType::Average) {
    return static_cast<std::uint8_t>((left + up) >> 1);
  } else {
    static_assert(type == RowFilterType::Paeth);
    // 16-bit lanes hold every intermediate (|a + b − 2c| ≤ 510) and vectorize twice as wide.
    const auto magnitude = [](std::int16_t v) { return static_cast<std::int16_t>(v < 0 ? -v : v); };
    const auto a = static_cast<std::int16_t>(left), b = static_cast<std::int16_t>(up),
               c = static_cast<std::int16_t>(up_left);
    const std::int16_t to_left = magnitude(static_cast<std::int16_t>(b - c));
    const std::int16_t to_up = magnitude(static_cast<std::int16_t>(a - c));
    const std::int16_t to_up_left = magnitude(static_cast<std::int16_t>(a + b - 2 * c));
    const std::int16_t choice = to_left <= to_up && to_left <= to_up_left ? a
                                : to_up <= to_up_left                     ? b
                                                                          : c;
    return static_cast<std::uint8_t>(choice);
  }
}

// Calls use(i, b) with each filtered byte b of the row in order; the first pixel has nothing to
// its left. The main loop has no branch on i, so that it vectorizes.
template <RowFilterType type, class Use>
inline void each_filtered(std::span<const std::uint8_t> previous, std::span<const std::uint8_t> row,
                          Use use) {
  const std::uint8_t* __restrict x = row.data();
  const std::uint8_t* __restrict up = previous.data();
  const std::size_t n = row.size(), first = std::min(n, kBytesPerPixel);
  for (std::size_t i = 0; i < first; ++i) {
    use(i, static_cast<std::uint8_t>(x[i] - predict<type>(0, up[i], 0)));
  }
  for (std::size_t i = first; i < n; ++i) {
    use(i, static_cast<std::uint8_t>(
               x[i] - predict<type>(x[i - kBytesPerPixel], up[i], up[i - kBytesPerPixel])));
  }
}

// The sum of the filtered bytes' magnitudes as signed bytes, without writing them: only the
// chosen filter's bytes are written.
template <RowFilterType type>
std::uint32_t cost(std::span<const std::uint8_t> previous, std::span<const std::uint8_t> row) {
  std::uint32_t sum = 0;  // at most 128 per byte of a row of at most 131068 bytes
  each_filtered<type>(previous, row, [&sum](std::size_t, std::uint8_t f) {
    sum += f < 128 ? f : static_cast<std::uint8_t>(-f);
  });
  return sum;
}

// Writes the type byte and the filtered bytes into `out`.
template <RowFilterType type>
void write(std::span<const std::uint8_t> previous, std::span<const std::uint8_t> row,
           std::uint8_t* out) {
  out[0] = static_cast<std::uint8_t>(type);
  std::uint8_t* __restrict filtered = out + 1;
  each_filtered<type>(previous, row,
                      [filtered](std::size_t i, std::uint8_t f) { filtered[i] = f; });
}

struct Candidate {
  std::uint32_t (*cost)(std::span<const std::uint8_t>, std::span<const std::uint8_t>);
  void (*write)(std::span<const std::uint8_t>, std::span<const std::uint8_t>, std::uint8_t*);
};

template <RowFilterType type>
constexpr Candidate candidate() {
  return {cost<type>, write<type>};
}

}  // namespace

RowFilter::RowFilter(std::size_t row_bytes) : out_(row_bytes + 1) {}

std::span<const std::uint8_t> RowFilter::filter(std::span<const std::uint8_t> previous,
                                                std::span<const std::uint8_t> row) {
  constexpr std::array<Candidate, 4> kOrder = {
      candidate<RowFilterType::Up>(), candidate<RowFilterType::Sub>(),
      candidate<RowFilterType::Average>(), candidate<RowFilterType::Paeth>()};
  // A row equal to the one above, common in the flat stretches of a chart, is all zeros under
  // Up, the first filter tried, whose zero sum wins at once.
  if (std::ranges::equal(previous, row)) {
    out_[0] = static_cast<std::uint8_t>(RowFilterType::Up);
    std::fill(out_.begin() + 1, out_.end(), 0);
    return out_;
  }
  std::size_t best = 0;
  std::uint32_t best_sum = kOrder[0].cost(previous, row);
  for (std::size_t k = 1; k < kOrder.size() && best_sum != 0; ++k) {
    const std::uint32_t sum = kOrder[k].cost(previous, row);
    if (sum <= best_sum) best = k, best_sum = sum;
  }
  kOrder[best].write(previous, row, out_.data());
  return out_;
}

}  // namespace lodra::render
