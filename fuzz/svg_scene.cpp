// Fuzz target: the SVG writer on random scenes, any numbers included (NaN, infinities, huge and
// tiny), any bytes as text, turned text, images of any size, groups nested and clipped. The writer never fails: its output must be
// well-formed XML, and the same scene must give the same bytes twice.
#include <expat.h>
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "render/svg_writer.h"
#include "scene/scene.h"

using namespace lodra;

namespace {

// Groups nest at most this deep: at this depth item() can no longer pick a group, so the recursion
// ends.
constexpr int kDeepest = 6;
// Item and verb caps keep each scene small so one input renders quickly; both loops also stop as
// soon as the input is used up.
constexpr std::size_t kMostItems = 24;
constexpr std::size_t kMostVerbs = 40;
// Images are at most 9 by 9 pixels.
constexpr std::uint32_t kWidestImage = 9;

// Builds scene parts by drawing values from the provider; every method consumes input in the order
// it is called, so the same bytes always build the same scene.
class SceneMaker {
 public:
  explicit SceneMaker(FuzzedDataProvider& input) : input_(input) {}

  double number() {
    // Of the eight choices, 0–2 give NaN and the infinities, 3 any double including huge and tiny
    // ones, and 4–7 an ordinary coordinate between -50 and 700.
    switch (input_.ConsumeIntegralInRange(0, 7)) {
      case 0:
        return std::numeric_limits<double>::quiet_NaN();
      case 1:
        return std::numeric_limits<double>::infinity();
      case 2:
        return -std::numeric_limits<double>::infinity();
      case 3:
        return input_.ConsumeFloatingPoint<double>();
      default:
        return input_.ConsumeFloatingPointInRange<double>(-50, 700);
    }
  }

  scene::Point point() { return {static_cast<float>(number()), static_cast<float>(number())}; }

  Rgba color() {
    auto channel = [&] { return input_.ConsumeIntegral<std::uint8_t>(); };
    return {channel(), channel(), channel(), channel()};
  }

  scene::Path path() {
    scene::Path path;
    std::size_t verbs = input_.ConsumeIntegralInRange<std::size_t>(0, kMostVerbs);
    for (std::size_t i = 0; i < verbs && input_.remaining_bytes() > 0; ++i) {
      // No move_to is forced first, so a path may begin with a line, curve or close.
      switch (input_.ConsumeIntegralInRange(0, 4)) {
        case 0:
          path.move_to(number(), number());
          break;
        case 1:
          path.line_to(number(), number());
          break;
        case 2:
          path.quad_to(number(), number(), number(), number());
          break;
        case 3:
          path.cubic_to(number(), number(), number(), number(), number(), number());
          break;
        default:
          path.close();
      }
    }
    return path;
  }

  scene::StrokeStyle stroke() {
    scene::StrokeStyle style;
    std::size_t dashes = input_.ConsumeIntegralInRange<std::size_t>(0, 5);
    for (std::size_t i = 0; i < dashes; ++i) style.dash.push_back(static_cast<float>(number()));
    style.color = color();
    style.width = static_cast<float>(number());
    style.cap = static_cast<scene::LineCap>(input_.ConsumeIntegralInRange(0, 2));
    style.join = static_cast<scene::LineJoin>(input_.ConsumeIntegralInRange(0, 2));
    return style;
  }

  scene::FillPaint paint() {
    // Half the paints are a flat colour; the rest are gradients with 0–4 stops whose positions are
    // any numbers, in no particular order.
    if (input_.ConsumeBool()) return color();
    scene::LinearGradient gradient;
    std::size_t stops = input_.ConsumeIntegralInRange<std::size_t>(0, 4);
    for (std::size_t i = 0; i < stops; ++i) {
      gradient.stops.push_back({static_cast<float>(number()), color()});
    }
    gradient.start = point();
    gradient.end = point();
    return gradient;
  }

