// Renders shared by many threads: the font caches, the system font fallback and the marker
// compositor are used from every thread at once (the test the ThreadSanitizer run covers).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "model/axes_mut.h"
#include "model/figure.h"
#include "model/model_data.h"
#include "pipeline/figure_output.h"

namespace lodra {
namespace {

using testing::floats;
using testing::numbers_at;

struct Outputs {
  std::string outlines;
  std::string editable;
  std::vector<std::uint8_t> png;
  friend bool operator==(const Outputs&, const Outputs&) = default;
};

Outputs render(const Figure& figure) {
  return {*pipeline::to_svg(figure, SvgText::Outlines),
          *pipeline::to_svg(figure, SvgText::Editable), *pipeline::to_png(figure, 72)};
}

// Markers for the compositor, and titles with characters the built-in faces lack (Hebrew,
// Han) for the system font fallback, where the machine has such fonts.
Figure busy_figure(const std::string& title) {
  Figure figure = *Figure::make(Theme::pigment(), 4, 3);
  EXPECT_TRUE(figure.add_axes_at({0, 0}, Scale::linear(), Scale::linear()));
  AxesMut axes = *figure.axes_at_mut(0, 0);
  EXPECT_TRUE(axes.line(numbers_at({0, 1, 2, 3}), floats({1, 4, 2, 8}), {"line", {}, {}, {}}));
  EXPECT_TRUE(axes.scatter(numbers_at({0.5, 1.5, 2.5}), floats({3, 1, 6}),
                           {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", {}, {}, {}}));
  axes.title(title);
  figure.title("\xE4\xB8\xAD figure");
  return figure;
}

TEST(ThreadedRender, EightThreadsRenderOneFigureWhileAnotherClonesAndEditsIt) {
  const Figure figure = busy_figure("shared");
  const Outputs alone = render(figure);
  const Outputs edited_alone = render(busy_figure("edited"));
  std::vector<Outputs> seen(8);
  std::vector<std::thread> renderers;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    renderers.emplace_back([&, i] {
      for (int round = 0; round < 3; ++round) seen[i] = render(figure);
    });
  }
  Outputs edited;
  std::thread editor([&] {
    for (int round = 0; round < 3; ++round) {
      Figure copy = figure;  // shares the data slices with the figure being rendered
      copy.axes_at_mut(0, 0)->title("edited");
      edited = render(copy);
    }
  });
  for (std::thread& thread : renderers) thread.join();
  editor.join();
  for (const Outputs& outputs : seen) EXPECT_TRUE(outputs == alone);
  EXPECT_TRUE(edited == edited_alone);
}

}  // namespace
}  // namespace lodra
