/*
 * Works out what each resolved mark adds to the fitting of its axes, and the size legend of
 * bubbles. Each domain method calls std::visit with an Overloaded set holding one lambda per kind
 * or group of kinds. A visit compiles only if every alternative of ResolvedMark::Kind matches some
 * lambda, so a new kind must be handled in all three methods. x_numbers and y_values collect
 * numbers into DomainValues. x_categories returns a view into the mark's shared category names,
 * valid only while the mark holds them.
 */
#include "resolve/resolved_mark.h"

#include <algorithm>
#include <utility>

#include "base/overloaded.h"
#include "resolve/categories.h"
#include "scale/tick_labels.h"

namespace lodra::resolve {

namespace {

// Positions on a numeric axis; nothing on a category axis.
void add_numbers(DomainValues& values, const AxisData& data) {
  // numbers() gives null for a category axis; category positions reach the axis through
  // x_categories instead.
  if (const SharedFloats* numbers = data.numbers()) values.add(*numbers);
}

// Whiskers are absent for series without error limits. Both limit lists are added, so whisker ends
// widen the y extent just as the bars do.
void add_limits(DomainValues& values, const Whiskers& whiskers) {
  for (const std::optional<ErrorLimits>& limits : whiskers) {
    if (!limits) continue;
    values.add(limits->low);
    values.add(limits->high);
  }
}

// The marks that draw one x and y series.
template <class M>
concept XyKind = requires(const M& m) {
  { m.data } -> std::convertible_to<const XySeries&>;
};

}  // namespace

DomainValues ResolvedMark::x_numbers() const {
  DomainValues values;
  std::visit(
      Overloaded{
          [&](const XyKind auto& m) { add_numbers(values, m.data.x); },
          [&](const Bubbles& m) { values.add(m.x); },
          [&](const StackedArea& m) { values.add(m.x); },
          [&](const Band& m) { values.add(m.x); },
          [&](const Hist& m) {
            // A histogram that could not be formed draws nothing and so adds no extent.
            if (!m.histogram) return;
            values.add(m.histogram->low);
            values.add(m.histogram->high);
          },
          [&](const PeriodBars& m) {
            values.add(m.starts);
            values.add(m.ends);
          },
          [&](const VLine& m) {
            // Only a numeric x counts here; for any other alternative of AxisValue the line adds
            // nothing, and x_categories gives nothing for VLine either.
            if (const double* x = std::get_if<double>(&m.x)) values.add(*x);
          },
          [&](const VSpan& m) {
            values.add(m.low);
            values.add(m.high);
          },
          [&](const ErrorBars& m) {
            // Along y, positions lie on x and the limits on y; otherwise the roles swap, and
            // y_values mirrors this branch.
            if (m.orientation == ErrorBarDirection::AlongY) {
              add_numbers(values, m.positions);
            } else {
              values.add(m.low);
              values.add(m.high);
            }
          },
          [&](const Heatmap& m) { add_numbers(values, m.x); },
          // Categories along x, or nothing placed along x.
          [](const OneOf<Bar, GroupedBar, StackedBar, BoxPlot, Violin, HLine, HSpan> auto&) {},
      },
      kind);
  return values;
}

DomainValues ResolvedMark::y_values() const {
  DomainValues values;
  std::visit(
      Overloaded{
          [&](const XyKind auto& m) { values.add(m.data.y); },
          [&](const Bubbles& m) { values.add(m.y); },
          [&](const Bar& m) { values.add(m.heights); },
          [&](const GroupedBar& m) {
            for (const ResolvedSeries& s : m.series) values.add(s.values);
            add_limits(values, m.whiskers);
          },
          [&](const StackedBar& m) {
            // The stack ends, not the raw values, set the y extent.
            values.add(m.stacks.ends());
            add_limits(values, m.whiskers);
            // When any series holds an exact 0, 0 itself is added as well as the stack ends; for
            // example series {0, 3} add 0 beside their ends.
            bool zero = std::ranges::any_of(m.series, [](const ResolvedSeries& s) {
              return std::ranges::find(*s.values, 0.0) != s.values->end();
            });
            if (zero) values.add(0.0);
          },
          [&](const StackedArea& m) {
            for (const std::vector<double>& tops : m.stacks.tops) values.add(tops);
          },
          [&](const Hist& m) {
            if (!m.histogram) return;
            // Bin counts become the y values, so the y extent covers the tallest bin.
            for (std::uint64_t count : m.histogram->counts) values.add(static_cast<double>(count));
          },
          [&](const HLine& m) { values.add(m.y); },
          [&](const PeriodBars& m) { values.add(m.heights); },
          [&](const HSpan& m) {
            values.add(m.low);
            values.add(m.high);
          },
          [&](const Band& m) {
            values.add(m.low);
            values.add(m.high);
          },
          [&](const BoxPlot& m) {
            // The quartiles are left out because box_stats keeps whisker_low at most q1 and
            // whisker_high at least q3, so the whiskers already cover them.
            for (const auto& d : m.distributions) {
              for (const auto& s : d.stats) {
                if (!s) continue;
                values.add(s->whisker_low);
                values.add(s->whisker_high);
                values.add(s->outliers);
              }
            }
          },
          [&](const Violin& m) {
            // The density positions run from min to max and the quartiles lie between them, so min
            // and max alone bound the violin.
            for (const auto& d : m.distributions) {
              for (const auto& s : d.stats) {
                if (!s) continue;
                values.add(s->min);
                values.add(s->max);
              }
            }
          },
          [&](const ErrorBars& m) {
            if (m.orientation == ErrorBarDirection::AlongY) {
              values.add(m.low);
              values.add(m.high);
            } else {
              add_numbers(values, m.positions);
            }
          },
          [&](const Heatmap& m) { values.add(m.y); },
          [](const OneOf<VLine, VSpan> auto&) {},
      },
      kind);
  return values;
}

std::span<const std::string> ResolvedMark::x_categories() const {
  return std::visit(
      Overloaded{
          [](const XyKind auto& m) { return axis_names(m.data.x); },
          [](const Bar& m) { return std::span<const std::string>(*m.categories); },
          [](const GroupedBar& m) { return std::span<const std::string>(*m.categories); },
          [](const StackedBar& m) { return std::span<const std::string>(*m.categories); },
          [](const BoxPlot& m) { return std::span<const std::string>(*m.categories); },
          [](const Violin& m) { return std::span<const std::string>(*m.categories); },
          [](const ErrorBars& m) {
            // Category names count only when the positions are on x, which is the case for bars
            // along y.
            return m.orientation == ErrorBarDirection::AlongY ? axis_names(m.positions)
                                                              : std::span<const std::string>();
          },
          [](const Heatmap& m) { return axis_names(m.x); },
          [](const OneOf<Bubbles, StackedArea, Hist, Band, HLine, VLine, HSpan, VSpan,
                         PeriodBars> auto&) { return std::span<const std::string>(); },
      },
      kind);
}

std::vector<Tick> ResolvedMark::size_legend(const TickFormat& format) const {
  const Bubbles* bubbles = std::get_if<Bubbles>(&kind);
  // The test !(size_reference > 0.0) also rejects NaN, so a NaN reference gives no legend.
  if (!bubbles || bubbles->sizes->empty() || !(bubbles->size_reference > 0.0)) return {};
  std::vector<double> sizes = bubble_scale::references(bubbles->size_reference);
  // Formats the given values as listed ticks, then relabels them with the y axis's format.
  auto labelled = [&](std::span<const double> values) {
    return scale::relabel(format, AutoTicks::listed(pair(values, scale::format_given(values))))
        .ticks;
  };
  // 0 is labelled the same way so that references whose text matches zero's can be dropped, for
  // example when the format's precision rounds a small reference to the same text as 0.
  const double zero[] = {0.0};
  std::string zero_label = labelled(zero).front().label;
  std::vector<Tick> entries;
  // References are kept in their given order. A label equal to zero's, or to one already kept, is
  // skipped, so each label appears once.
  for (Tick& tick : labelled(sizes)) {
    bool repeated = tick.label == zero_label ||
                    std::ranges::any_of(entries, [&](const Tick& kept) { return kept.label == tick.label; });
    if (!repeated) entries.push_back(std::move(tick));
  }
  return entries;
}

}  // namespace lodra::resolve
