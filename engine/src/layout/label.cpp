#include "layout/label.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "text/font_library.h"
#include "unicode/properties.h"
#include "unicode/utf8.h"

namespace lodra::layout {

namespace {

constexpr double kLargestTextSize = 10000.0;
// Bytes of the first prefix laid out on its own before a longer text.
constexpr std::size_t kFirstProbe = 16384;

bool fits(const text::TextLayout& layout) {
  return std::isfinite(layout.width) && layout.width <= kLongestLabel;
}

// Byte offsets where the text may be cut: before every scalar that does not extend the one
// before it, and at the end.
std::vector<std::size_t> cut_points(std::string_view text) {
  std::vector<std::size_t> cuts;
  unicode::Utf8Reader reader(text);
  while (!reader.done()) {
    std::size_t at = reader.position();
    if (!unicode::is_grapheme_extend(reader.next()) || at == 0) cuts.push_back(at);
  }
  cuts.push_back(text.size());
  return cuts;
}

// The cut points of the prefix that ends at the last scalar boundary at or before `limit`; the
// prefix's end is its last entry, and is dropped when it does not start a character.
std::vector<std::size_t> cut_points_before(std::string_view text, std::size_t limit) {
  while (limit > 0 && (static_cast<unsigned char>(text[limit]) & 0xC0) == 0x80) --limit;
  std::vector<std::size_t> cuts = cut_points(text.substr(0, limit));
  unicode::Utf8Reader rest(text.substr(limit));
  if (cuts.size() > 1 && unicode::is_grapheme_extend(rest.next())) cuts.pop_back();
  return cuts;
}

// The longest prefix ending at one of `cuts` that fits, knowing that the last one does not:
// cuts[low] always fits (the empty prefix at worst is kept).
Label longest_fitting(const text::FontLibrary& fonts, std::string_view text,
                      const std::vector<std::size_t>& cuts, const scene::TextStyle& style) {
  std::size_t low = 0, high = cuts.size() - 1;
  text::TextLayout kept = fonts.layout({}, style);
  while (low < high) {
    std::size_t middle = low + (high - low + 1) / 2;
    text::TextLayout candidate = fonts.layout(text.substr(0, cuts[middle]), style);
    if (fits(candidate)) {
      low = middle;
      kept = std::move(candidate);
    } else {
      high = middle - 1;
    }
  }
  return {std::string(text.substr(0, cuts[low])), std::move(kept), style};
}

}  // namespace

scene::TextStyle text_style(double size, Font font, Weight weight, bool tabular) {
  double clamped = std::isfinite(size) && size > 0 ? std::fmin(size, kLargestTextSize) : 0.0;
  return {static_cast<float>(clamped), font, weight, tabular};
}

Label measure(const text::FontLibrary& fonts, std::string_view text,
              const scene::TextStyle& style) {
  // A long text is laid out by growing prefixes first, so that a text far too wide is never
  // shaped whole: the search for its longest fitting prefix stays within the first prefix that
  // is too wide.
  for (std::size_t probe = kFirstProbe; probe < text.size(); probe *= 4) {
    std::vector<std::size_t> cuts = cut_points_before(text, probe);
    if (!fits(fonts.layout(text.substr(0, cuts.back()), style))) {
      return longest_fitting(fonts, text, cuts, style);
    }
  }
  text::TextLayout whole = fonts.layout(text, style);
  if (fits(whole)) return {std::string(text), std::move(whole), style};
  return longest_fitting(fonts, text, cut_points(text), style);
}

}  // namespace lodra::layout
