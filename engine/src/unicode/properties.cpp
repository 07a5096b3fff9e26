/*
 * Answers Unicode property questions from a single properties value per character: the bits under
 * kCategoryMask hold the general category, and other flag bits hold the binary properties that
 * has() tests.
 */
#include "unicode/properties.h"

#include "unicode/tables.h"

namespace lodra::unicode {

namespace {

bool has(char32_t c, std::uint8_t property) { return (character_properties(c) & property) != 0; }

Category category(char32_t c) {
  return static_cast<Category>(character_properties(c) & kCategoryMask);
}

}  // namespace

bool is_grapheme_extend(char32_t c) { return has(c, kGraphemeExtend); }
bool is_alphabetic(char32_t c) { return has(c, kAlphabetic); }
bool is_white_space(char32_t c) { return has(c, kWhiteSpace); }
bool is_default_ignorable(char32_t c) { return has(c, kDefaultIgnorable); }

bool is_printable(char32_t c) {
  switch (category(c)) {
    case Category::unprintable:
      return false;
    case Category::space_separator:
      // Of the space separators only U+0020 counts, so U+00A0, the no-break space, is not
      // printable.
      return c == U' ';
    default:
      return true;
  }
}

bool is_mark(char32_t c) {
  auto kind = category(c);
  return kind == Category::combining_mark || kind == Category::spacing_mark;
}

bool is_combining_mark(char32_t c) { return category(c) == Category::combining_mark; }
bool is_number(char32_t c) { return category(c) == Category::number; }

}  // namespace lodra::unicode
