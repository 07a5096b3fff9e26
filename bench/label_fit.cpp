// Growth of the label layout steps with the number and length of labels, read as ratios between
// the sizes: the x tick label inset (its fit and its widest-label search) over n equal category
// labels, whose labels per second should stay nearly level as n grows tenfold (near-linear
// cost); and a title n characters long that is far too wide, whose time per call should stay
// level (only what can fit is shaped).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "layout/inset.h"
#include "layout/label.h"
#include "text/font_library.h"

namespace {

using lodra::layout::fit_x_labels;
using lodra::layout::InsetEdges;
using lodra::layout::TickLabelExtent;
using lodra::layout::widest_label_that_fits;

constexpr InsetEdges kEdges{.default_left = 30,
                            .most_left = 84,
                            .least_right = 228,
                            .default_right = 300,
                            .low = 6,
                            .high = 306};

std::vector<TickLabelExtent> categories(std::size_t count, double half_width) {
  std::vector<TickLabelExtent> labels(count);
  for (std::size_t i = 0; i < count; ++i) labels[i] = {(i + 0.5) / count, half_width, half_width};
  return labels;
}

void BM_InsetFit(benchmark::State& state) {
  const auto labels = categories(static_cast<std::size_t>(state.range(0)), 1);
  for (auto _ : state) benchmark::DoNotOptimize(fit_x_labels(kEdges, labels));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InsetFit)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond);

// Labels too wide to fit: the search runs its full bisection.
void BM_WidestLabelThatFits(benchmark::State& state) {
  const auto labels = categories(static_cast<std::size_t>(state.range(0)), 100);
  for (auto _ : state) benchmark::DoNotOptimize(widest_label_that_fits(kEdges, labels));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WidestLabelThatFits)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Unit(benchmark::kMillisecond);

// A title of n characters at 15 pt, of which about 12,000 fit.
void BM_MeasureTooWideTitle(benchmark::State& state) {
  const auto& fonts = lodra::text::FontLibrary::global();
  const auto style =
      lodra::layout::text_style(15, lodra::Font::Inter, lodra::Weight::Semibold, false);
  const std::string title(static_cast<std::size_t>(state.range(0)), 'n');
  for (auto _ : state) benchmark::DoNotOptimize(lodra::layout::measure(fonts, title, style));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MeasureTooWideTitle)
    ->RangeMultiplier(10)
    ->Range(100'000, 10'000'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
