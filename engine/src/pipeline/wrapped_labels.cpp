#include "pipeline/wrapped_labels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace lodra::pipeline {

namespace {

constexpr std::size_t kMostLines = 3;
using Lines = std::vector<std::string>;

// The room between the closest neighbouring ticks, less the gap the room keeps between labels.
double spacing(std::span<const AxisTick> ticks, const layout::TickRoom& room) {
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

}  // namespace

std::vector<AxisTick> wrapped_labels(std::vector<AxisTick> ticks, const layout::TickRoom& room) {
  double step = spacing(ticks, room);
  double width = step - gap(room);
  double most = 0;
  for (AxisTick& tick : ticks) {
    Lines lines = fitted(tick.label, width, room);
    most = std::max(most, widest(lines, room));
    tick.label = joined(lines);
  }
  if (most <= width || !(step > 0)) return ticks;
  // Every k-th label, k the fewest steps that leave the widest label its room.
  auto every = static_cast<std::size_t>(std::ceil((most + gap(room)) / step));
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    if (i % every != 0) ticks[i].label.clear();
  }
  return ticks;
}

}  // namespace lodra::pipeline
