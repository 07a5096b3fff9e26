// Test support: scene items written as short text ("stroke M0 0 L10 0 #ddd3c7ff 0.75 butt
// miter"), every number in its shortest exact form, so that tables state whole items exactly.
#pragma once

#include <charconv>
#include <cstdio>
#include <string>
#include <type_traits>
#include <variant>

#include "scene/item.h"

namespace lodra::draw::testing {

inline std::string number(float value) {
  char buffer[32];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

inline std::string point(scene::Point p) { return number(p.x) + " " + number(p.y); }

inline std::string path(const scene::Path& path) {
  std::string out;
  for (const scene::PathVerb& verb : path.verbs()) {
    // Verbs are separated by one space, and each verb letter is joined to its first number, as in
    // "M0 0 L10 0".
    if (!out.empty()) out += ' ';
    std::visit(
        [&out](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, scene::MoveTo>) out += "M" + point(v.to);
          if constexpr (std::is_same_v<V, scene::LineTo>) out += "L" + point(v.to);
          if constexpr (std::is_same_v<V, scene::QuadTo>) {
            out += "Q" + point(v.control) + " " + point(v.to);
          }
          if constexpr (std::is_same_v<V, scene::CubicTo>) {
            out += "C" + point(v.control1) + " " + point(v.control2) + " " + point(v.to);
          }
          if constexpr (std::is_same_v<V, scene::Close>) out += "Z";
        },
        verb);
  }
  return out;
}

inline std::string color(Rgba c) {
  // Ten bytes hold the '#', eight hex digits and the terminator.
  char buffer[10];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
  return buffer;
}

inline std::string stroke_style(const scene::StrokeStyle& s) {
  // Both tables are indexed by the enum's integer value, so their order must match the declaration
  // order of LineCap and LineJoin.
  static constexpr const char* kCaps[] = {"butt", "round", "square"};
  static constexpr const char* kJoins[] = {"miter", "round", "bevel"};
  std::string out = color(s.color) + " " + number(s.width);
  // A dash list is written only when it is non-empty, so a solid stroke reads as colour, width,
  // cap and join.
  if (!s.dash.empty()) {
    out += " dash";
    for (float d : s.dash) out += " " + number(d);
  }
  return out + " " + kCaps[static_cast<int>(s.cap)] + " " + kJoins[static_cast<int>(s.join)];
}

// A text is written as its string, origin and colour; its outline and style are checked apart.
inline std::string describe(const scene::Item& item) {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, scene::Fill>) {
          // A gradient paint is written only as the word gradient, so its stops must be checked
          // separately.
          const Rgba* paint = std::get_if<Rgba>(&v.paint);
          return "fill " + path(v.path) + " " + (paint ? color(*paint) : "gradient") +
                 (v.even_odd ? " even-odd" : "");
        } else if constexpr (std::is_same_v<V, scene::Stroke>) {
          return "stroke " + path(v.path) + " " + stroke_style(v.stroke);
        } else if constexpr (std::is_same_v<V, scene::Markers>) {
          std::string out = "markers " + path(v.shape) + " at";
          for (scene::Point p : v.points) out += " (" + point(p) + ")";
          // Ring and fill are optional and appear only when they are set.
          if (v.stroke) out += " ring " + stroke_style(*v.stroke);
          if (v.fill) out += " fill " + color(*v.fill);
          return out;
        } else if constexpr (std::is_same_v<V, scene::Text>) {
          return "text \"" + v.text + "\" " + point(v.origin) + " " + color(v.color);
        } else if constexpr (std::is_same_v<V, scene::Image>) {
          // An image is written by its grid size and area only; its pixels are not written.
          return "image " + std::to_string(v.columns) + "x" + std::to_string(v.rows) + " at (" +
                 point({v.area.x, v.area.y}) + ") size (" + point({v.area.width, v.area.height}) +
                 ")";
        } else {
          // The last branch is the group: its items are written recursively, separated by
          // semicolons, and "clipped" is added when it has a clip.
          std::string out = "group(";
          for (std::size_t i = 0; i < v.items.size(); ++i) {
            out += (i ? "; " : "") + describe(v.items[i]);
          }
          return out + ")" + (v.clip ? " clipped" : "");
        }
      },
      item.kind);
}

}  // namespace lodra::draw::testing
