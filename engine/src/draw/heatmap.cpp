#include "draw/heatmap.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace lodra::draw {

namespace {

// Cells closer to even than this (in points) are drawn as one image: far below a pixel at
// any resolution a page is printed at.
constexpr double kEvenTolerance = 1e-3;
// How far rectangles reach beyond the plot, which its clip hides.
constexpr double kMarginPoints = 2;
// Neighbouring rectangles each cover part of the pixels on their shared edge, and the page
// shows through there as a faint seam; an outline this wide in the cells' own colour closes it.
constexpr float kSeamWidth = 0.5f;

// The page positions of the cells along one side: cell i runs from `from[i]` to `to[i]`, NaN
// where the cell is not on the axis.
struct Cells {
  std::vector<double> from;
  std::vector<double> to;

  std::size_t size() const { return from.size(); }

  // Every cell shows, each one where the one before ends, all of one width.
  bool even() const {
    const double width = to[0] - from[0];
    for (std::size_t i = 0; i < size(); ++i) {
      const bool same = std::fabs(to[i] - from[i] - width) <= kEvenTolerance;
      const bool joined = i == 0 || std::fabs(from[i] - to[i - 1]) <= kEvenTolerance;
      if (!same || !joined || !std::isfinite(from[i]) || !std::isfinite(to[i])) return false;
    }
    return std::fabs(width) > kEvenTolerance;
  }
};

// Cells between consecutive edges, given in axis coordinates.
Cells between_edges(std::span<const double> edges, const AxisSpan& span) {
  Cells cells;
  cells.from.reserve(edges.size() - 1);
  cells.to.reserve(edges.size() - 1);
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    cells.from.push_back(span.to_plot(edges[i]));
    cells.to.push_back(span.to_plot(edges[i + 1]));
  }
  return cells;
}

Cells column_cells(const PanelContext& panel, const AxisData& x) {
  std::vector<double> axis = panel.x_values(x);
  const auto* categories = std::get_if<resolve::CategoryScale>(&panel.axes.x.scale);
  if (!categories) return between_edges(axis, panel.clip.x);
  // A category's slot reaches half a slot either side of its centre.
  const double half =
      0.5 / static_cast<double>(std::max<std::size_t>(categories->categories().size(), 1));
  Cells cells;
  for (double centre : axis) {
    cells.from.push_back(panel.clip.x.to_plot(centre - half));
    cells.to.push_back(panel.clip.x.to_plot(centre + half));
  }
  return cells;
}

// The cells of an even side that meet the page range [low, high], in page order.
struct Visible {
  std::size_t first = 0;  // the cell index of the first in page order
  std::size_t count = 0;
  bool reversed = false;  // page order runs against the cell order
  double start = 0;       // the page position where the first begins
  double width = 0;       // of one cell, positive

  std::size_t cell(std::size_t k) const { return reversed ? first - k : first + k; }
};

Visible visible(const Cells& cells, double low, double high) {
  Visible out;
  out.reversed = cells.to[0] < cells.from[0];
  out.width = std::fabs(cells.to[0] - cells.from[0]);
  const std::size_t n = cells.size();
  std::size_t begin = n, end = 0;  // in page order
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = out.reversed ? n - 1 - k : k;
    const double left = std::min(cells.from[i], cells.to[i]);
    if (left + out.width <= low || left >= high) continue;
    begin = std::min(begin, k);
    end = k + 1;
  }
  if (begin >= end) return out;
  out.first = out.reversed ? n - 1 - begin : begin;
  out.count = end - begin;
  out.start = std::min(cells.from[out.first], cells.to[out.first]);
  return out;
}

// One pixel per visible cell, the top row first.
void add_image(const resolve::Heatmap& mark, std::size_t columns, const Visible& across,
               const Visible& down, std::vector<scene::Item>& items) {
  if (across.count == 0 || down.count == 0) return;
  auto pixels = std::make_shared<std::vector<Rgba>>();
  pixels->reserve(across.count * down.count);
  const std::vector<double>& values = *mark.values;
  for (std::size_t k = 0; k < down.count; ++k) {
    const double* row = values.data() + down.cell(k) * columns;
    for (std::size_t j = 0; j < across.count; ++j) {
      pixels->push_back(mark.scale.color(row[across.cell(j)]));
    }
  }
  const scene::Rect area{scene::narrow(across.start), scene::narrow(down.start),
                         scene::narrow(across.width * static_cast<double>(across.count)),
                         scene::narrow(down.width * static_cast<double>(down.count))};
  items.push_back({scene::Image{std::move(pixels), static_cast<std::uint32_t>(across.count),
                                static_cast<std::uint32_t>(down.count), area}});
}

// A rectangle per cell, collected in one path per colour (its seam outline, then its fill),
// kept within a margin of the plot.
void add_rectangles(const PanelContext& panel, const resolve::Heatmap& mark, const Cells& across,
                    const Cells& down, std::vector<scene::Item>& items) {
  const PanelFrame& f = panel.frame;
  auto x_in = [&](double x) {
    return std::clamp(x, f.plot_left - kMarginPoints, f.plot_right() + kMarginPoints);
  };
  auto y_in = [&](double y) {
    return std::clamp(y, f.plot_top - kMarginPoints, f.plot_bottom() + kMarginPoints);
  };
  std::map<std::uint32_t, scene::Path> by_color;
  const std::vector<double>& values = *mark.values;
  for (std::size_t r = 0; r < down.size(); ++r) {
    const double y0 = y_in(down.from[r]), y1 = y_in(down.to[r]);
    if (!(y0 != y1)) continue;  // also NaN
    for (std::size_t c = 0; c < across.size(); ++c) {
      const double x0 = x_in(across.from[c]), x1 = x_in(across.to[c]);
      const Rgba color = mark.scale.color(values[r * across.size() + c]);
      if (!(x0 != x1) || color.a == 0) continue;
      scene::Path& path = by_color[color.packed()];
      path.move_to(x0, y0);
      path.line_to(x1, y0);
      path.line_to(x1, y1);
      path.line_to(x0, y1);
      path.close();
    }
  }
  for (auto& [packed, path] : by_color) {
    const Rgba color = Rgba::unpacked(packed);
    const scene::StrokeStyle seam{
        {}, color, kSeamWidth, scene::LineCap::Butt, scene::LineJoin::Miter};
    items.push_back({scene::Stroke{path, seam}});
    items.push_back({scene::Fill{std::move(path), color, false}});
  }
}

}  // namespace

void mark_items(const PanelContext& panel, const resolve::Heatmap& mark,
                std::vector<scene::Item>& items) {
  const Cells across = column_cells(panel, mark.x);
  const Cells down = between_edges(panel.y_values(*mark.y), panel.clip.y);
  if (across.size() == 0 || down.size() == 0) return;
  if (!across.even() || !down.even()) return add_rectangles(panel, mark, across, down, items);
  const PanelFrame& f = panel.frame;
  add_image(mark, across.size(), visible(across, f.plot_left, f.plot_right()),
            visible(down, f.plot_top, f.plot_bottom()), items);
}

}  // namespace lodra::draw
