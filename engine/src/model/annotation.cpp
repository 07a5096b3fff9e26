/*
 * Validates an annotation before it joins a panel. Its text must be one non-empty line, its
 * position must suit the x and y scales, its offsets must be finite and bounded, and an arrow
 * needs an offset. `make` runs these checks in that order and returns the first failure, or the
 * note unchanged.
 */
#include "model/annotation.h"

#include <cmath>
#include <utility>

#include "base/tick_format.h"
#include "model/mark_checks.h"
#include "model/validation.h"

namespace lodra {

namespace {

Status check_text_line(std::string_view context, std::string_view text) {
  if (text.empty()) {
    return fail(ErrorKind::Data, context, "text", "write the note to show.",
                "text is empty; an annotation shows one line of text.");
  }
  // A carriage return or a line feed anywhere refuses the text before the general text check runs.
  if (text.find_first_of("\r\n") != std::string_view::npos) {
    return fail(ErrorKind::Data, context, "text", "write the note on one line.",
                cat("text is ", quoted(text), "; an annotation shows one line of text."));
  }
  return check_text(context, "text", text);
}

Status check_offset(std::string_view context, std::string_view name, double offset) {
  // NaN and infinities fail isfinite; an offset of exactly kLargestOffset either way still passes.
  if (std::isfinite(offset) && std::fabs(offset) <= kLargestOffset) return {};
  return fail(ErrorKind::Data, context, name, "pass a finite number of points.",
              cat(name, " is ", display_number(offset), "; an offset must be finite and at most ",
                  display_number(kLargestOffset), " points either way."));
}

}  // namespace

Result<Annotation> Annotation::make(std::string_view context, const Scale& x_scale,
                                    const Scale& y_scale, Annotation note) {
  constexpr std::string_view kRequirement = "an annotation needs a finite position";
  LODRA_TRY(check_text_line(context, note.text));
  LODRA_TRY(check_reference_x(context, x_scale, note.x, kRequirement));
  LODRA_TRY(check_reference_value(context, "y", kRequirement, note.y, y_scale.is_log()));
  LODRA_TRY(check_offset(context, "dx", note.dx));
  LODRA_TRY(check_offset(context, "dy", note.dy));
  // This runs after the offset checks, so a non-finite offset is reported first; any nonzero dx or
  // dy satisfies it.
  if (note.arrow && note.dx == 0 && note.dy == 0) {
    return fail(ErrorKind::Usage, context, "arrow", "pass dx or dy to move the text away.",
                "arrow is True but the text sits on its point; an arrow needs an offset.");
  }
  return note;
}

}  // namespace lodra
