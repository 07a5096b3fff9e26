// The tick judge of a drawn axis: a candidate set fits when its labels, written in the axis tick
// format and set at their drawn positions, leave room between neighbours along the axis.
#pragma once

#include "base/tick_format.h"
#include "layout/tick_room.h"
#include "scale/tick_judge.h"

namespace lodra::pipeline {

class DrawnTicks final : public TickJudge {
 public:
  // Both must outlive the judge; the room's width cache fills as labels are measured.
  DrawnTicks(const TickFormat& format, const layout::TickRoom& room);

  bool deferred() const override { return room_.mode == layout::RoomMode::Deferred; }
  double least_share() const override;
  double slack(const ContinuousScale& scale, const AutoTicks& ticks) const override;
  scale::SuperscriptMinus superscript_minus() const override { return minus_; }

 private:
  const TickFormat& format_;
  const layout::TickRoom& room_;
  scale::SuperscriptMinus minus_ = scale::SuperscriptMinus::Missing;
};

}  // namespace lodra::pipeline
