/*
 * Turns a scene into SVG text: render_svg passes each top-level item to a Writer, which dispatches
 * on the item's kind and appends definitions (gradients, marker shapes, clip rectangles) and
 * drawing elements to two separate strings. Items whose path, paint or stroke shows nothing are
 * skipped one at a time, and a group whose children drew nothing is cut back out of both strings.
 * Once every item is written, render_svg wraps the two strings: the svg header, a background
 * rectangle the size of the page, a defs section only when something was defined, then the body.
 * Ids come from one counter in writing order, so the same scene gives the same ids.
 */
#include "render/svg_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "render/base64.h"
#include "render/image_pixels.h"
#include "render/svg_format.h"
#include "scene/normalize.h"

namespace lodra::render {

namespace {

using scene::Item;

// Groups standing this deep or deeper are not drawn; this bounds the recursion.
constexpr unsigned kMaxGroupDepth = 255;

// The family written first in font-family, and the generic family that follows it as a fallback.
struct FontNames {
  std::string_view family;
  std::string_view generic;
};

// SourceSerif4 and any value not named by a case reach the serif pair after the switch, so every
// input yields a family.
FontNames font_names(Font font) {
  switch (font) {
    case Font::IbmPlexSans:
      return {"IBM Plex Sans", "sans-serif"};
    case Font::Geist:
      return {"Geist", "sans-serif"};
    case Font::Inter:
      return {"Inter", "sans-serif"};
    case Font::JetBrainsMono:
      return {"JetBrains Mono", "monospace"};
    case Font::SourceSerif4:
      break;
  }
  return {"Source Serif 4", "serif"};
}

// Twenty characters hold the largest 64-bit value, so to_chars cannot run out of room; only the
// digits up to ptr are appended.
void append_id(std::string& out, std::uint64_t id) {
  char buffer[20];
  out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, id).ptr);
}

// ` {name}="{num(value)}"`
void append_attribute(std::string& out, std::string_view name, float value) {
  out += ' ';
  out += name;
  out += "=\"";
  append_num(out, value);
  out += '"';
}

// One document being written: definitions and drawing elements grow separately and meet at the
// end. One id counter numbers gradients, marker shapes and clip paths alike.
class Writer {
 public:
  explicit Writer(SvgText text) : text_(text) {}

  // `depth` counts the groups around the item, 0 at the top level; groups pass depth + 1 to their
  // children.
  void item(const Item& item, unsigned depth) {
    std::visit([&](const auto& kind) { write(kind, depth); }, item.kind);
  }

  const std::string& defs() const { return defs_; }
  const std::string& body() const { return body_; }

 private:
  // attributes_ is cleared before write_paint because write_paint appends to it; an unnormalizable
  // path or an invisible paint drops the fill.
  void write(const scene::Fill& fill, unsigned) {
    auto path = scene::normalize_path(fill.path);
    if (!path) return;
    attributes_.clear();
    if (!write_paint(fill.paint)) return;
    if (fill.even_odd) attributes_ += " fill-rule=\"evenodd\"";
    write_path_element(*path);
  }

  void write(const scene::Stroke& stroke, unsigned) {
    auto path = scene::normalize_path(stroke.path);
    if (!path) return;
    // assign rather than clear so that fill="none" leads; without it, SVG's default black fill
    // would paint the stroked shape's interior.
    attributes_.assign(" fill=\"none\"");
    if (!write_stroke(attributes_, stroke.stroke, path->control_length())) return;
    write_path_element(*path);
  }

  // The shape is defined once and reused by one use element per point, inside a group that carries
  // the shared fill and stroke, so the path data is written once however many points there are.
  void write(const scene::Markers& markers, unsigned) {
    auto shape = scene::normalize_path(markers.shape);
    if (!shape) return;
    attributes_.clear();
    // A fill counts only when present with alpha above zero; otherwise fill="none" keeps SVG's
    // default black fill off the markers.
    bool filled = markers.fill && markers.fill->a > 0;
    if (filled) {
      write_color(attributes_, "fill", "fill-opacity", *markers.fill);
    } else {
      attributes_ += " fill=\"none\"";
    }
    bool stroked =
        markers.stroke && write_stroke(attributes_, *markers.stroke, shape->control_length());
    auto valid = [](scene::Point p) { return scene::is_valid(p); };
    // Returning here, before next_id_ is touched, means a marker set that shows nothing consumes
    // no id and writes no definition.
    if ((!filled && !stroked) || std::ranges::none_of(markers.points, valid)) return;

    std::uint64_t id = next_id_++;
    defs_ += "<path id=\"m";
    append_id(defs_, id);
    defs_ += "\" d=\"";
    append_path_data(defs_, *shape);
    defs_ += "\"/>\n";

    body_ += "<g";
    body_ += attributes_;
    body_ += ">\n";
    // Built once per marker set, e.g. `<use href="#m3" x="`, then copied before each point's
    // coordinates.
    use_prefix_.assign("<use href=\"#m");
    append_id(use_prefix_, id);
    use_prefix_ += "\" x=\"";
    for (scene::Point p : markers.points) {
      if (!valid(p)) continue;
      body_ += use_prefix_;
      append_num(body_, p.x);
      body_ += "\" y=\"";
      append_num(body_, p.y);
      body_ += "\"/>\n";
    }
    body_ += "</g>\n";
  }