  scene::Item item(int depth) {
    // Choices 0–4 are leaf items; 5, a group, is only in range below kDeepest.
    switch (input_.ConsumeIntegralInRange(0, depth < kDeepest ? 5 : 4)) {
      case 0:
        // A braced initialiser evaluates its elements left to right, so the path, paint and flag
        // always consume input in that order.
        return {scene::Fill{path(), paint(), input_.ConsumeBool()}};
      case 1:
        return {scene::Stroke{path(), stroke()}};
      case 2: {
        scene::Markers markers{path(), {}, {}, {}};
        std::size_t count = input_.ConsumeIntegralInRange<std::size_t>(0, 8);
        for (std::size_t i = 0; i < count; ++i) markers.points.push_back(point());
        if (input_.ConsumeBool()) markers.stroke = stroke();
        if (input_.ConsumeBool()) markers.fill = color();
        return {std::move(markers)};
      }
      case 3: {
        scene::Text text;
        // Up to 64 arbitrary bytes, which need not be valid UTF-8, so the writer must turn any
        // text into well-formed XML.
        text.text = input_.ConsumeRandomLengthString(64);
        text.outline = path();
        text.style.size = static_cast<float>(number());
        text.style.font = static_cast<Font>(input_.ConsumeIntegralInRange(0, 4));
        text.style.weight = static_cast<Weight>(input_.ConsumeIntegralInRange(0, 1));
        text.origin = point();
        text.color = color();
        text.width = static_cast<float>(number());
        text.angle = static_cast<float>(number());
        return {std::move(text)};
      }
      case 4:
        return {image()};
      default: {
        std::optional<scene::Rect> clip;
        if (input_.ConsumeBool()) {
          clip = scene::Rect{static_cast<float>(number()), static_cast<float>(number()),
                             static_cast<float>(number()), static_cast<float>(number())};
        }
        // The nested items are made at depth + 1, bringing the group one step nearer the depth
        // cap.
        return {scene::ItemGroup(items(depth + 1), clip)};
      }
    }
  }

  // Pixels that may not fill the grid, which the writer must leave out rather than read past.
  scene::Image image() {
    scene::Image image;
    image.columns = input_.ConsumeIntegralInRange<std::uint32_t>(0, kWidestImage);
    image.rows = input_.ConsumeIntegralInRange<std::uint32_t>(0, kWidestImage);
    auto pixels = std::make_shared<std::vector<Rgba>>();
    // Half the time the pixel count matches columns × rows; otherwise it is 0–100 whatever the
    // grid, so there may be too few pixels or too many.
    std::size_t count = input_.ConsumeBool()
                            ? std::size_t{image.columns} * image.rows
                            : input_.ConsumeIntegralInRange<std::size_t>(0, 100);
    for (std::size_t i = 0; i < count; ++i) pixels->push_back(color());
    image.pixels = std::move(pixels);
    image.area = scene::Rect{static_cast<float>(number()), static_cast<float>(number()),
                             static_cast<float>(number()), static_cast<float>(number())};
    return image;
  }

  std::vector<scene::Item> items(int depth) {
    std::vector<scene::Item> result;
    std::size_t count = input_.ConsumeIntegralInRange<std::size_t>(0, kMostItems);
    for (std::size_t i = 0; i < count && input_.remaining_bytes() > 0; ++i) {
      result.push_back(item(depth));
    }
    return result;
  }

 private:
  FuzzedDataProvider& input_;
};

bool well_formed_xml(const std::string& document) {
  XML_Parser parser = XML_ParserCreate("UTF-8");
  // The final flag is 1, so the whole document is parsed as complete and an unclosed element fails
  // too.
  bool parsed =
      XML_Parse(parser, document.data(), static_cast<int>(document.size()), 1) == XML_STATUS_OK;
  XML_ParserFree(parser);
  return parsed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  SceneMaker maker(input);
  // Width, height and background come from the same input, so the canvas size may be NaN or
  // infinite as well.
  scene::Scene scene(maker.number(), maker.number(), maker.color());
  scene.items = maker.items(0);
  for (SvgText mode : {SvgText::Outlines, SvgText::Editable}) {
    std::string svg = render::render_svg(scene, mode);
    if (!well_formed_xml(svg)) std::abort();
    // A second render of the same scene must match byte for byte, so the output may depend only on
    // the scene.
    if (render::render_svg(scene, mode) != svg) std::abort();
  }
  return 0;
}
