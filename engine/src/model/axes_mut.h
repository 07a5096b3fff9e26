// A short-lived handle on one axes of a figure, through which everything is added to it. Each
// operation checks its input against the axes' scales and changes nothing when it refuses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/enums.h"
#include "base/error.h"
#include "base/size.h"
#include "base/tick_format.h"
#include "model/figure.h"
#include "model/marks.h"
#include "model/series.h"
#include "model/shared_data.h"

namespace lodra {

class AxesMut {
 public:
  AxesMut(Figure& figure, std::size_t index) : figure_(&figure), index_(index) {}

  const Axes& axes() const { return figure_->axes_[index_]; }
  const Figure& figure() const { return *figure_; }
  std::size_t index() const { return index_; }

  Status line(AxisData x, SharedFloats y, LineStyle style);
  Status area(AxisData x, SharedFloats y, LineStyle style);
  Status scatter(AxisData x, SharedFloats y, PointStyle style);
  Status stem(AxisData x, SharedFloats y, PointStyle style);
  Status step(AxisData x, SharedFloats y, Step position, LineStyle style);
  Status bubbles(SharedFloats x, SharedFloats y, SharedFloats sizes, std::string label,
                 ColorSpec color, Marker marker);
  Status band(SharedFloats x, SharedFloats low, SharedFloats high, FilledStyle style);
  Status bar(SharedNames categories, SharedFloats heights, FilledStyle style);
  // `errors`: empty, or the whiskers of each series.
  Status grouped_bar(SharedNames categories, std::vector<Series> series,
                     std::vector<SeriesErrors> errors = {});
  Status stacked_bar(SharedNames categories, std::vector<Series> series,
                     std::vector<SeriesErrors> errors = {});
  Status stacked_area(SharedFloats x, std::vector<Series> series);
  Status hist(SharedFloats values, std::int64_t bins, FilledStyle style);
  // Bars on a time axis over periods `duration` microseconds long, or one calendar step.
  Status period_bars(SharedFloats x, SharedFloats heights, std::optional<double> duration,
                     FilledStyle style);
  Status hist_counts(std::span<const double> counts, double low, double high, FilledStyle style);
  Status box_plot(SharedNames categories, SampleGroups groups, FilledStyle style);
  Status violin(SharedNames categories, SampleGroups groups, FilledStyle style);
  Status grouped_box_plot(SharedNames categories, std::vector<Distribution> distributions);
  Status grouped_violin(SharedNames categories, std::vector<Distribution> distributions);
  Status y_error_bars(AxisData x, SharedFloats low, SharedFloats high, std::string label,
                      ColorSpec color, SizeSpec width, bool caps);
  Status x_error_bars(SharedFloats y, SharedFloats low, SharedFloats high, std::string label,
                      ColorSpec color, SizeSpec width, bool caps);
  Status heatmap(AxisData x, SharedFloats y, SharedFloats values, const ColorScaleSpec& scale,
                 std::optional<std::string> color_bar = std::nullopt);
  // The look of the axes' last mark, which must be a scatter; alpha, when set, within 0..1.
  Status scatter_look(ScatterLook look);
  Status hline(double y, LineStyle style);
  Status vline(AxisValue x, LineStyle style);
  Status hspan(double low, double high, FilledStyle style);
  Status vspan(double low, double high, FilledStyle style);
  // Whether a category name is among the categories of the share group is not checked here.
  Status annotate(Annotation note);

  // Makes `side` a time axis (or, undoing that, a linear one) for every axes of its share
  // group; refused when one of them already holds marks on another scale.
  Status time_scale(Side side, bool time);

  // Limits in either order: given high to low, the axis runs from high to low.
  Status limits_either_way(Side side, double from, double to);

  Status xlim(double low, double high);
  Status ylim(double low, double high);
  Status xticks(std::vector<double> positions);
  Status yticks(std::vector<double> positions);
  Status xticks_labeled(std::vector<double> positions, std::vector<std::string> labels);
  Status yticks_labeled(std::vector<double> positions, std::vector<std::string> labels);
  Status xtick_format(TickFormat format);
  Status ytick_format(TickFormat format);

  void title(std::string text) { axes_mut().title = std::move(text); }
  void subtitle(std::string text) { axes_mut().subtitle = std::move(text); }
  void xlabel(std::string text) { axes_mut().xlabel = std::move(text); }
  void ylabel(std::string text) { axes_mut().ylabel = std::move(text); }

  // The style alone, with no position; never refused.
  void legend(LegendStyle style);
  void xtick_label_fit(TickLabelFit fit) { axes_mut().x_label_fit = fit; }
  // Every x tick label turned `degrees` counter-clockwise, from -90 to 90.
  Status xtick_label_angle(double degrees);
  // Turns the unlabelled ticks between the major ones on or off on each side; refused when x
  // asks for them on a category axis.
  Status minor_ticks(bool x, bool y);
  // Direct labels take no position.
  Status legend_at(LegendStyle style, std::optional<LegendPosition> position);

 private:
  Axes& axes_mut() { return figure_->axes_[index_]; }
  Status append(Mark mark);
  // Checks x and y as one series, then appends `XyMark{series, style}`.
  template <class XyMark, class Style>
  Status append_xy(std::string_view context, std::string_view gap_hint, AxisData x,
                   SharedFloats y, Style style);

  Status set_limits(Side side, std::string_view context, double low, double high,
                    bool inverted = false);
  Status set_ticks(Side side, std::string_view context, std::vector<double> positions);
  Status set_labeled_ticks(Side side, std::string_view context, std::vector<double> positions,
                           std::vector<std::string> labels);
  Status set_tick_format(Side side, std::string_view context, TickFormat format);

  Figure* figure_;
  std::size_t index_;
};

}  // namespace lodra
