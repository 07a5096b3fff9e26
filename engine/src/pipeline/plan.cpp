/*
 * Plans a figure by fitting each panel's tick sets to the plot room the grid layout finally gives
 * it. The planner runs its passes in a fixed order. First it fits at estimated plot sizes with
 * unmeasured rooms. Then it fits again with deferred rooms at the solved sizes, falling back to
 * rooms built from per-side choices when that fit fails or labels overflow. Next come rounds that
 * thin crowded automatic tick sets, and last come placement and the fit checks. Every fit resolves
 * axes by share group, measures bands and solves the grid, so a Fitting's three vectors stay
 * index-aligned with the panels, like the per-panel vectors the constructor fills.
 */
#include "pipeline/plan.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "base/units.h"
#include "layout/grid_layout.h"
#include "layout/in_panel.h"
#include "layout/grid_request.h"
#include "layout/layout_input.h"
#include "layout/legend_check.h"
#include "layout/panel_bands.h"
#include "layout/panel_slot.h"
#include "layout/plot_size.h"
#include "layout/tick_room.h"
#include "model/shared_axes.h"
#include "pipeline/best_legend.h"
#include "pipeline/color_bar_ticks.h"
#include "pipeline/panel_fit.h"
#include "pipeline/resolve_groups.h"
#include "pipeline/tick_choice.h"

namespace lodra::pipeline {

namespace {

using layout::PlotSize;
using layout::RoomMode;
using layout::TickRooms;

constexpr double kMargin = layout::kPanelMargin;

// One resolution of every panel's axes with the bands it measures and the slots they solve to.
struct Fitting {
  // Indexed like the panels: measure, solve and place read entry i for panel i.
  std::vector<resolve::Resolved> resolved;
  std::vector<layout::PanelBands> bands;
  std::vector<layout::PanelSlot> slots;
};

const resolve::ResolvedAxis& axis_of(const resolve::Resolved& resolved, Side side) {
  return side == Side::X ? resolved.x : resolved.y;
}

// Keeps only the size of each slot's plot rectangle, in slot order, so entry i still belongs to
// panel i.
std::vector<PlotSize> plot_sizes(std::span<const layout::PanelSlot> slots) {
  std::vector<PlotSize> plots;
  plots.reserve(slots.size());
  for (const layout::PanelSlot& slot : slots) plots.push_back({slot.plot.width, slot.plot.height});
  return plots;
}

class Planner {
 public:
  // width_estimate in the body reads single_ and the page sizes, which member declaration order
  // sets before the body runs. single_ holds for a grid with fewer than two cells, such as 1×1,
  // and then sizes skip the grid arithmetic.
  Planner(const Figure& figure, std::span<const Panel> panels, const text::FontLibrary& fonts,
          std::string_view context)
      : figure_(figure),
        panels_(panels),
        fonts_(fonts),
        context_(context),
        header_(figure_header(figure, panels, fonts)),
        groups_(figure),
        page_width_(figure.width() * kPointsPerInch),
        page_height_(figure.height() * kPointsPerInch),
        single_(figure.grid().rows * figure.grid().cols < 2) {
    for (const Panel& panel : panels) {
      inputs_.push_back({figure, *panel.axes, panel.legend, fonts, context});
      limits_.push_back(resolve::Limits::of(*panel.axes));
      visibility_.push_back(label_visibility(figure, panel.axes->range));
      estimates_.push_back(width_estimate(*panel.axes));
    }
  }

  Result<FigurePlan> run() const {
    // Pass 1: ticks chosen without measuring labels, at estimated plot sizes.
    LODRA_TRY_ASSIGN(Fitting first, fit(rooms_at(RoomMode::Unjudged, estimated_plots())));
    // Pass 2: labels measured at the solved sizes, the search's first answer kept.
    std::vector<PlotSize> plots = plot_sizes(first.slots);
    // Each choice starts with its side's group plot at the first solved sizes; the choices serve
    // both the fallback rooms and the refinement rounds.
    std::vector<TickChoices> choices = initial_choices(plots);
    Result<Fitting> second = fit(rooms_at(RoomMode::Deferred, plots));
    // A failed solve, or any shown automatic labels with negative slack, falls back to rooms taken
    // from the initial choices; an error from that fit is returned.
    if (!second || !all_fit(*second)) {
      LODRA_TRY_ASSIGN(second, fit(rooms_of(choices)));
    }
    // refine returns the fitting it was given when no round changes anything.
    return place(refine(std::move(*second), std::move(choices)));
  }

