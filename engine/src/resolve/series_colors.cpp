/*
 * Chooses the colours of series from the theme palette. SeriesLabels::of walks every mark of the
 * figure once and numbers each distinct non-empty label of an Auto-coloured series in order of
 * first appearance. PanelColors, made for each panel from those labels, gives a known label its
 * figure-wide index. Every other Auto series takes the next index after all the labels, counted
 * afresh in each panel. Non-Auto specs go to fixed_color. The labels must be gathered for the
 * whole figure before any PanelColors is made, because its first unlabelled index is the label
 * count.
 */
#include "resolve/series_colors.h"

#include <variant>

namespace lodra::resolve {

namespace {

// Calls `f(label, color)` for every series of the mark, in order.
template <class F>
void for_each_series(const Mark& mark, F&& f) {
  std::visit(
      [&](const auto& m) {
        // Only the first matching branch runs, so a mark with style.label is read through its
        // style even if it has other members too.
        if constexpr (requires { m.style.label; }) {
          f(m.style.label, m.style.color);
        } else if constexpr (requires { m.distributions; }) {
          for (const Distribution& d : m.distributions) f(d.label, d.color);
        } else if constexpr (requires { m.label; }) {
          f(m.label, m.color);
        } else if constexpr (requires { m.series; }) {
          for (const Series& s : m.series) f(s.label, s.color);
        }  // else coloured by value (heatmaps): no series colour
      },
      mark);
}

}  // namespace

Rgba palette_color(const Theme& theme, std::size_t index, Alpha alpha) {
  constexpr Rgba kNoPalette{0x1A, 0x1A, 0x1A, 255};
  // The index wraps: entry 7 of a five-colour palette is entry 2. An empty palette falls back to
  // one fixed colour.
  Rgba base = theme.palette.empty() ? kNoPalette : theme.palette[index % theme.palette.size()];
  return base.with_alpha(alpha.value);
}

Rgba fixed_color(const Theme& theme, const ColorSpec& spec, Rgba automatic) {
  switch (spec.kind) {
    case ColorSpec::Kind::Exact:
      return spec.rgba;
    case ColorSpec::Kind::Palette:
      return palette_color(theme, static_cast<std::size_t>(spec.index), spec.alpha);
    case ColorSpec::Kind::Auto:
      break;
  }
  // For Auto, the caller's colour is used, with the spec's alpha replacing its own.
  return automatic.with_alpha(spec.alpha.value);
}

SeriesLabels SeriesLabels::of(const Figure& figure) {
  SeriesLabels labels;
  for (const Axes& axes : figure.axes()) {
    for (const Mark& mark : axes.marks) {
      for_each_series(mark, [&](const std::string& label, const ColorSpec& color) {
        // Labels with Exact or Palette colours take no palette slot, and neither do empty labels.
        if (color.kind == ColorSpec::Kind::Auto && !label.empty()) labels.add(label);
      });
    }
  }
  return labels;
}

void SeriesLabels::add(std::string_view label) {
  // A repeated label keeps its first index. A new label takes the current count, so the indices
  // run 0, 1, 2 in order of first appearance.
  if (index_.find(label) == index_.end()) index_.emplace(label, index_.size());
}

const std::size_t* SeriesLabels::find(std::string_view label) const {
  auto at = index_.find(label);
  return at == index_.end() ? nullptr : &at->second;
}

Rgba PanelColors::color(const ColorSpec& spec, std::string_view label) {
  // Only non-Auto specs reach fixed_color here, so the empty automatic colour is never used.
  if (spec.kind != ColorSpec::Kind::Auto) return fixed_color(theme_, spec, {});
  const std::size_t* known = labels_.find(label);
  // With labels {"a", "b"}, the first two unlabelled series of a panel get 2 and 3; an unknown
  // label is treated as unlabelled.
  std::size_t index = known ? *known : next_unlabelled_++;
  return palette_color(theme_, index, spec.alpha);
}

}  // namespace lodra::resolve
