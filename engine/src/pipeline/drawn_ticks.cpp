/*
 * Judges tick candidates against a measured room. least_share gives the smallest share of the axis
 * length that one label needs. slack gives the room left once the labels are rewritten in the
 * format and set at their positions.
 */
#include "pipeline/drawn_ticks.h"

#include <limits>

#include "resolve/continuous_axis.h"
#include "scale/tick_labels.h"

namespace lodra::pipeline {

namespace {

bool writes_powers(const TickFormat& format) {
  return format.kind == TickFormatKind::Powers || format.kind == TickFormatKind::ShortOrPowers;
}

}  // namespace

DrawnTicks::DrawnTicks(const TickFormat& format, const layout::TickRoom& room)
    : format_(format), room_(room) {
  // Measured only for the formats that write powers: one layout of one character.
  if (writes_powers(format) && room.draws("\u207B")) minus_ = scale::SuperscriptMinus::Drawn;
}

double DrawnTicks::least_share() const {
  // An unjudged room imposes nothing: a share of 0 here and infinite slack below.
  if (room_.mode == layout::RoomMode::Unjudged) return 0;
  double label = room_.fixed_width ? *room_.fixed_width : room_.zero_width;
  // A fixed width wins over the zero width; for example, a 10 pt style with a 20 pt zero width on
  // a 200 pt axis gives (5 + 20) / 200 = 0.125.
  return (0.5 * room_.style.size + label) / room_.length;
}

double DrawnTicks::slack(const ContinuousScale& scale, const AutoTicks& ticks) const {
  if (room_.mode == layout::RoomMode::Unjudged) return std::numeric_limits<double>::infinity();
  // Relabelling with minus_ makes the measured labels match the drawn ones, with a superscript
  // minus only when the room draws it.
  AutoTicks drawn = scale::relabel(format_, ticks, minus_);
  return room_.slack(resolve::positioned(drawn.ticks, scale));
}

}  // namespace lodra::pipeline
