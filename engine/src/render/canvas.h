// The painting state of one render through the rasterizer: its drawing context (over pixels for
// PNG, over a page for PDF), the scene-to-device scale, and the clip of the group being painted,
// installed on the context and kept until the rectangle changes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "render/cairo_handle.h"
#include "render/compositor.h"
#include "render/pixmap.h"
#include "scene/item.h"
#include "scene/path.h"

namespace lodra::render {

// A clip in device units (pixels, or points on a page), absent when nothing clips.
using ClipState = std::optional<scene::Bounds>;

// Sets a text item as text, in place of filling its outline.
class TextSetter {
 public:
  virtual ~TextSetter() = default;
  virtual void set(cairo_t* context, const scene::Text& text) = 0;
};

class Canvas {
 public:
  // Absent when the rasterizer cannot be set up over the pixmap. `threads` bounds the
  // compositing workers.
  static std::optional<Canvas> open(Pixmap& pixmap, float scale, unsigned threads);
  // Over a vector surface whose device units are points, `width` × `height` of them: markers
  // are drawn one by one, never stamped.
  static Canvas over_page(CairoTarget target, std::uint32_t width, std::uint32_t height);

  // Paints items in order; groups are entered up to depth 255 and clip their children.
  void items(std::span<const scene::Item> items, const ClipState& clip, int depth);
  void leaf(const scene::Item& item, const ClipState& clip);

  // From now on, text items are set by `setter` (which must outlive the canvas's painting), not
  // filled as outlines.
  void set_text_with(TextSetter& setter) { text_setter_ = &setter; }

  // False once the rasterizer has failed (it then draws nothing more).
  bool healthy() const;

  // For the marker painter.
  cairo_t* context() const { return target_.context.get(); }
  cairo_surface_t* surface() const { return target_.surface.get(); }
  float scale() const { return scale_; }
  // The device extent.
  std::uint32_t width() const { return width_; }
  std::uint32_t height() const { return height_; }
  // Whether sprites can be stamped straight into the pixels (not on a vector surface).
  bool stamps() const { return pixmap_ != nullptr; }
  // Whether geometry within these bounds (points), grown by `outset` points, can show on the
  // canvas: false when it lies wholly outside, or reaches beyond the rasterizer's fixed-point
  // range, where its coordinates would wrap around.
  bool can_show(const scene::Bounds& bounds, float outset) const;
  // Stamps sprites, bypassing the rasterizer; only where `stamps()`.
  void composite(const SpriteSet& set, std::span<const Placement> placements);

 private:
  Canvas(Pixmap* pixmap, CairoTarget target, float scale, std::uint32_t width,
         std::uint32_t height, unsigned threads)
      : pixmap_(pixmap), target_(std::move(target)), scale_(scale), width_(width),
        height_(height), threads_(threads) {}

  void group(const scene::ItemGroup& group, const ClipState& clip, int depth);
  void use_clip(const ClipState& clip);

  Pixmap* pixmap_;  // null on a vector surface
  CairoTarget target_;
  float scale_;
  std::uint32_t width_;
  std::uint32_t height_;
  unsigned threads_;
  ClipState mask_;  // the clip installed on the context
  TextSetter* text_setter_ = nullptr;  // null: text is filled as outlines
};

}  // namespace lodra::render
