/*
 * Chooses a placed colour bar's ticks. Tick rooms are measured for the strip's width and height.
 * Candidates are judged with a DrawnTicks over the room of the strip's long direction, and the
 * fitted ticks go to place_ticks along with the measured bar.
 */
#include "pipeline/color_bar_ticks.h"

#include "base/tick_format.h"
#include "layout/tick_room.h"
#include "pipeline/drawn_ticks.h"

namespace lodra::pipeline {

void place_color_bar_ticks(const Figure& figure, const layout::MeasuredLegend& legend,
                           const text::FontLibrary& fonts, layout::Layout& layout) {
  // The placed bar and its measured counterpart must both exist; if either is missing, the layout
  // is left untouched.
  if (!layout.color_bar || !legend.color_bar) return;
  layout::PlacedColorBar& bar = *layout.color_bar;
  const layout::TickRooms rooms = layout::tick_rooms(figure, fonts, layout::RoomMode::Judged,
                                                     bar.strip.width, bar.strip.height);
  const layout::TickRoom& room = bar.vertical ? rooms.y : rooms.x;
  // A default TickFormat is used, so the bar's labels follow no axis's own format.
  const TickFormat format;
  const DrawnTicks judge(format, room);
  const resolve::FittedAxis fitted = layout::color_ticks(bar.scale, room.max_ticks, judge);
  layout::place_ticks(bar, *legend.color_bar, fitted.ticks, fonts);
}

}  // namespace lodra::pipeline
