// The marks an axes holds, one record per kind. Their data lists are shared and never change
// once the mark is built; the constructors below run the mark's checks first.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/color.h"
#include "base/enums.h"
#include "base/error.h"
#include "base/size.h"
#include "model/scale.h"
#include "model/series.h"
#include "model/shared_data.h"
#include "scale/color_scale.h"

namespace lodra {

// x and y of equal length.
struct XySeries {
  AxisData x;
  SharedFloats y;

  static Result<XySeries> make(std::string_view context, const Scale& x_scale,
                               const Scale& y_scale, AxisData x, SharedFloats y,
                               std::string_view hint);
  friend bool operator==(const XySeries&, const XySeries&) = default;
};

struct BubblesMark {
  SharedFloats x, y, sizes;
  std::string label;
  ColorSpec color;
  Marker marker = Marker::Circle;
  friend bool operator==(const BubblesMark&, const BubblesMark&) = default;
};

struct ViolinMark {
  SharedNames categories;
  SampleGroups groups;
  std::string label;
  ColorSpec color;

  static Result<ViolinMark> make(std::string_view context, const Scale& x_scale,
                                 const Scale& y_scale, SharedNames categories,
                                 SampleGroups groups, FilledStyle style);
  friend bool operator==(const ViolinMark&, const ViolinMark&) = default;
};

// Several distributions side by side in each category: grouped box plots or grouped violins.
struct BoxGroupMark {
  SharedNames categories;
  std::vector<Distribution> distributions;

  // `noun` is "box plots" or "violins".
  static Result<BoxGroupMark> with_context(std::string_view context, std::string_view noun,
                                           const Scale& x_scale, const Scale& y_scale,
                                           SharedNames categories,
                                           std::vector<Distribution> distributions);
  friend bool operator==(const BoxGroupMark&, const BoxGroupMark&) = default;
};

struct GroupedViolinMark : BoxGroupMark {
  friend bool operator==(const GroupedViolinMark&, const GroupedViolinMark&) = default;
};

struct BoxMark {
  SharedNames categories;
  SampleGroups groups;
  std::string label;
  ColorSpec color;

  static Result<BoxMark> make(std::string_view context, const Scale& x_scale,
                              const Scale& y_scale, SharedNames categories, SampleGroups groups,
                              FilledStyle style);
  friend bool operator==(const BoxMark&, const BoxMark&) = default;
};

struct GroupedBoxMark : BoxGroupMark {
  friend bool operator==(const GroupedBoxMark&, const GroupedBoxMark&) = default;
};

struct LineMark {
  XySeries series;
  LineStyle style;
  friend bool operator==(const LineMark&, const LineMark&) = default;
};

// How a scatter's markers are painted: ringed by a halo in the background colour, which keeps
// overlapping markers apart, and at the theme's marker opacity unless `alpha` sets one. A dense
// scatter shows its density without the halo and with a low alpha.
struct ScatterLook {
  bool halo = true;
  std::optional<double> alpha;
  friend bool operator==(const ScatterLook&, const ScatterLook&) = default;
};

struct ScatterMark {
  XySeries series;
  PointStyle style;
  ScatterLook look{};
  friend bool operator==(const ScatterMark&, const ScatterMark&) = default;
};

struct AreaMark {
  XySeries series;
  LineStyle style;
  friend bool operator==(const AreaMark&, const AreaMark&) = default;
};

struct BarMark {
  SharedNames categories;
  SharedFloats heights;
  FilledStyle style;

  static Result<BarMark> make(std::string_view context, const Scale& x_scale,
                              const Scale& y_scale, SharedNames categories, SharedFloats heights,
                              FilledStyle style);
  friend bool operator==(const BarMark&, const BarMark&) = default;
};

// Several series of bars over the same categories: grouped side by side or stacked, each bar
// with a whisker when its series has limits.
struct BarGroupMark {
  SharedNames categories;
  std::vector<Series> series;
  std::vector<std::optional<ErrorLimits>> errors;  // one per series, or empty: no whiskers

  // `errors` is empty or holds one entry per series.
  static Result<BarGroupMark> make(std::string_view context, bool stacked, const Scale& x_scale,
                                   const Scale& y_scale, SharedNames categories,
                                   std::vector<Series> series,
                                   std::span<const SeriesErrors> errors);
  friend bool operator==(const BarGroupMark&, const BarGroupMark&) = default;
};

struct GroupedBarMark : BarGroupMark {
  friend bool operator==(const GroupedBarMark&, const GroupedBarMark&) = default;
};

struct StackedBarMark : BarGroupMark {
  friend bool operator==(const StackedBarMark&, const StackedBarMark&) = default;
};

struct StackedAreaMark {
  SharedFloats x;
  std::vector<Series> series;

