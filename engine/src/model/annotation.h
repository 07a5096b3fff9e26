// A note written on a plot: one line of text at a data position, moved by an offset in points,
// with an optional arrow back to the position and an optional backdrop behind the text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/error.h"
#include "model/scale.h"
#include "model/shared_data.h"

namespace lodra {

// The point of the text's box that lands on the offset position: the middle, the middle of an
// edge (Left: the text starts there), or a corner.
enum class TextAnchor : std::uint8_t {
  Center,
  Left,
  Right,
  Top,
  Bottom,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
};

// The largest offset, in points, either way.
inline constexpr double kLargestOffset = 10000.0;

struct Annotation {
  std::string text;
  AxisValue x;  // a category name on a category axis, else a number
  double y = 0;
  double dx = 0;  // points to the right
  double dy = 0;  // points up
  TextAnchor anchor = TextAnchor::Center;
  bool arrow = false;
  bool backdrop = true;

  // The annotation when its text and position suit the axes: one line of text, a position of
  // the axis's kind (finite, positive on a log axis), finite offsets, and an offset for an
  // arrow to span. Whether a category name is on the axis is for its share group to say.
  static Result<Annotation> make(std::string_view context, const Scale& x_scale,
                                 const Scale& y_scale, Annotation note);
  friend bool operator==(const Annotation&, const Annotation&) = default;
};

}  // namespace lodra
