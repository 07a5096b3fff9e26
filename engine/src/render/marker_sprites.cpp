/*
 * Draws a Markers item. prepare_marker turns the scene item into a Marker with its normalized
 * shape, bounds and visible paints, and sprite_layout decides whether the marker is small enough
 * for sprites. draw_sprites places each point to an eighth of a pixel and queues stamps in a
 * Sprites object, which renders each of the 64 sub-pixel sprites only on first use and composites
 * the queued stamps in batches. A stamp that would cross its clip's edge first flushes the queue
 * and is then painted directly with paint_marker, so later stamps never cover earlier direct draws
 * out of order.
 */
#include "render/marker_sprites.h"

#include <algorithm>
#include <cmath>

#include "render/raster_paint.h"
#include "render/raster_path.h"

namespace lodra::render {

namespace {

// A side above this gives no layout, so the marker is drawn directly; the cap also keeps every
// column index within the 16-bit row spans.
constexpr float kMaxSpriteSide = 256;
// Caps the queued placements of one Sprites object, so its memory stays bounded however many
// points an item has.
constexpr std::size_t kMaxPending = 32768;

// Renders into a zeroed width × height buffer, so uncovered pixels stay fully transparent; if no
// target can be opened, the sprite stays blank and every row keeps an empty span.
Sprite render_sprite(const Marker& marker, const SpriteLayout& layout, float scale,
                     std::uint32_t sx, std::uint32_t sy) {
  Sprite sprite{std::vector<std::uint32_t>(std::size_t{layout.width} * layout.height, 0),
                std::vector<RowSpan>(layout.height)};
  if (std::optional<CairoTarget> target = open_target(sprite.pixels.data(), layout.width, layout.height)) {
    cairo_t* cr = target->context.get();
    // The marker centre lands at (ox + sx/8, oy + sy/8) in sprite pixels; for example, sx = 3
    // shifts it right by 0.375 pixel.
    cairo_translate(cr, layout.ox + sx / 8.0, layout.oy + sy / 8.0);
    cairo_scale(cr, scale, scale);
    paint_marker(cr, marker);
    cairo_surface_flush(target->surface.get());
  }
  for (std::uint32_t y = 0; y < layout.height; ++y) {
    std::span<const std::uint32_t> row = std::span(sprite.pixels).subspan(y * layout.width, layout.width);
    auto covered = [](std::uint32_t pixel) { return alpha_of(pixel) != 0; };
    auto first = std::ranges::find_if(row, covered);
    if (first == row.end()) continue;
    auto last = std::ranges::find_if(row.rbegin(), row.rend(), covered);
    // Records the first covered column and one past the last: in a 10-pixel row whose last covered
    // pixel is at index 7, `last` is rbegin() + 2, and rend() - last gives 8.
    sprite.rows[y] = {static_cast<std::uint16_t>(first - row.begin()),
                      static_cast<std::uint16_t>(row.rend() - last)};
  }
  return sprite;
}

// Shifts the marker's bounds by the point and skips points the canvas would not show, widening the
// test by the stroke's outset; save and restore undo the translation before the next point.
void draw_direct(Canvas& canvas, const Marker& marker, scene::Point at) {
  const scene::Bounds placed{marker.bounds.min_x + at.x, marker.bounds.min_y + at.y,
                             marker.bounds.max_x + at.x, marker.bounds.max_y + at.y};
  if (!canvas.can_show(placed, marker.stroke ? marker.stroke->outset : 0)) return;
  cairo_t* cr = canvas.context();
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  paint_marker(cr, marker);
  cairo_restore(cr);
}

// Whether a stamp lies inside the clip shrunk to whole pixels with one pixel to spare, each
// side at or beyond the canvas edge counting as unbounded.
bool inside_clip(const scene::Bounds& clip, std::int64_t left, std::int64_t top,
                 const SpriteLayout& layout, const Canvas& canvas) {
  // For example, with clip.min_x = 10.2 a stamp must start at column 12 or later.
  return (clip.min_x <= 0 || left >= std::ceil(clip.min_x) + 1) &&
         (clip.min_y <= 0 || top >= std::ceil(clip.min_y) + 1) &&
         (clip.max_x >= float(canvas.width()) ||
          left + layout.width <= std::floor(clip.max_x) - 1) &&
         (clip.max_y >= float(canvas.height()) ||
          top + layout.height <= std::floor(clip.max_y) - 1);
}

void draw_sprites(Canvas& canvas, const Marker& marker, const SpriteLayout& layout,
                  std::span<const scene::Point> points, const ClipState& clip) {
  const float scale = canvas.scale();
  Sprites sprites(marker, layout, scale);
  for (scene::Point p : points) {
    if (!scene::is_valid(p)) continue;
    // The centre in eighths of a pixel, rounded half away from zero.
    const auto qx = static_cast<std::int64_t>(std::round(p.x * scale * 8.0f));
    const auto qy = static_cast<std::int64_t>(std::round(p.y * scale * 8.0f));
    // The shift floors and `& 7` keeps the remainder 0 to 7, also for negative values: qx = -5
    // gives pixel -1 and offset 3.
    const std::int64_t left = (qx >> 3) - layout.ox, top = (qy >> 3) - layout.oy;
    // Stamps that lie wholly off the canvas are dropped.
    if (left >= canvas.width() || left + layout.width <= 0 || top >= canvas.height() ||
        top + layout.height <= 0) {
      continue;
    }
    if (clip && !inside_clip(*clip, left, top, layout, canvas)) {
      sprites.flush(canvas);  // keeps the painting order
      draw_direct(canvas, marker, p);
      continue;
    }
    sprites.add(canvas, static_cast<std::uint32_t>(qx & 7), static_cast<std::uint32_t>(qy & 7),
                static_cast<std::int32_t>(left), static_cast<std::int32_t>(top));
  }
  // Composites whatever the last points queued.
  sprites.flush(canvas);
}

}  // namespace

std::optional<Marker> prepare_marker(const scene::Markers& item) {
  std::optional<scene::NormalizedPath> shape = scene::normalize_path(item.shape);
  if (!shape) return std::nullopt;
  std::optional<Rgba> fill;
  // A fill with zero alpha counts as no fill.
  if (item.fill && item.fill->a != 0) fill = item.fill;
  std::optional<PreparedStroke> stroke;
  if (item.stroke) stroke = prepare_stroke(*shape, *item.stroke);
  // With neither a fill nor a stroke, the item shows nothing.
  if (!fill && !stroke) return std::nullopt;
  const scene::Bounds bounds = path_bounds(*shape);
  return Marker{std::move(*shape), bounds, fill, std::move(stroke)};
}

// Worked example: bounds -3 to 3, no stroke, scale 2 give left = -6, width = ceil(6 + 6 + 6) = 18
// and ox = 2 - (-6) = 8. The shape then starts 2 pixels in, and the 6 extra pixels still leave
// more than 2 spare on the far side after a 7/8-pixel shift.
std::optional<SpriteLayout> sprite_layout(const Marker& marker, float scale) {
  const float a = marker.stroke ? marker.stroke->outset : 0;
  const float left = (marker.bounds.min_x - a) * scale;
  const float top = (marker.bounds.min_y - a) * scale;
  const float width = std::ceil((marker.bounds.max_x + a) * scale - left + 6);
  const float height = std::ceil((marker.bounds.max_y + a) * scale - top + 6);
  auto fits = [](float side) { return std::isfinite(side) && side >= 1 && side <= kMaxSpriteSide; };
  if (!fits(width) || !fits(height)) return std::nullopt;
  return SpriteLayout{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height),
                      2 - static_cast<std::int32_t>(std::floor(left)),
                      2 - static_cast<std::int32_t>(std::floor(top))};
}

