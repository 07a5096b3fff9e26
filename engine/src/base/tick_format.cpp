/*
 * Builds validated tick formats and checks the length of user text. Decimal counts go through
 * with_decimals and affixes through check_text. grouped also formats the counts that those
 * messages report.
 */
#include "base/tick_format.h"

#include "unicode/utf8.h"

namespace lodra {

namespace {

Result<TickFormat> with_decimals(TickFormatKind kind, std::int64_t decimals,
                                 std::string_view context) {
  // Checked on the 64-bit value before narrowing, so 256 is refused rather than wrapping to 0 in
  // the uint8_t field.
  if (decimals < 0 || decimals > kMaxDecimals) {
    return fail(ErrorKind::Style, context, "decimals", "",
                cat("decimals is ", decimals, "; decimals must be between 0 and ", kMaxDecimals,
                    "."));
  }
  return TickFormat{kind, static_cast<std::uint8_t>(decimals), {}, {}};
}

bool uses_decimals(TickFormatKind kind) {
  return kind == TickFormatKind::Fixed || kind == TickFormatKind::Percent ||
         kind == TickFormatKind::GroupedFixed;
}

}  // namespace

Result<TickFormat> TickFormat::fixed(std::int64_t decimals) {
  return with_decimals(TickFormatKind::Fixed, decimals, "TickFormat.fixed()");
}

Result<TickFormat> TickFormat::percent(std::int64_t decimals) {
  return with_decimals(TickFormatKind::Percent, decimals, "TickFormat.percent()");
}

Result<TickFormat> TickFormat::grouped(std::optional<std::int64_t> decimals) {
  // Without decimals the kind is Grouped with decimals 0. With them it is GroupedFixed, validated
  // under grouped's own context.
  if (!decimals) return TickFormat{TickFormatKind::Grouped, 0, {}, {}};
  return with_decimals(TickFormatKind::GroupedFixed, *decimals, "TickFormat.grouped()");
}

Result<TickFormat> TickFormat::affix(TickFormat format, std::string prefix, std::string suffix) {
  constexpr std::string_view context = "TickFormat.affix()";
  // The prefix is checked first, so when both are too long only the prefix is reported. format
  // keeps its kind and decimals.
  LODRA_TRY(check_text(context, "prefix", prefix));
  LODRA_TRY(check_text(context, "suffix", suffix));
  format.prefix = std::move(prefix);
  format.suffix = std::move(suffix);
  return format;
}

bool operator==(const TickFormat& a, const TickFormat& b) {
  // Kinds that ignore decimals compare equal whatever their decimals hold.
  return a.kind == b.kind && (!uses_decimals(a.kind) || a.decimals == b.decimals) &&
         a.prefix == b.prefix && a.suffix == b.suffix;
}

Status check_text(std::string_view context, std::string_view parameter, std::string_view text) {
  return check_text(context, parameter, parameter, text);
}

Status check_text(std::string_view context, std::string_view parameter, std::string_view name,
                  std::string_view text) {
  // Counts Unicode scalar values, not bytes, and exactly 1000 passes. A 1001-character text
  // reports "has 1,001 characters; text must be at most 1,000 characters."
  std::size_t length = unicode::count_scalars(text);
  if (length <= kMaxTextCharacters) return {};
  return fail(ErrorKind::Style, context, parameter, "shorten the text; it would not fit the figure.",
              cat(name, " has ", grouped(length), " characters; text must be at most ",
                  grouped(kMaxTextCharacters), " characters."));
}

std::string grouped(std::uint64_t n) {
  std::string digits = std::to_string(n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Puts a comma before digit i when the digits from i to the end number a multiple of three.
    // 1234567 gives "1,234,567", and 999 gets no comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace lodra