  static Result<StackedAreaMark> make(std::string_view context, const Scale& x_scale,
                                      const Scale& y_scale, SharedFloats x,
                                      std::vector<Series> series);
  friend bool operator==(const StackedAreaMark&, const StackedAreaMark&) = default;
};

// The counts of equal bins across [low, high], made where the values live (data too large to
// gather in one place).
struct BinCounts {
  std::vector<std::uint64_t> counts;
  double low = 0.0;
  double high = 1.0;
  friend bool operator==(const BinCounts&, const BinCounts&) = default;
};

struct HistMark {
  SharedFloats values;
  std::uint32_t bins = 1;
  FilledStyle style;
  std::optional<BinCounts> counted;  // when set, drawn as they are; `values` is then empty

  static Result<HistMark> make(std::string_view context, const Scale& x_scale,
                               SharedFloats values, std::int64_t bins, FilledStyle style);
  static Result<HistMark> from_counts(std::string_view context, const Scale& x_scale,
                                      std::span<const double> counts, double low, double high,
                                      FilledStyle style);
  friend bool operator==(const HistMark&, const HistMark&) = default;
};

struct StepMark {
  XySeries series;
  Step position = Step::Post;
  LineStyle style;
  friend bool operator==(const StepMark&, const StepMark&) = default;
};

struct HLineMark {
  double y = 0.0;
  LineStyle style;
  friend bool operator==(const HLineMark&, const HLineMark&) = default;
};

struct VLineMark {
  AxisValue x;
  LineStyle style;
  friend bool operator==(const VLineMark&, const VLineMark&) = default;
};

struct HSpanMark {
  double low = 0.0, high = 1.0;
  FilledStyle style;
  friend bool operator==(const HSpanMark&, const HSpanMark&) = default;
};

struct VSpanMark {
  double low = 0.0, high = 1.0;
  FilledStyle style;
  friend bool operator==(const VSpanMark&, const VSpanMark&) = default;
};

struct BandMark {
  SharedFloats x, low, high;
  FilledStyle style;
  friend bool operator==(const BandMark&, const BandMark&) = default;
};

enum class ErrorBarDirection : std::uint8_t {
  AlongY,  // vertical bars at x positions
  AlongX,  // horizontal bars at y positions
};

struct ErrorBarsMark {
  ErrorBarDirection orientation = ErrorBarDirection::AlongY;
  AxisData positions;
  SharedFloats low, high;
  std::string label;
  ColorSpec color;
  SizeSpec width;
  bool caps = true;
  friend bool operator==(const ErrorBarsMark&, const ErrorBarsMark&) = default;
};

struct StemMark {
  XySeries series;
  PointStyle style;
  friend bool operator==(const StemMark&, const StemMark&) = default;
};

// Bars on a time axis, each standing on the period from its instant to the period's end.
struct PeriodBarMark {
  SharedFloats starts, ends, heights;
  FilledStyle style;

  // Periods `duration` microseconds long when given; else one calendar step, the coarsest on
  // whose boundaries every instant lies with no period reaching past the next instant.
  static Result<PeriodBarMark> make(std::string_view context, const Scale& x_scale,
                                    const Scale& y_scale, SharedFloats x, SharedFloats heights,
                                    std::optional<double> duration, FilledStyle style);
  friend bool operator==(const PeriodBarMark&, const PeriodBarMark&) = default;
};

// A matrix of values coloured through a colour scale. Column c lies on the category x[c] or
// between the x edges c and c + 1; row r between the y edges r and r + 1. Edges run one way,
// either way.
struct HeatmapMark {
  AxisData x;           // names on a category axis, one per column; else columns + 1 edges
  SharedFloats y;       // rows + 1 edges
  SharedFloats values;  // rows × columns, row by row; NaN leaves a cell empty
  ColorScale scale;     // its limits taken from the values when the mark was made
  // Present: a colour bar shows the scale, with this title (none when empty).
  std::optional<std::string> color_bar;

  std::size_t columns() const { return x.holds_names() ? x.size() : x.size() - 1; }
  std::size_t rows() const { return y->size() - 1; }

  static Result<HeatmapMark> make(std::string_view context, const Scale& x_scale,
                                  const Scale& y_scale, AxisData x, SharedFloats y,
                                  SharedFloats values, const ColorScaleSpec& scale);
  friend bool operator==(const HeatmapMark&, const HeatmapMark&) = default;
};

// The order of the alternatives is the order of the mark kinds.
using Mark = std::variant<BubblesMark, ViolinMark, GroupedViolinMark, BoxMark, GroupedBoxMark,
                          LineMark, ScatterMark, AreaMark, BarMark, GroupedBarMark,
                          StackedBarMark, StackedAreaMark, HistMark, StepMark, HLineMark,
                          VLineMark, HSpanMark, VSpanMark, BandMark, ErrorBarsMark, StemMark,
                          PeriodBarMark, HeatmapMark>;

}  // namespace lodra