// The path is filled with the nonzero winding rule, and fill_preserve keeps it for the stroke.
// Without a stroke, new_path discards it so it does not join the next path traced on the context.
void paint_marker(cairo_t* context, const Marker& marker) {
  trace_path(context, marker.shape);
  if (marker.fill) {
    set_solid_paint(context, *marker.fill);
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_WINDING);
    cairo_fill_preserve(context);
  }
  if (marker.stroke) {
    stroke_path(context, *marker.stroke);
  } else {
    cairo_new_path(context);
  }
}

Sprites::Sprites(const Marker& marker, const SpriteLayout& layout, float scale)
    : marker_(marker), layout_(layout), scale_(scale) {
  set_.width = layout.width;
  set_.height = layout.height;
}

// Each offset pair maps to one of 64 slots, and a slot's sprite is rendered the first time any
// stamp needs it.
void Sprites::add(Canvas& canvas, std::uint32_t sx, std::uint32_t sy, std::int32_t left,
                  std::int32_t top) {
  const std::uint32_t index = sx + 8 * sy;
  if (!set_.sprites[index]) set_.sprites[index] = render_sprite(marker_, layout_, scale_, sx, sy);
  pending_.push_back({index, left, top});
  if (pending_.size() == kMaxPending) flush(canvas);
}

// Costs nothing when the queue is empty, so draw_sprites may flush before every direct draw.
void Sprites::flush(Canvas& canvas) {
  if (pending_.empty()) return;
  canvas.composite(set_, pending_);
  pending_.clear();
}

// Sprites are used only when a layout fits and the canvas can stamp; otherwise every valid point
// is painted directly, one by one.
void draw_markers(Canvas& canvas, const scene::Markers& item, const ClipState& clip) {
  std::optional<Marker> marker = prepare_marker(item);
  if (!marker) return;
  if (std::optional<SpriteLayout> layout = sprite_layout(*marker, canvas.scale());
      layout && canvas.stamps()) {
    draw_sprites(canvas, *marker, *layout, item.points, clip);
    return;
  }
  for (scene::Point p : item.points) {
    if (scene::is_valid(p)) draw_direct(canvas, *marker, p);
  }
}

}  // namespace lodra::render
