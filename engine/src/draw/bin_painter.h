// Bars between pairs of x axis coordinates, rising from a baseline: histogram bins and bars over
// periods. Each bar is inset by half the gap on either side and clamped just beyond the plot;
// all bars go in one `Fill` item. With gradient fills the body fades from the tallest bar down
// to the baseline, and a solid band marks the top of every bar.
#pragma once

#include <vector>

#include "base/color.h"
#include "draw/bar_span.h"
#include "draw/line_clip.h"
#include "scene/item.h"

namespace lodra::draw {

class BinPainter {
 public:
  // `gap` in x axis units; `gradient` adds the fade and the bands on top.
  BinPainter(const LineClip& clip, const BarSpan& x, const BarSpan& y, double baseline,
             double gap, bool gradient);

  // The bar between axis coordinates `left` and `right` (left < right) up to the data value
  // `value`.
  void add(double left, double right, double value);

  bool empty() const { return body_.verbs().empty(); }
  // The bars as items: one fill in `color`, or with gradient fills a fade from `tallest` (an
  // axis coordinate) to the baseline and the bands on top.
  void push(Rgba color, double tallest, std::vector<scene::Item>& items);

 private:
  scene::LinearGradient fade(Rgba color, double tallest) const;

  const LineClip& clip_;
  const BarSpan& y_;
  double baseline_;
  ExtendedRange x_range_;
  ExtendedRange y_range_;
  double gap_;
  bool gradient_;
  double cap_;  // 0 without gradient fills
  scene::Path body_;
  scene::Path caps_;
};

}  // namespace lodra::draw
