/*
 * Checks the eight Unicode property predicates against characters picked at category and range
 * boundaries, one row per character with the expected answer of every predicate. Because every
 * answer sits in one row, a change in the underlying data shows exactly which property moved for
 * which character. The rows pin distinctions that are easy to blur: no-break and ideographic
 * spaces are white space but not printable, spacing marks (Mc) are marks but not combining, a few
 * Cf and Mc characters extend graphemes, and code points past the last one answer false
 * everywhere.
 */
#include "unicode/properties.h"

#include <gtest/gtest.h>

namespace lodra::unicode {
namespace {

TEST(UnicodeProperties, AnswerEachQuestionForCharactersChosenAtTheEdgesOfTheDatabase) {
  struct Case {
    const char* name;
    char32_t c;
    // One expected answer per predicate, in the same order as the checks below.
    bool printable, alphabetic, white_space, mark, combining, grapheme_extend, number, ignorable;
  } cases[] = {
      {"letter", U'A', true, true, false, false, false, false, false, false},
      {"space", U' ', true, false, true, false, false, false, false, false},
      {"tab: control and white space", U'\t', false, false, true, false, false, false, false, false},
      {"no-break space: Zs", 0xA0, false, false, true, false, false, false, false, false},
      {"ideographic space: Zs", 0x3000, false, false, true, false, false, false, false, false},
      {"line separator: Zl", 0x2028, false, false, true, false, false, false, false, false},
      {"soft hyphen: Cf, ignorable", 0xAD, false, false, false, false, false, false, false, true},
      {"zero width non-joiner: Cf that extends", 0x200C, false, false, false, false, false, true,
       false, true},
      {"combining acute: Mn", 0x301, true, false, false, true, true, true, false, false},
      {"combining circle: Me", 0x20DD, true, false, false, true, true, true, false, false},
      {"devanagari visarga: Mc", 0x903, true, true, false, true, false, false, false, false},
      {"bengali vowel sign AA: Mc that extends", 0x9BE, true, true, false, true, false, true,
       false, false},
      {"digit: Nd", U'7', true, false, false, false, false, false, true, false},
      {"roman numeral one: Nl, alphabetic", 0x2160, true, true, false, false, false, false, true,
       false},
      {"vulgar half: No", 0xBD, true, false, false, false, false, false, true, false},
      {"CJK ideograph range start", 0x4E00, true, true, false, false, false, false, false, false},
      {"CJK ideograph range end", 0x9FFF, true, true, false, false, false, false, false, false},
      {"hangul syllable range end", 0xD7A3, true, true, false, false, false, false, false, false},
      {"after the hangul range: Cn", 0xD7A4, false, false, false, false, false, false, false,
       false},
      {"surrogate: Cs", 0xD800, false, false, false, false, false, false, false, false},
      {"private use: Co", 0xE000, false, false, false, false, false, false, false, false},
      {"last plane private use", 0x10FFFD, false, false, false, false, false, false, false, false},
      {"unassigned tag, ignorable", 0xE0FFF, false, false, false, false, false, false, false,
       true},
      {"emoji", 0x1F600, true, false, false, false, false, false, false, false},
      {"past the last code point", 0x110000, false, false, false, false, false, false, false,
       false},
  };
  for (const Case& k : cases) {
    // Eight expectations share each case, so the trace names the character in every failure
    // message.
    SCOPED_TRACE(k.name);
    // Per the table, printable excludes controls, Zs other than the plain space, Zl, Cf, Cn, Cs
    // and Co, while letters, marks, numbers, CJK ideographs and emoji count.
    EXPECT_EQ(is_printable(k.c), k.printable);
    EXPECT_EQ(is_alphabetic(k.c), k.alphabetic);
    EXPECT_EQ(is_white_space(k.c), k.white_space);
    EXPECT_EQ(is_mark(k.c), k.mark);
    EXPECT_EQ(is_combining_mark(k.c), k.combining);
    EXPECT_EQ(is_grapheme_extend(k.c), k.grapheme_extend);
    EXPECT_EQ(is_number(k.c), k.number);
    EXPECT_EQ(is_default_ignorable(k.c), k.ignorable);
  }
}

}  // namespace
}  // namespace lodra::unicode
