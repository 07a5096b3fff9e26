// The whiskers of grouped and stacked bars: a vertical segment at the centre of each bar from
// its low to its high limit, cut to the plot, with a cap across each end inside it. They are
// drawn over every bar of their mark, as one stroke in the theme's text colour.
#pragma once

#include <vector>

#include "draw/bar_span.h"
#include "draw/panel_context.h"
#include "scene/item.h"
#include "scene/path.h"

namespace lodra::draw {

class BarWhiskers {
 public:
  // Caps span the theme's cap width, at most half of `bar_width` (normalized x).
  BarWhiskers(const PanelContext& panel, const BarSpan& y, double bar_width);

  // The whisker at normalized x `centre` between the data values `low` and `high`; nothing
  // when either has no axis coordinate or the whisker lies outside the plot.
  void add(double centre, double low, double high);
  // The stroke of every whisker added, if there is any.
  void push_to(std::vector<scene::Item>& items);

 private:
  const PanelContext& panel_;
  BarSpan y_;
  ExtendedRange visible_;
  double cap_width_;
  scene::Path path_;
};

}  // namespace lodra::draw
