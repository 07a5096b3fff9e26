#include "draw/bin_painter.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "draw/bar_shape.h"
#include "draw/fill_paint.h"

namespace lodra::draw {

namespace {

// How far bars reach beyond the plot edges, and the height of the band on top of each bar with
// gradient fills, in points.
constexpr double kMarginPoints = 2;
constexpr double kCapPoints = 1.6;
// The share of the colour's opacity at the height of the tallest bar.
constexpr double kTallestOpacity = 0.95;

}  // namespace

BinPainter::BinPainter(const LineClip& clip, const BarSpan& x, const BarSpan& y, double baseline,
                       double gap, bool gradient)
    : clip_(clip),
      y_(y),
      baseline_(baseline),
      x_range_(x.extended(kMarginPoints)),
      y_range_(y.extended(kMarginPoints)),
      gap_(gap),
      gradient_(gradient),
      cap_(gradient ? y.units(kCapPoints) : 0) {}

void BinPainter::add(double left, double right, double value) {
  const double inset = std::min((right - left) / 2, gap_) / 2;
  const double x0 = x_range_.clamp(left + inset);
  const double x1 = x_range_.clamp(right - inset);
  if (!(x0 < x1)) return;
  const std::optional<double> top = y_.axis_value(value);
  if (!top || *top == baseline_) return;
  const double tip = y_range_.clamp(*top);
  const double base = y_range_.clamp(baseline_);
  if (tip == base) return;
  const double x0_pt = clip_.x.to_plot(x0);
  const double x1_pt = clip_.x.to_plot(x1);
  body_.append(rounded_rect(x0_pt, x1_pt, y_.to_plot(base), y_.to_plot(tip), 0, 0));
  if (cap_ > 0 && y_range_.contains(*top)) {
    const double cap_base =
        *top > baseline_ ? std::max(baseline_, *top - cap_) : std::min(baseline_, *top + cap_);
    caps_.append(
        rounded_rect(x0_pt, x1_pt, y_.to_plot(y_range_.clamp(cap_base)), y_.to_plot(tip), 0, 0));
  }
}

void BinPainter::push(Rgba color, double tallest, std::vector<scene::Item>& items) {
  if (!gradient_) {
    items.push_back({scene::Fill{std::move(body_), color, false}});
    return;
  }
  scene::LinearGradient faded = fade(color, tallest);
  items.push_back({scene::Fill{std::move(body_), std::move(faded), false}});
  if (!caps_.verbs().empty()) items.push_back({scene::Fill{std::move(caps_), color, false}});
}

// The fade from 95 % of the colour's opacity at the tallest bar `tallest` (an axis coordinate)
// to nothing at the baseline, both clamped into the plot's reach.
scene::LinearGradient BinPainter::fade(Rgba color, double tallest) const {
  const auto factor = [&](double v) {
    if (tallest == baseline_) return 0.0f;
    const double share = (v - baseline_) / (tallest - baseline_);
    return static_cast<float>(kTallestOpacity * ExtendedRange{0, 1}.clamp(share));
  };
  const double top = y_range_.clamp(tallest);
  const double bottom = y_range_.clamp(baseline_);
  return vertical_fade(color, y_.to_plot(top), factor(top), y_.to_plot(bottom), factor(bottom));
}

}  // namespace lodra::draw