  // In editable mode the text becomes a text element; otherwise its glyph outline is written as a
  // path filled with the text colour.
  void write(const scene::Text& text, unsigned) {
    if (text.color.a == 0 || !scene::is_valid(text.origin)) return;
    if (text_ == SvgText::Editable) {
      write_editable_text(text);
      return;
    }
    auto outline = scene::normalize_path(text.outline);
    if (!outline) return;
    attributes_.clear();
    write_color(attributes_, "fill", "fill-opacity", text.color);
    write_path_element(*outline);
  }

  // Pixelated rendering keeps each pixel a sharp block when a viewer scales the image.
  void write(const scene::Image& image, unsigned) {
    if (!image.drawable()) return;
    // The image's pixels are encoded as PNG and embedded as a base64 data URI;
    // preserveAspectRatio="none" stretches them to fill the area exactly.
    const std::vector<std::uint8_t> png = image_png(image);
    body_ += "<image";
    append_attribute(body_, "x", image.area.x);
    append_attribute(body_, "y", image.area.y);
    append_attribute(body_, "width", image.area.width);
    append_attribute(body_, "height", image.area.height);
    body_ += " preserveAspectRatio=\"none\" style=\"image-rendering:pixelated\"";
    body_ += " href=\"data:image/png;base64,";
    append_base64(body_, png);
    body_ += "\"/>\n";
  }

