#include "pipeline/label_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>
#include <string>
#include <string_view>

#include "layout/turned_block.h"
#include "text/font_library.h"

namespace lodra::pipeline {

namespace {

constexpr std::size_t kMostLines = 3;
using Lines = std::vector<std::string>;

// The room between the closest neighbouring ticks, in points.
double spacing(std::span<const resolve::AxisTick> ticks, const layout::TickRoom& room) {
  double closest = std::numeric_limits<double>::infinity();
  for (std::size_t i = 1; i < ticks.size(); ++i) {
    closest = std::min(closest, std::fabs(ticks[i].position - ticks[i - 1].position) * room.length);
  }
  return closest;
}

double gap(const layout::TickRoom& room) { return 0.5 * room.style.size; }

Lines split(std::string_view text, char separator) {
  Lines parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, start)) {
    parts.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.emplace_back(text.substr(start));
  return parts;
}

double widest(const Lines& lines, const layout::TickRoom& room) {
  double most = 0;
  for (const std::string& line : lines) most = std::max(most, room.width(line));
  return most;
}

// Words joined while the line stays within `width`; a word wider than that stands alone.
Lines wrapped_line(std::string_view line, double width, const layout::TickRoom& room) {
  Lines lines;
  for (std::string& word : split(line, ' ')) {
    if (word.empty()) continue;
    if (!lines.empty() && room.width(lines.back() + ' ' + word) <= width) {
      lines.back() += ' ' + word;
    } else {
      lines.push_back(std::move(word));
    }
  }
  return lines;
}

// The given lines, or these lines wrapped at spaces when they are too wide and the wrap stays
// within three lines.
Lines fitted(const std::string& label, double width, const layout::TickRoom& room) {
  Lines given = split(label, '\n');
  if (widest(given, room) <= width) return given;
  Lines wrapped;
  for (const std::string& line : given) {
    for (std::string& part : wrapped_line(line, width, room)) wrapped.push_back(std::move(part));
  }
  return wrapped.size() <= kMostLines ? wrapped : given;
}

std::string joined(const Lines& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return text;
}

// Labels broken into lines where they are too wide for the room between ticks.
std::vector<resolve::AxisTick> wrapped(std::vector<resolve::AxisTick> ticks,
                                       const layout::TickRoom& room) {
  const double width = spacing(ticks, room) - gap(room);
  for (resolve::AxisTick& tick : ticks) tick.label = joined(fitted(tick.label, width, room));
  return ticks;
}

// How much room labels take: their widest line, and the height of the most lines of any.
struct LabelBlock {
  double width = 0;
  double height = 0;
};

LabelBlock block(std::span<const resolve::AxisTick> ticks, const layout::TickRoom& room) {
  const text::TextLayout line = room.fonts->layout({}, room.style);
  LabelBlock most;
  for (const resolve::AxisTick& tick : ticks) {
    const Lines lines = split(tick.label, '\n');
    most.width = std::max(most.width, widest(lines, room));
    most.height = std::max(most.height, static_cast<double>(lines.size()) *
                                            (double{line.ascent} + line.descent));
  }
  return most;
}

// The fewest steps from one shown label to the next that keep labels turned by `degrees`
// apart: side by side along their lines, or one beside the other across them.
std::size_t steps_apart(std::span<const resolve::AxisTick> ticks, const layout::TickRoom& room,
                        double degrees) {
  const double step = spacing(ticks, room);
  if (!(step > 0) || std::isinf(step)) return 1;
  const LabelBlock labels = block(ticks, room);
  const double radians = degrees * std::numbers::pi / 180;
  const double along = std::cos(radians) * step, across = std::fabs(std::sin(radians)) * step;
  constexpr double kTiny = 1e-9;
  double steps = std::numeric_limits<double>::infinity();
  if (along > kTiny) steps = std::ceil((labels.width + gap(room)) / along);
  if (across > kTiny) steps = std::min(steps, std::ceil((labels.height + gap(room)) / across));
  return steps > 1 && std::isfinite(steps) ? static_cast<std::size_t>(steps) : 1;
}

// Every k-th label, k the fewest steps that keep labels turned by `degrees` apart.
FittedLabels thinned(std::vector<resolve::AxisTick> ticks, const layout::TickRoom& room,
                     double degrees) {
  const std::size_t every = steps_apart(ticks, room, degrees);
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    if (i % every != 0) ticks[i].label.clear();
  }
  return {std::move(ticks), degrees};
}

// Flat if they fit so, else turned 45°, else 90°, thinned at the last turn that does not hang
// deeper than `deepest`; broken into lines and thinned flat when no turn is that shallow.
FittedLabels turned(std::vector<resolve::AxisTick> ticks, const layout::TickRoom& room,
                    double deepest) {
  if (steps_apart(ticks, room, 0) == 1) return {std::move(ticks), 0};
  const LabelBlock labels = block(ticks, room);
  double shallow = 0;  // the last turn within `deepest`; 0 for none
  for (double degrees : {45.0, 90.0}) {
    if (layout::TurnedBlock{labels.width, labels.height, degrees}.depth() > deepest) break;
    if (steps_apart(ticks, room, degrees) == 1) return {std::move(ticks), degrees};
    shallow = degrees;
  }
  if (shallow == 0) return thinned(wrapped(std::move(ticks), room), room, 0);
  return thinned(std::move(ticks), room, shallow);
}

}  // namespace

FittedLabels fitted_labels(std::vector<resolve::AxisTick> ticks, const layout::TickRoom& room,
                           TickLabelFit fit, double angle, double deepest) {
  switch (fit) {
    case TickLabelFit::OneLine:
      return {std::move(ticks), 0};
    case TickLabelFit::Wrap:
      return thinned(wrapped(std::move(ticks), room), room, 0);
    case TickLabelFit::Rotate:
      return turned(std::move(ticks), room, deepest);
    case TickLabelFit::Auto: {
      std::vector<resolve::AxisTick> broken = wrapped(ticks, room);
      if (steps_apart(broken, room, 0) == 1) return {std::move(broken), 0};
      return turned(std::move(ticks), room, deepest);
    }
    case TickLabelFit::Angle:
      return thinned(std::move(ticks), room, angle);
  }
  return {std::move(ticks), 0};
}

}  // namespace lodra::pipeline
