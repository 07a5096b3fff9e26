// One panel of a figure: its scales, texts, legend choice, shared axis settings and marks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/enums.h"
#include "base/error.h"
#include "model/annotation.h"
#include "model/axis_settings.h"
#include "model/cell_range.h"
#include "model/marks.h"
#include "model/scale.h"

namespace lodra {

struct Axes {
  Scale x_scale;
  Scale y_scale;  // never a category scale
  std::string title, subtitle, xlabel, ylabel;
  std::vector<Mark> marks;  // in the order added: the drawing and legend order
  std::vector<Annotation> annotations;  // drawn over the marks, in the order added
  // The settings of the axes' share groups; only Figure::set_group replaces them.
  SharedSettings x_settings, y_settings;
  CellRange range;
  // Absent: the theme's legend style and position.
  std::optional<LegendStyle> legend_style;
  std::optional<LegendPosition> legend_position;
  TickLabelFit x_label_fit = TickLabelFit::OneLine;
  double x_label_angle = 0;  // degrees counter-clockwise, -90..90: with TickLabelFit::Angle
  // Unlabelled ticks between the major ones; never on a category axis.
  bool x_minor_ticks = false;
  bool y_minor_ticks = false;

  const Scale& scale(Side side) const { return side == Side::X ? x_scale : y_scale; }
  bool minor_ticks(Side side) const { return side == Side::X ? x_minor_ticks : y_minor_ticks; }
  const AxisSettings& settings(Side side) const {
    return side == Side::X ? *x_settings : *y_settings;
  }

  // That the axes was created with these scales, x first (context "Figure.axes_at()").
  Status check_scales(const Scale& x, const Scale& y) const;

  friend bool operator==(const Axes&, const Axes&) = default;
};

}  // namespace lodra
