// A tick judge for time axes: labels set in a face whose characters are all 6 points wide, on an
// axis of a given length, needing 5 points between neighbours.
#pragma once

#include <cmath>
#include <limits>

#include "scale/continuous_scale.h"
#include "scale/tick.h"
#include "scale/tick_judge.h"

namespace lodra::testing {

class CharRoom final : public TickJudge {
 public:
  explicit CharRoom(double length) : length_(length) {}
  bool deferred() const override { return false; }
  double least_share() const override { return 0; }
  double slack(const ContinuousScale& scale, const AutoTicks& ticks) const override {
    double least = std::numeric_limits<double>::infinity();
    const std::vector<Tick>& t = ticks.ticks;
    for (std::size_t i = 1; i < t.size(); ++i) {
      double apart = (t[i].value - t[i - 1].value) / (scale.high - scale.low) * length_;
      least = std::min(least, apart - 3.0 * (t[i].label.size() + t[i - 1].label.size()) - 5);
    }
    return least;
  }
  // One tick per 100 points, 3 to 8 of them, as the layout asks for.
  int target() const {
    return static_cast<int>(std::clamp(std::round(length_ / 100) + 1, 3.0, 8.0));
  }

 private:
  double length_;
};

}  // namespace lodra::testing
