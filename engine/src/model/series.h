// What the series of a mark carry besides their positions: labels, colours and line or point
// looks, and the labelled value lists of grouped and stacked marks.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "base/color.h"
#include "base/enums.h"
#include "base/size.h"
#include "model/shared_data.h"

namespace lodra {

struct LineStyle {
  std::string label;
  ColorSpec color;
  Dash dash = Dash::Solid;
  SizeSpec width;
  friend bool operator==(const LineStyle&, const LineStyle&) = default;
};

struct PointStyle {
  std::string label;
  ColorSpec color;
  Marker marker = Marker::Circle;
  SizeSpec size;
  friend bool operator==(const PointStyle&, const PointStyle&) = default;
};

// The label and colour of a filled mark (bars, spans, bands, histograms, boxes, violins).
struct FilledStyle {
  std::string label;
  ColorSpec color;
  friend bool operator==(const FilledStyle&, const FilledStyle&) = default;
};

// One series of grouped bars, stacked bars or stacked areas: one value per category or x.
struct Series {
  std::string label;
  SharedFloats values;
  ColorSpec color;
  friend bool operator==(const Series&, const Series&) = default;
};

// The whiskers of one series of grouped or stacked bars: per category a low and a high limit
// around the series' value (low <= value <= high); NaN leaves that bar without a whisker.
struct ErrorLimits {
  SharedFloats low, high;
  friend bool operator==(const ErrorLimits&, const ErrorLimits&) = default;
};

// Whiskers reaching `errors` below and above each value of the series.
struct SymmetricErrors {
  SharedFloats errors;
  friend bool operator==(const SymmetricErrors&, const SymmetricErrors&) = default;
};

// The whiskers a caller asks for on one series: none, symmetric errors, or limits.
using SeriesErrors = std::variant<std::monostate, SymmetricErrors, ErrorLimits>;

// One distribution of grouped box plots or violins: one group of samples per category.
struct Distribution {
  std::string label;
  SampleGroups groups;
  ColorSpec color;
  friend bool operator==(const Distribution&, const Distribution&) = default;
};

}  // namespace lodra