 private:
  // Splits the page width, less both margins and cols−1 gaps, evenly across columns: a 600-point
  // page with 2 columns and a 10-point gap gives (590 − 2·kMargin)/2. Clamped at zero when margins
  // and gaps exceed the page.
  double column_width() const {
    const Grid& grid = figure_.grid();
    double gap = figure_.theme().panel_gap;
    return std::max((page_width_ - 2 * kMargin - (grid.cols - 1) * gap) / grid.cols, 0.0);
  }
  double row_height() const {
    const Grid& grid = figure_.grid();
    double gap = figure_.theme().panel_gap;
    // Only the part of the header's height beyond one margin is taken off, along with both margins
    // and the rows−1 gaps.
    double free = page_height_ - (header_.height - kMargin) - 2 * kMargin - (grid.rows - 1) * gap;
    return std::max(free / grid.rows, 0.0);
  }

  // The left edge lies past col columns and their gaps, and the width is col_span columns plus
  // col_span−1 inner gaps; the third value is a quarter of that width. With col 1, span 2, column
  // 100 and gap 10, left is kMargin+110, width 210 and quarter 52.5.
  layout::WidthEstimate width_estimate(const Axes& axes) const {
    if (single_) {
      double width = std::max(page_width_ - 2 * kMargin, 0.0);
      return {kMargin, page_width_ - kMargin, width / 4};
    }
    double column = column_width();
    double gap = figure_.theme().panel_gap;
    double left = kMargin + axes.range.col * (column + gap);
    double width = axes.range.col_span * column + (axes.range.col_span - 1) * gap;
    return {left, left + width, width / 4};
  }

  // Uses the same cell arithmetic as width_estimate on both axes, floored at 1 point so later
  // steps never see a zero or negative plot.
  std::vector<PlotSize> estimated_plots() const {
    std::vector<PlotSize> plots;
    if (single_) {
      double width = std::max(page_width_ - 2 * kMargin, 1.0);
      double height = std::max(page_height_ - (header_.height - kMargin) - 2 * kMargin, 1.0);
      plots.assign(panels_.size(), {width, height});
      return plots;
    }
    double column = column_width();
    double row = row_height();
    double gap = figure_.theme().panel_gap;
    for (const Panel& panel : panels_) {
      const CellRange& range = panel.axes->range;
      plots.push_back({std::max(range.col_span * column + (range.col_span - 1) * gap, 1.0),
                       std::max(range.row_span * row + (range.row_span - 1) * gap, 1.0)});
    }
    return plots;
  }

  // Each panel's rooms at the plot size of its groups, in `mode`.
  std::vector<TickRooms> rooms_at(RoomMode mode, std::span<const PlotSize> plots) const {
    std::vector<TickRooms> rooms;
    rooms.reserve(panels_.size());
    for (std::size_t i = 0; i < panels_.size(); ++i) {
      PlotSize x = group_plot(Side::X, groups_, i, plots, visibility_);
      PlotSize y = group_plot(Side::Y, groups_, i, plots, visibility_);
      rooms.push_back({layout::tick_rooms(figure_, fonts_, mode, x.width, x.height).x,
                       layout::tick_rooms(figure_, fonts_, mode, y.width, y.height).y});
    }
    return rooms;
  }

  // The fallback in run and every round of refine pass their choices here to get the rooms they
  // resolve with.
  std::vector<TickRooms> rooms_of(std::span<const TickChoices> choices) const {
    std::vector<TickRooms> rooms;
    rooms.reserve(choices.size());
    for (const TickChoices& choice : choices) {
      rooms.push_back({choice.x.room(Side::X, figure_, fonts_),
                       choice.y.room(Side::Y, figure_, fonts_)});
    }
    return rooms;
  }

  // Every choice starts default-constructed with only its group plot set, one entry per panel.
  std::vector<TickChoices> initial_choices(std::span<const PlotSize> plots) const {
    std::vector<TickChoices> choices(panels_.size());
    for (std::size_t i = 0; i < panels_.size(); ++i) {
      choices[i].x.plot = group_plot(Side::X, groups_, i, plots, visibility_);
      choices[i].y.plot = group_plot(Side::Y, groups_, i, plots, visibility_);
    }
    return choices;
  }

  std::vector<resolve::Resolved> resolve(std::span<const TickRooms> rooms) const {
    return resolve_groups(panels_, limits_, groups_, rooms);
  }

  std::vector<layout::PanelBands> measure(std::span<const resolve::Resolved> resolved) const {
    std::vector<layout::PanelBands> bands;
    bands.reserve(panels_.size());
    for (std::size_t i = 0; i < panels_.size(); ++i) {
      bands.push_back(layout::measure_panel(inputs_[i], resolved[i], estimates_[i],
                                            visibility_[i]));
    }
    return bands;
  }