  void write(const scene::ItemGroup& group, unsigned depth) {
    if (depth > kMaxGroupDepth) return;
    std::string clip_definition;
    std::string_view opening = "<g>\n";
    std::string clipped_opening;
    if (group.clip) {
      const scene::Rect& r = *group.clip;
      bool finite = std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) &&
                    std::isfinite(r.height);
      // A clip rectangle that is not finite or has no positive width or height drops the whole
      // group, children included.
      if (!finite || !(r.width > 0) || !(r.height > 0)) return;
      // The id is used up even when the group turns out empty.
      std::uint64_t id = next_id_++;
      clip_definition = clip_path(id, r);
      clipped_opening = "<g clip-path=\"url(#c";
      append_id(clipped_opening, id);
      clipped_opening += ")\">\n";
      opening = clipped_opening;
    }
    // These marks let an empty group be cut back out of both strings.
    std::size_t defs_mark = defs_.size();
    std::size_t body_mark = body_.size();
    body_ += opening;
    for (const Item& child : group.items) item(child, depth + 1);
    // The group counts as empty when the body grew only by its opening tag; resizing defs_ as well
    // removes anything its children defined.
    if (body_.size() == body_mark + opening.size()) {
      body_.resize(body_mark);  // an empty group leaves no trace
      defs_.resize(defs_mark);
      return;
    }
    body_ += "</g>\n";
    // The clip comes before whatever the children defined.
    defs_.insert(defs_mark, clip_definition);
  }

  // The fill attributes of a paint; false when the paint shows nothing.
  bool write_paint(const scene::FillPaint& paint) {
    if (const auto* gradient = std::get_if<scene::LinearGradient>(&paint)) {
      auto normalized = scene::normalize_gradient(*gradient);
      if (!normalized) return false;
      return write_paint_normalized(*normalized);
    }
    return write_paint_normalized(paint);
  }

  // Anything other than a colour is taken to be a linear gradient: it gets the next id, a
  // definition in defs, and a fill="url(#gN)" reference.
  bool write_paint_normalized(const scene::FillPaint& paint) {
    if (const auto* color = std::get_if<Rgba>(&paint)) {
      if (color->a == 0) return false;
      write_color(attributes_, "fill", "fill-opacity", *color);
      return true;
    }
    std::uint64_t id = next_id_++;
    write_gradient_definition(id, std::get<scene::LinearGradient>(paint));
    attributes_ += " fill=\"url(#g";
    append_id(attributes_, id);
    attributes_ += ")\"";
    return true;
  }

  void write_gradient_definition(std::uint64_t id, const scene::LinearGradient& gradient) {
    defs_ += "<linearGradient id=\"g";
    append_id(defs_, id);
    // userSpaceOnUse places the gradient's end points in page coordinates rather than relative to
    // the bounding box of the filled shape.
    defs_ += "\" gradientUnits=\"userSpaceOnUse\"";
    append_attribute(defs_, "x1", gradient.start.x);
    append_attribute(defs_, "y1", gradient.start.y);
    append_attribute(defs_, "x2", gradient.end.x);
    append_attribute(defs_, "y2", gradient.end.y);
    defs_ += ">\n";
    for (const scene::GradientStop& stop : gradient.stops) {
      defs_ += "<stop";
      append_attribute(defs_, "offset", stop.offset);
      write_color(defs_, "stop-color", "stop-opacity", stop.color);
      defs_ += "/>\n";
    }
    defs_ += "</linearGradient>\n";
  }

  // SVG turns clockwise on the page; the scene counter-clockwise.
  void write_turn(const scene::Text& text) {
    // E.g. a scene angle of 30 writes rotate(-30 x y), turning about the text origin.
    body_ += " transform=\"rotate(";
    append_num(body_, -text.angle);
    body_ += ' ';
    append_num(body_, text.origin.x);
    body_ += ' ';
    append_num(body_, text.origin.y);
    body_ += ")\"";
  }

  void write_editable_text(const scene::Text& text) {
    // The text is escaped first so that text left empty by escaping, for instance only dropped
    // control characters, writes no element.
    escaped_.clear();
    append_escaped(escaped_, text.text);
    float size = text.style.size;
    if (escaped_.empty() || !(size > 0 && std::isfinite(size))) return;
    FontNames font = font_names(text.style.font);
    body_ += "<text xml:space=\"preserve\"";
    append_attribute(body_, "x", text.origin.x);
    append_attribute(body_, "y", text.origin.y);
    if (text.angle != 0) write_turn(text);
    // The family goes in single quotes inside the double-quoted attribute, followed by the
    // unquoted generic keyword, e.g. font-family="'Name', serif".
    body_ += " font-family=\"'";
    append_escaped(body_, font.family);
    body_ += "', ";
    body_ += font.generic;
    body_ += '"';
    append_attribute(body_, "font-size", size);
    // Semibold maps to 600; every other weight is written as 400.
    body_ +=
        text.style.weight == Weight::Semibold ? " font-weight=\"600\"" : " font-weight=\"400\"";
    if (text.style.tabular) body_ += " font-variant-numeric=\"tabular-nums\"";
    write_color(body_, "fill", "fill-opacity", text.color);
    body_ += '>';
    body_ += escaped_;
    body_ += "</text>\n";
  }

  // `<path d="{data}"{attributes}/>` with the attributes gathered for the current item.
  void write_path_element(const scene::NormalizedPath& path) {
    body_ += "<path d=\"";
    append_path_data(body_, path);
    body_ += '"';
    body_ += attributes_;
    body_ += "/>\n";
  }

  // Built as a separate string because it enters defs only once the group turns out not to be
  // empty.
  static std::string clip_path(std::uint64_t id, const scene::Rect& r) {
    std::string out = "<clipPath id=\"c";
    append_id(out, id);
    out += "\"><rect";
    append_attribute(out, "x", r.x);
    append_attribute(out, "y", r.y);
    append_attribute(out, "width", r.width);
    append_attribute(out, "height", r.height);
    out += "/></clipPath>\n";
    return out;
  }

  SvgText text_;
  std::string defs_;
  std::string body_;
  // Incremented for each gradient, marker shape and clip rectangle; the "g", "m" and "c" prefixes
  // tell the kinds apart.
  std::uint64_t next_id_ = 0;
  // Scratch buffers reused across items.
  std::string attributes_;
  std::string escaped_;
  std::string use_prefix_;
};

// Page sizes that are not finite or are negative become 0.
float page_size(float size) { return std::isfinite(size) && size >= 0 ? size : 0.0f; }

}  // namespace

// Items are written first so that the sizes of defs and body are known for the reserve; the extra
// 256 bytes cover the header and background.
std::string render_svg(const scene::Scene& scene, SvgText text) {
  Writer writer(text);
  for (const Item& item : scene.items) writer.item(item, 0);

  float width = page_size(scene.width);
  float height = page_size(scene.height);
  std::string out;
  out.reserve(writer.defs().size() + writer.body().size() + 256);
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
  append_num(out, width);
  out += "pt\" height=\"";
  append_num(out, height);
  // The viewBox repeats the page size given in points, so one user unit is one point.
  out += "pt\" viewBox=\"0 0 ";
  append_num(out, width);
  out += ' ';
  append_num(out, height);
  out += "\">\n<rect";
  append_attribute(out, "width", width);
  append_attribute(out, "height", height);
  // The background rectangle comes first and lies under every item; write_color adds fill-opacity
  // when it is not opaque.
  write_color(out, "fill", "fill-opacity", scene.background);
  out += "/>\n";
  if (!writer.defs().empty()) {
    out += "<defs>\n";
    out += writer.defs();
    out += "</defs>\n";
  }
  out += writer.body();
  out += "</svg>\n";
  return out;
}

}  // namespace lodra::render
