// A pen that appends outlines to a scene path, mapping font units (y up) to points (y down)
// around an origin.
#pragma once

#include "scene/path.h"
#include "text/pen.h"

namespace lodra::text {

class PathBuilder final : public Pen {
 public:
  PathBuilder(scene::Path& path, double scale, double x0, double y0)
      : path_(path), scale_(scale), x0_(x0), y0_(y0) {}

  void move_to(float x, float y) override { path_.move_to(px(x), py(y)); }
  void line_to(float x, float y) override { path_.line_to(px(x), py(y)); }
  void quad_to(float cx, float cy, float x, float y) override {
    path_.quad_to(px(cx), py(cy), px(x), py(y));
  }
  void cubic_to(float c1x, float c1y, float c2x, float c2y, float x, float y) override {
    path_.cubic_to(px(c1x), py(c1y), px(c2x), py(c2y), px(x), py(y));
  }
  void close() override { path_.close(); }

 private:
  double px(float x) const { return x0_ + x * scale_; }
  double py(float y) const { return y0_ - y * scale_; }

  scene::Path& path_;
  double scale_;
  double x0_;
  double y0_;
};

}  // namespace lodra::text
