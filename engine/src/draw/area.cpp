/*
 * Builds an area mark's fills and then its line. The line points are clamped into the plot widened
 * by the stroke's margin, which can give several outlines. Each outline is turned into page points
 * that keep their axis y both after and before clamping. The outline is split into runs on either
 * side of the baseline, cut where it crosses. Each run is closed along the baseline and filled,
 * either solid or fading toward the baseline.
 */
#include "draw/area.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "draw/clamp.h"
#include "draw/fill_opacity.h"
#include "draw/fill_paint.h"
#include "draw/line.h"
#include "geometry/crossing.h"

namespace lodra::draw {

namespace {

// Stretches reaching no farther than this from the baseline, in points, fill nothing.
constexpr double kLeastDepth = 0.01;

// Keeps the baseline's axis value and its page y, both read once from the panel.
class Baseline {
 public:
  explicit Baseline(const PanelContext& panel)
      : value_(panel.baseline_value()), y_(panel.baseline_y()) {}

  double value() const { return value_; }
  double y() const { return y_; }

  // Page y grows downward, so a smaller y lies above the baseline.
  BaselineSide side(const FillPoint& p) const {
    if (p.y < y_) return BaselineSide::Above;
    if (p.y > y_) return BaselineSide::Below;
    return BaselineSide::On;
  }

  // The point where the segment from a to b, on opposite sides, crosses the baseline.
  FillPoint crossing(const FillPoint& a, const FillPoint& b) const {
    const double middle = std::midpoint(a.x, b.x);
    // Falls back to the x midpoint of the segment when the crossing yields no value.
    const double x = geometry::crossing(a.y, a.x, b.y, b.x, y_, middle).value_or(middle);
    // A crossing point sits on the baseline, so its clamped and unclamped axis y are both the
    // baseline value.
    return {{x, y_}, value_, value_};
  }

 private:
  double value_;
  double y_;
};

// How far the gradient of a stretch starts from full opacity: its clamped extreme over its
// true extreme, both measured from the baseline in axis units.
double cut_factor(std::span<const FillPoint> run, BaselineSide side, double base) {
  // Worked case: above the baseline with base 0, a clamped maximum of 10 and a true maximum of 40
  // give k = 0.25, so the fade starts at a quarter of full opacity at the plot edge.
  const bool above = side == BaselineSide::Above;
  auto farther = [above](double a, double b) { return above ? std::max(a, b) : std::min(a, b); };
  double clamped = run[0].axis_y, unclamped = run[0].unclamped_y;
  for (const FillPoint& p : run) {
    clamped = farther(clamped, p.axis_y);
    unclamped = farther(unclamped, p.unclamped_y);
  }
  // An unclamped run starts at full opacity, and this also avoids dividing 0 by 0 when both
  // extremes equal the base.
  if (clamped == unclamped) return 1;
  const double k = (clamped - base) / (unclamped - base);
  // A ratio that is not a number falls back to 1; any other ratio is held within 0 to 1.
  return std::isnan(k) ? 1 : std::clamp(k, 0.0, 1.0);
}

scene::FillPaint run_paint(const PanelContext& panel, std::span<const FillPoint> run,
                           BaselineSide side, const Baseline& baseline, double far_y,
                           Rgba color) {
  // The solid style ignores the cut factor.
  if (panel.theme.fill_style == FillStyle::Solid) return scaled_alpha(color, kFillOpacity);
  const auto k = static_cast<float>(cut_factor(run, side, baseline.value()));
  // The fade runs from the farthest point's page y at the scaled opacity down to zero opacity at
  // the baseline.
  return vertical_fade(color, far_y, kFillOpacity * k, baseline.y(), 0);
}

void fill_run(const PanelContext& panel, std::span<const FillPoint> run, BaselineSide side,
              const Baseline& baseline, Rgba color, std::vector<scene::Item>& items) {
  // A run lying on the baseline, or with a single point, encloses no area.
  if (side == BaselineSide::On || run.size() < 2) return;
  // The farthest point is picked by page distance from the baseline, whichever way the run lies.
  const FillPoint& far = *std::ranges::max_element(run, {}, [&](const FillPoint& p) {
    return std::fabs(p.y - baseline.y());
  });
  if (std::fabs(far.y - baseline.y()) <= kLeastDepth) return;
  scene::Path path;
  // One move, the run's remaining lines, two lines along the baseline and the close.
  path.reserve(run.size() + 3);
  path.move_to(run.front().x, run.front().y);
  for (const FillPoint& p : run.subspan(1)) path.line_to(p.x, p.y);
  path.line_to(run.back().x, baseline.y());
  path.line_to(run.front().x, baseline.y());
  path.close();
  items.push_back({scene::Fill{std::move(path),
                               run_paint(panel, run, side, baseline, far.y, color), false}});
}

}  // namespace

// Only a strict switch between Above and Below ends a run. Worked case: baseline page y 20 and
// points at y 10 then 30 close the first run at the crossing (y 20, x halfway) and start the next
// run there.
void area_fills(const PanelContext& panel, std::span<const FillPoint> outline, Rgba color,
                std::vector<scene::Item>& items) {
  const Baseline baseline(panel);
  std::vector<FillPoint> run;
  BaselineSide side = BaselineSide::On;
  for (const FillPoint& p : outline) {
    const BaselineSide here = baseline.side(p);
    if (here != BaselineSide::On && side != BaselineSide::On && here != side) {
      // The run ends where the outline reaches the baseline, and the next starts there.
      const FillPoint meet = baseline.side(run.back()) == BaselineSide::On
                                 ? run.back()
                                 : baseline.crossing(run.back(), p);
      // Keeps the meeting point from being added twice.
      if (run.back() != meet) run.push_back(meet);
      fill_run(panel, run, side, baseline, color, items);
      // Both adjacent fills share the meeting point, so no gap opens between them.
      run.assign(1, meet);
    }
    // Points on the baseline keep the current side, so an outline that only touches the baseline
    // stays in one run.
    if (here != BaselineSide::On) side = here;
    run.push_back(p);
  }
  // Flushes the last run, which no crossing closed.
  fill_run(panel, run, side, baseline, color, items);
}

void mark_items(const PanelContext& panel, const resolve::Area& mark,
                std::vector<scene::Item>& items) {
  const AxisLine points = line_points(panel, mark.data, mark.width);
  const scene::StrokeStyle style = line_style(mark.dash, mark.color, mark.width);
  const WidenedClip wide = panel.widened(panel.stroke_margin(style.width));
  // Each clamped outline is filled on its own.
  const auto outlines = clamp_polyline(wide.bounds, points.xs, points.ys);
  std::vector<FillPoint> outline;
  for (std::size_t i = 0; i < outlines.size(); ++i) {
    outline.clear();
    for (const geometry::ClampedPoint& p : outlines[i]) {
      const geometry::PlotPoint at = wide.clip.plot_point(p.x, p.y);
      // The clamped and unclamped axis y are kept so the gradient can tell how much the edge cut
      // off.
      outline.push_back({at, p.y, p.unclamped_y});
    }
    area_fills(panel, outline, mark.color, items);
  }
  // The stroke is appended after every fill.
  line_items(panel, points.xs, points.ys, style, items);
}

}  // namespace lodra::draw
