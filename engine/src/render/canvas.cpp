/*
 * Paints a scene tree through a Cairo context. items recurses through groups, narrowing a
 * device-space clip at each clipped group, and leaf paints fills, strokes, text, markers and
 * images. use_clip installs the clip lazily, comparing it with the clip last installed, and
 * rebuilds the context's scale around it; leaf calls it before drawing. Each geometric leaf is
 * normalized and tested with can_show before its path is traced, which skips geometry off the
 * canvas or beyond the fixed-point range.
 */
#include "render/canvas.h"

#include <algorithm>
#include <cmath>

#include "render/image_paint.h"
#include "render/marker_sprites.h"
#include "render/raster_paint.h"
#include "render/raster_path.h"
#include "render/raster_stroke.h"
#include "scene/normalize.h"

namespace lodra::render {

namespace {

// Deeper groups are dropped with their children, which bounds the recursion.
constexpr int kMaxGroupDepth = 255;
// Pixel coordinates that the rasterizer's 24.8 fixed point holds with room to spare.
constexpr float kRasterRange = 8'000'000.0f;

// A group's clip in pixels, narrowed by the clip it is painted in; absent when it leaves
// nothing to paint. The clip is already known to be finite with a positive size.
ClipState group_clip(const scene::Rect& rect, float scale, float width, float height,
                     const ClipState& outer) {
  // Corners are scaled to device units and clamped to the canvas: with scale 2, x 10 and width 20
  // on a 50-pixel canvas, min_x is 20 and max_x is 50 (60 clamped).
  scene::Bounds clip{std::clamp(rect.x * scale, 0.0f, width),
                     std::clamp(rect.y * scale, 0.0f, height),
                     std::clamp((rect.x + rect.width) * scale, 0.0f, width),
                     std::clamp((rect.y + rect.height) * scale, 0.0f, height)};
  if (outer) {  // fmax and fmin keep the current bound where the new one is NaN
    clip = {std::fmax(outer->min_x, clip.min_x), std::fmax(outer->min_y, clip.min_y),
            std::fmin(outer->max_x, clip.max_x), std::fmin(outer->max_y, clip.max_y)};
  }
  // The negated tests also treat NaN extents as empty.
  if (!(clip.max_x > clip.min_x) || !(clip.max_y > clip.min_y)) return std::nullopt;
  return clip;
}

// Rejects non-finite or non-positive rectangles, which group_clip assumes are already excluded.
bool usable_clip(const scene::Rect& rect) {
  return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) &&
         std::isfinite(rect.height) && rect.width > 0 && rect.height > 0;
}

}  // namespace

std::optional<Canvas> Canvas::open(Pixmap& pixmap, float scale, unsigned threads) {
  std::optional<CairoTarget> target = open_target(pixmap.pixels().data(), pixmap.width(), pixmap.height());
  if (!target) return std::nullopt;
  // Scene points now map to pixels; use_clip reapplies this scale after it resets the matrix.
  cairo_scale(target->context.get(), scale, scale);
  return Canvas(&pixmap, std::move(*target), scale, pixmap.width(), pixmap.height(), threads);
}

Canvas Canvas::over_page(CairoTarget target, std::uint32_t width, std::uint32_t height) {
  // Scale 1 and a null pixmap: device units are the page's points, and stamps() is false.
  return Canvas(nullptr, std::move(target), 1, width, height, 1);
}

bool Canvas::healthy() const { return cairo_status(context()) == CAIRO_STATUS_SUCCESS; }

void Canvas::items(std::span<const scene::Item> items, const ClipState& clip, int depth) {
  for (const scene::Item& item : items) {
    if (const auto* g = std::get_if<scene::ItemGroup>(&item.kind)) {
      group(*g, clip, depth);
    } else {
      leaf(item, clip);
    }
  }
}

void Canvas::group(const scene::ItemGroup& group, const ClipState& clip, int depth) {
  if (depth > kMaxGroupDepth) return;
  // An unclipped group passes its outer clip down unchanged.
  if (!group.clip) return items(group.items, clip, depth + 1);
  // An unusable clip drops the whole group instead of painting it unclipped.
  if (!usable_clip(*group.clip)) return;
  ClipState inner = group_clip(*group.clip, scale_, float(width()), float(height()), clip);
  if (inner) items(group.items, inner, depth + 1);
}

