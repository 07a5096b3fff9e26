// Axis coordinates of stored data without copying it where that can be avoided: on a linear
// axis the coordinates are the stored values themselves, so the view points at them; other
// axes map the values into a list that the view holds.
#pragma once

#include <span>
#include <utility>
#include <vector>

namespace lodra::draw {

class AxisView {
 public:
  // The stored values, which must outlive the view.
  static AxisView of(std::span<const double> stored) { return AxisView({}, stored); }
  static AxisView mapped(std::vector<double> values) {
    const std::span<const double> view(values);
    return AxisView(std::move(values), view);  // moving keeps the list's buffer
  }

  AxisView(AxisView&&) = default;
  AxisView& operator=(AxisView&&) = default;

  std::span<const double> values() const { return view_; }

 private:
  AxisView(std::vector<double> owned, std::span<const double> view)
      : owned_(std::move(owned)), view_(view) {}

  std::vector<double> owned_;
  std::span<const double> view_;
};

}  // namespace lodra::draw