  // Only the solution's slots are kept; a failed solve returns its error.
  Result<std::vector<layout::PanelSlot>> solve(std::span<const layout::PanelBands> bands) const {
    const Grid& grid = figure_.grid();
    layout::GridRequest request{.rows = grid.rows,
                                .cols = grid.cols,
                                .figure = figure_,
                                .context = context_,
                                .inputs = inputs_,
                                .page_width = page_width_,
                                .page_height = page_height_,
                                .header_height = header_.height};
    LODRA_TRY_ASSIGN(layout::GridSolution solution, layout::solve_grid(request, bands));
    return std::move(solution.slots);
  }

  // The order is required: bands are measured from the resolved axes, and slots are solved from
  // the bands.
  Result<Fitting> fit(std::span<const TickRooms> rooms) const {
    Fitting fitting{resolve(rooms), {}, {}};
    fitting.bands = measure(fitting.resolved);
    LODRA_TRY_ASSIGN(fitting.slots, solve(fitting.bands));
    return fitting;
  }

  // Ticks the search chose, not given by the user nor naming categories.
  bool automatic(std::size_t i, Side side) const {
    const resolve::AxisLimits& limits = side == Side::X ? limits_[i].x : limits_[i].y;
    return !limits.ticks().explicit_ticks && !limits.scale.is_category();
  }

  // The free room of the ticks on `side`, their labels measured at `plot`.
  double slack(const resolve::Resolved& resolved, Side side, const PlotSize& plot) const {
    // Judged mode measures labels at this plot size; a negative result means the chosen ticks'
    // labels do not fit.
    TickRooms rooms = layout::tick_rooms(figure_, fonts_, RoomMode::Judged, plot.width,
                                         plot.height);
    return room_of(rooms, side).slack(axis_of(resolved, side).ticks);
  }

  // Whether every side that shows automatic tick labels fits its panel's solved plot.
  bool all_fit(const Fitting& fitting) const {
    std::vector<PlotSize> plots = plot_sizes(fitting.slots);
    for (std::size_t i = 0; i < panels_.size(); ++i) {
      for (Side side : {Side::X, Side::Y}) {
        if (!shows_labels(visibility_[i], side) || !automatic(i, side)) continue;
        // The negated comparison also counts a NaN slack as not fitting.
        if (!(slack(fitting.resolved[i], side, plots[i]) >= 0)) return false;
      }
    }
    return true;
  }

  // Bounds refine's rounds at two per tick on every axis plus one per panel: one panel with 5 x
  // ticks and 4 y ticks allows 2·5 + 2·4 + 1 = 19 rounds.
  std::size_t round_bound(const Fitting& fitting) const {
    std::size_t bound = 0;
    for (const resolve::Resolved& resolved : fitting.resolved) {
      bound += 2 * resolved.x.ticks.size() + 2 * resolved.y.ticks.size() + 1;
    }
    return bound;
  }

  using ChangedSide = std::pair<std::size_t, Side>;

  // Limits the group leaders whose labels collide at their group's plot; sides that cannot
  // lose ticks settle instead.
  std::vector<ChangedSide> tighten(const Fitting& current,
                                   std::vector<TickChoices>& choices) const {
    std::vector<PlotSize> plots = plot_sizes(current.slots);
    std::vector<ChangedSide> changed;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
      for (Side side : {Side::X, Side::Y}) {
        // Only group leaders change, since followers copy their leader's axis in resolve_groups.
        if (leaders(groups_, side)[i] != i || !automatic(i, side)) continue;
        PlotSize plot = group_plot(side, groups_, i, plots, visibility_);
        // Sides whose labels fit, or whose slack is NaN, are left as they are.
        if (!(slack(current.resolved[i], side, plot) < 0)) continue;
        TickChoice& choice = choices[i].at(side);
        std::size_t count = axis_of(current.resolved[i], side).ticks.size();
        // A side with fewer than three ticks, or one already settled, cannot thin further; it is
        // marked settled and never enters changed.
        if (count < 3 || choice.state == ChoiceState::Settled) {
          choice.state = ChoiceState::Settled;
          continue;
        }
        // The first limit caps the side at its current count. If the count has not dropped since
        // the last limit, the cap goes one lower: 7 ticks get limit 7, and if 7 ticks still
        // collide, limit 6.
        bool again = choice.state == ChoiceState::Limited && choice.count == count;
        choice.limit = again ? count - 1 : count;
        choice.state = ChoiceState::Limited;
        choice.count = count;
        choice.plot = plot;
        // The side is recorded so refine can settle it when its new ticks still overflow or the
        // grid fails to solve.
        changed.emplace_back(i, side);
      }
    }
    return changed;
  }

