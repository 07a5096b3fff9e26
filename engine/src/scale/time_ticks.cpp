#include "scale/time_ticks.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "calendar/time_labels.h"
#include "scale/tick_score.h"

namespace lodra {

namespace {

using calendar::CalendarStep;
using calendar::Instant;

// More ticks than this are never offered, as on numeric axes.
constexpr std::size_t kMostTicks = 50;

struct Candidate {
  CalendarStep step;
  std::vector<Instant> ticks;
  Instant low = 0;  // the tick domain
  Instant high = 0;
  double score = 0;
};

// Scored as numeric tick candidates are, the step's rank counting as a nice step's index.
double score(const Candidate& c, const scale::Interval& interval) {
  double first = calendar::to_axis(c.ticks.front());
  double last = calendar::to_axis(c.ticks.back());
  return scale::weighted(
      1 - c.step.rank / 5.0, scale::coverage(interval, first, last),
      scale::density(interval, first, last, static_cast<double>(c.ticks.size())));
}

// The ticks of `step` over [low, high], or none when there would be fewer than two or more
// than the most offered, or when widening would leave years 1 to 9999.
std::optional<Candidate> candidate(const CalendarStep& step, Instant low, Instant high,
                                   TimeRounding rounding) {
  if (static_cast<double>(high - low) / step.nominal() > kMostTicks) return std::nullopt;
  bool widen = rounding == TimeRounding::Widen;
  Instant first = widen ? step.floor(low) : step.ceil(low);
  Instant last = widen ? step.ceil(high) : step.floor(high);
  if (first < calendar::kEarliest || last > calendar::kEnd) return std::nullopt;
  Candidate c{step, {}, widen ? first : low, widen ? last : high, 0};
  for (Instant t = first; t <= last && c.ticks.size() <= kMostTicks; t = step.next(t)) {
    c.ticks.push_back(t);
  }
  if (c.ticks.size() < 2 || c.ticks.size() > kMostTicks) return std::nullopt;
  return c;
}

std::vector<Candidate> candidates(Instant low, Instant high, int target, TimeRounding rounding) {
  double lo = calendar::to_axis(low);
  double hi = calendar::to_axis(high);
  scale::Interval interval{lo, hi, hi - lo, target};
  std::vector<Candidate> found;
  for (const CalendarStep& step : calendar::calendar_steps()) {
    if (auto c = candidate(step, low, high, rounding)) {
      c->score = score(*c, interval);
      found.push_back(*std::move(c));
    }
  }
  // Best first; among equals the shorter step, as listed.
  std::stable_sort(found.begin(), found.end(),
                   [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
  return found;
}

TimeAxisFit fit_of(const Candidate& c, Padding padding) {
  calendar::TimeLabels labels = calendar::time_labels(c.ticks, c.step);
  std::vector<double> values(c.ticks.size());
  std::ranges::transform(c.ticks, values.begin(), calendar::to_axis);
  ContinuousScale domain{ContinuousKind::Linear, 10, calendar::to_axis(c.low),
                         calendar::to_axis(c.high)};
  return {padded(domain, padding), domain,
          AutoTicks::listed(pair(values, std::move(labels.labels))), std::move(labels.context),
          c.step};
}

// Two ticks at the ends of the domain: the last resort of a domain no step divides.
TimeAxisFit ends(Instant low, Instant high, Padding padding) {
  CalendarStep microsecond = calendar::calendar_steps().front();
  return fit_of({microsecond, {low, high}, low, high, 0}, padding);
}

}  // namespace

TimeAxisFit fit_time_axis(Instant low, Instant high, int target, TimeRounding rounding,
                          Padding padding, const TickJudge& judge) {
  int n = clamp_target(target);
  std::vector<Candidate> found = candidates(low, high, n, rounding);
  // Near the ends of the calendar no step may widen the domain: keep it as given.
  if (found.empty()) found = candidates(low, high, n, TimeRounding::Exact);
  if (found.empty()) return ends(low, high, padding);

  double least_step = judge.least_share() * static_cast<double>(high - low) * 0.999999999;
  for (const Candidate& c : found) {
    if (c.step.nominal() < least_step) continue;
    TimeAxisFit fit = fit_of(c, padding);
    if (!(judge.slack(fit.drawn, fit.ticks) < 0)) return fit;
  }
  // Nothing fits: the sparsest set, the best scored among equals.
  auto sparsest =
      std::ranges::min_element(found, {}, [](const Candidate& c) { return c.ticks.size(); });
  return fit_of(*sparsest, padding);
}

}  // namespace lodra