void Canvas::use_clip(const ClipState& clip) {
  // The installed clip carries over to following leaves until a different one is asked for.
  if (mask_ == clip) return;
  cairo_t* cr = context();
  cairo_reset_clip(cr);
  mask_ = clip;
  if (!clip) return;
  cairo_identity_matrix(cr);  // the rectangle is in pixels
  cairo_new_path(cr);
  cairo_rectangle(cr, clip->min_x, clip->min_y, clip->max_x - clip->min_x,
                  clip->max_y - clip->min_y);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_clip(cr);
  // The identity matrix cleared the transform, so the scene scale is applied again; afterwards the
  // context's transform is that scale alone.
  cairo_scale(cr, scale_, scale_);
}

bool Canvas::can_show(const scene::Bounds& bounds, float outset) const {
  // Bounds grow by outset in points and are then scaled: scale 2, x from 10 to 20 and outset 1
  // give x0 18 and x1 42.
  const float x0 = (bounds.min_x - outset) * scale_, y0 = (bounds.min_y - outset) * scale_;
  const float x1 = (bounds.max_x + outset) * scale_, y1 = (bounds.max_y + outset) * scale_;
  if (!(x1 >= 0 && y1 >= 0 && x0 <= float(width()) && y0 <= float(height()))) return false;
  return x0 >= -kRasterRange && y0 >= -kRasterRange && x1 <= kRasterRange && y1 <= kRasterRange;
}

void Canvas::composite(const SpriteSet& set, std::span<const Placement> placements) {
  cairo_surface_t* surface = target_.surface.get();
  // Pending drawing is flushed before the pixels are written directly, and the surface is marked
  // dirty so the rasterizer rereads them.
  cairo_surface_flush(surface);
  render::composite(*pixmap_, set, placements, threads_);
  cairo_surface_mark_dirty(surface);
}

void Canvas::leaf(const scene::Item& item, const ClipState& clip) {
  cairo_t* cr = context();
  // The clip is installed first for every kind of leaf.
  use_clip(clip);
  if (const auto* fill = std::get_if<scene::Fill>(&item.kind)) {
    std::optional<scene::NormalizedPath> path = scene::normalize_path(fill->path);
    if (!path || !can_show(path_bounds(*path), 0)) return;
    if (!set_fill_paint(cr, fill->paint)) return;
    trace_path(cr, *path);
    cairo_set_fill_rule(cr, fill->even_odd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
  } else if (const auto* stroke = std::get_if<scene::Stroke>(&item.kind)) {
    std::optional<scene::NormalizedPath> path = scene::normalize_path(stroke->path);
    if (!path) return;
    std::optional<PreparedStroke> prepared = prepare_stroke(*path, stroke->stroke);
    // Strokes are tested with their outset, so a wide line just beyond the edge still counts as
    // showing.
    if (!prepared || !can_show(path_bounds(*path), prepared->outset)) return;
    trace_path(cr, *path);
    stroke_path(cr, *prepared);
  } else if (const auto* text = std::get_if<scene::Text>(&item.kind)) {
    // Fully transparent text and text with an invalid origin are skipped. The outline's bounds
    // decide visibility even when a setter draws the text.
    if (text->color.a == 0 || !scene::is_valid(text->origin)) return;
    std::optional<scene::NormalizedPath> outline = scene::normalize_path(text->outline);
    if (!outline || !can_show(path_bounds(*outline), 0)) return;
    // With a setter installed, text is set as text and its outline is not filled.
    if (text_setter_) return text_setter_->set(cr, *text);
    set_solid_paint(cr, text->color);
    trace_path(cr, *outline);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
  } else if (const auto* markers = std::get_if<scene::Markers>(&item.kind)) {
    draw_markers(*this, *markers, clip);
  } else if (const auto* image = std::get_if<scene::Image>(&item.kind)) {
    if (!image->drawable()) return;
    // Images are bounded by the whole page in scene points, the device size divided by the scale.
    const scene::Bounds page{0, 0, float(width()) / scale_, float(height()) / scale_};
    paint_image(cr, *image, page);
  }
}

}  // namespace lodra::render