  // Thins crowded tick sets round by round, within a bound, until nothing changes.
  Fitting refine(Fitting current, std::vector<TickChoices> choices) const {
    std::size_t rounds = round_bound(current);
    for (std::size_t round = 0; round < rounds; ++round) {
      // Works on a copy, so a failed solve leaves the accepted choices as they were apart from
      // settling the changed sides.
      std::vector<TickChoices> next = choices;
      std::vector<ChangedSide> changed = tighten(current, next);
      // No change means every colliding leader side is settled or cannot be limited, so further
      // rounds would do nothing.
      if (changed.empty()) break;
      Fitting candidate{resolve(rooms_of(next)), {}, {}};
      for (auto [i, side] : changed) {
        TickChoice& choice = next[i].at(side);
        layout::TickRoom room = choice.room(side, figure_, fonts_);
        // A side whose re-resolved ticks still overflow their own room is settled, though the
        // candidate can still be accepted.
        if (room.slack(axis_of(candidate.resolved[i], side).ticks) < 0) {
          choice.state = ChoiceState::Settled;
        }
      }
      candidate.bands = measure(candidate.resolved);
      // The candidate replaces the current fitting only when the grid solves; otherwise the sides
      // just changed are settled so tighten skips them afterwards.
      if (auto slots = solve(candidate.bands)) {
        candidate.slots = std::move(*slots);
        current = std::move(candidate);
        choices = std::move(next);
      } else {
        for (auto [i, side] : changed) choices[i].at(side).state = ChoiceState::Settled;
      }
    }
    return current;
  }

  // Places each panel from its resolved axes, bands and slot, then adds its legend and color-bar
  // ticks. The resolved axes are moved out of the fitting, which is not read again. The checks run
  // on the finished plan, text fit first and the header last.
  Result<FigurePlan> place(Fitting fitting) const {
    FigurePlan plan{header_, {}};
    plan.panels.reserve(panels_.size());
    for (std::size_t i = 0; i < panels_.size(); ++i) {
      layout::Layout placed = layout::place_panel(inputs_[i], fitting.resolved[i],
                                                  fitting.bands[i], fitting.slots[i]);
      place_best_legend(figure_.theme(), panels_[i], fitting.resolved[i], placed);
      place_color_bar_ticks(figure_, panels_[i].legend, fonts_, placed);
      plan.panels.push_back({std::move(fitting.resolved[i]), std::move(placed)});
    }
    LODRA_TRY(check_fit(plan));
    LODRA_TRY(layout::FigureHeader::check(plan.header, figure_, context_));
    return plan;
  }

  // Whether every text of the placed panels fits.
  Status check_fit(const FigurePlan& plan) const {
    for (std::size_t i = 0; i < plan.panels.size(); ++i) {
      const layout::Layout& placed = plan.panels[i].layout;
      // A single-panel figure only has its legend checked; grid panels go through
      // check_grid_panel.
      LODRA_TRY(single_ ? layout::check_legend(inputs_[i], placed, true)
                        : check_grid_panel(inputs_[i], placed));
      LODRA_TRY(annotations_fit(i, placed.plot));
    }
    return {};
  }

  // Whether every annotation of panel `i` fits inside its plot; on a grid the error names the
  // panel's cell.
  Status annotations_fit(std::size_t i, const layout::Rect& plot) const {
    Status fits = layout::check_annotations_fit(context_, panels_[i].annotations, plot);
    // On a single-panel figure the error is returned as it is; on a grid it is wrapped with the
    // panel's row and column.
    if (fits || single_) return fits;
    const CellRange& range = panels_[i].axes->range;
    return std::unexpected(layout::in_panel(range.row, range.col, std::move(fits).error()));
  }

  const Figure& figure_;
  std::span<const Panel> panels_;
  const text::FontLibrary& fonts_;
  std::string_view context_;
  layout::FigureHeader header_;
  ShareGroups groups_;
  double page_width_;
  double page_height_;
  bool single_;
  std::vector<layout::LayoutInput> inputs_;
  std::vector<resolve::Limits> limits_;
  std::vector<LabelVisibility> visibility_;
  std::vector<layout::WidthEstimate> estimates_;
};

}  // namespace

// The planner is built for this call alone and holds references to the figure, panels and fonts
// only while it runs.
Result<FigurePlan> plan(const Figure& figure, std::span<const Panel> panels,
                        const text::FontLibrary& fonts, std::string_view context) {
  return Planner(figure, panels, fonts, context).run();
}

}  // namespace lodra::pipeline
