/*
 * Fits a continuous axis to nice ticks for drawing. attempt rounds the domain out and picks ticks:
 * to powers of the base on log scales, and on linear ones through a tick search whose candidates
 * are scored by Finished::slack. finished then may lift the domain by one tick step through
 * step_below and pads it with padded, keeping the tick domain apart from the drawn one. fitted
 * retries log axes at rising thinning levels while the judge reports negative slack.
 */
#include "scale/axis_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "scale/log_math.h"
#include "scale/tick_labels.h"
#include "scale/tick_search.h"

namespace lodra {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Log fitting retries with fewer powers at most this many times.
constexpr int kMostThinningLevels = 128;

// The lowest lower end a lifted, rounded or padded domain may take: kLogFloor on log scales,
// -kLargestMagnitude on linear ones.
double lowest_allowed(const ContinuousScale& scale) {
  return scale.is_log() ? kLogFloor : -kLargestMagnitude;
}

// The reference's place in the domain, 0 at the lower end and 1 at the upper one.
double relative_position(const ContinuousScale& scale, double v) {
  if (scale.is_log()) return log_offset(v, scale.low) / log_offset(scale.high, scale.low);
  return (v - scale.low) / (scale.high - scale.low);
}

// Data lying within the lowest 5 % of a domain that starts on a tick sits almost on the axis
// line; one more tick step below lifts it off. Nothing when that does not apply.
std::optional<FittedScale> step_below(const ContinuousScale& scale, const AutoTicks& current,
                                      const FinishOptions& options, int target, int level) {
  if (!options.reference || current.ticks.size() < 2) return std::nullopt;
  double d = relative_position(scale, *options.reference);
  // A linear domain spanning zero is left alone, so bars from 0 on [0, 100] do not gain a -10
  // tick.
  bool contains_zero = !scale.is_log() && scale.low <= 0 && 0 <= scale.high;
  // Example: linear [10, 110] with ticks 10, 20 and reference 12 gives d = 0.02 with the first
  // tick on low, so the step 10 is repeated below to reach 0.
  if (!(d >= 0 && d < 0.05) || contains_zero || current.ticks[0].value != scale.low) {
    return std::nullopt;
  }
  double first = current.ticks[0].value;
  double second = current.ticks[1].value;
  double step = second - first;
  if (!std::isfinite(step) || !(step > 0)) return std::nullopt;

  // On log scales low is divided by base raised to log_offset(second, first) / ln(base), rounded,
  // so the new lowest tick keeps the spacing of the existing ones.
  double below = scale.is_log()
                     ? scale.low / std::pow(scale.base, std::round(log_offset(second, first) /
                                                                   std::log(scale.base)))
                     : scale.low - step;
  // The lifted end must be finite, below low and not under lowest_allowed; otherwise the domain
  // stays as it was.
  if (!std::isfinite(below) || !(below < scale.low) || below < lowest_allowed(scale)) {
    return std::nullopt;
  }
  ContinuousScale domain = scale;
  domain.low = below;
  if (scale.is_log()) {
    std::vector<double> values = domain.log_values_with_ends(target, level);
    return FittedScale{domain, domain,
                       AutoTicks::listed(pair(values, scale::format_values(values)))};
  }
  // Linear ticks keep their step; the new lower end becomes one more tick in front of the old
  // ones.
  std::vector<double> values{below};
  for (const Tick& tick : current.ticks) values.push_back(tick.value);
  return FittedScale{domain, domain,
                     AutoTicks::stepped(step, pair(values, scale::format_ticks(values, step)))};
}

// One fitting attempt at a thinning level.
FittedScale attempt(const ContinuousScale& scale, int n, const FinishOptions& options,
                    const TickJudge& judge, int level) {
  Finished finish(options, judge, n, level);
  ContinuousScale working = scale;
  std::optional<AutoTicks> chosen;
  if (scale.is_log()) {
    working = scale.nice(n);
    std::vector<double> values = working.log_values_with_ends(n, level);
    if (values.size() >= 2) chosen = AutoTicks::listed(pair(values, scale::format_values(values)));
  } else {
    // Candidates are judged as they will be drawn: rounded out, finished and padded.
    auto verdict = [&](std::span<const double> values) -> scale::Verdict {
      LooseFit fit = scale.nice_from_loose(values);
      // A candidate whose rounded domain keeps fewer than two ticks gets infinite slack when the
      // finisher defers, and no verdict otherwise.
      if (!fit.ticks) return finish.deferred() ? scale::Verdict(kInfinity) : std::nullopt;
      return finish.slack(fit.scale, *fit.ticks);
    };
    std::vector<double> values;
    // An unsearchable domain skips the search; the empty list leaves it unchanged and without
    // ticks, so auto_ticks picks them below.
    if (scale.searchable()) {
      values = scale::extended(n, false, {verdict, judge.least_share()}, scale.low, scale.high);
    }
    LooseFit fit = scale.nice_from_loose(values);
    working = fit.scale;
    chosen = std::move(fit.ticks);
  }
  if (!chosen) chosen = working.auto_ticks(n, finish);
  return working.finished(*std::move(chosen), options, n, level);
}

}  // namespace

ContinuousScale padded(const ContinuousScale& scale, Padding padding) {
  if (padding == Padding::NoPad) return scale;
  double lo = scale.low;
  double hi = scale.high;
  double padded_lo;
  double padded_hi;
  if (scale.is_log()) {
    // Both ends move by the same factor, taken from 5 % of log_offset(hi, lo), so the padding
    // looks even on a log axis.
    double factor = std::exp(0.05 * log_offset(hi, lo));
    padded_lo = lo / factor;
    padded_hi = hi * factor;
  } else {
    double pad = (hi - lo) * 0.05;
    bool keep_zero = padding == Padding::PadKeepZero;
    // PadKeepZero keeps an end lying exactly at 0, so [0, 100] pads to [0, 105] rather than [-5,
    // 105].
    padded_lo = keep_zero && lo == 0 ? lo : lo - pad;
    padded_hi = keep_zero && hi == 0 ? hi : hi + pad;
  }
  // Padding never moves an end inward, below lowest_allowed or above kLargestMagnitude; a
  // non-finite or collapsed result gives back the unpadded scale.
  padded_lo = std::max(std::min(padded_lo, lo), lowest_allowed(scale));
  if (!std::isfinite(padded_lo)) return scale;
  padded_hi = std::min(std::max(padded_hi, hi), kLargestMagnitude);
  if (!(padded_lo < padded_hi) || !std::isfinite(padded_hi)) return scale;
  ContinuousScale out = scale;
  out.low = padded_lo;
  out.high = padded_hi;
  return out;
}

// Scores ticks as they will be drawn: finished may lift the domain and pads it before the inner
// judge sees it.
double Finished::slack(const ContinuousScale& scale, const AutoTicks& ticks) const {
  FittedScale fit = scale.finished(ticks, options_, target_, level_);
  return inner_.slack(fit.drawn, fit.ticks);
}

ContinuousScale ContinuousScale::nice(int target) const {
  ContinuousScale out = *this;
  double lo;
  double hi;
  if (is_log()) {
    double log_base = std::log(base);
    // Floor and ceil of a rounded logarithm may be off by one, so each power is corrected against
    // low and high directly below.
    double k_low = std::floor(std::log(low) / log_base);
    double k_high = std::ceil(std::log(high) / log_base);
    if (!std::isfinite(k_low) || !std::isfinite(k_high)) return out;
    // The largest power at or below low, and the smallest at or above high.
    double lower = std::pow(base, k_low);
    if (lower > low) {
      lower = std::pow(base, k_low - 1);
    } else if (std::pow(base, k_low + 1) <= low) {
      lower = std::pow(base, k_low + 1);
    }
    double upper = std::pow(base, k_high);
    if (std::pow(base, k_high - 1) >= high) {
      upper = std::pow(base, k_high - 1);
    } else if (upper < high) {
      upper = std::pow(base, k_high + 1);
    }
    // Example: base 10 turns [3, 450] into [1, 1000]; the result is never narrower than the input.
    lo = std::max(std::min(lower, low), kLogFloor);
    hi = std::min(std::max(upper, high), kLargestMagnitude);
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(lo < hi)) return out;
    out.low = lo;
    out.high = hi;
    return out;
  }
  if (!searchable()) return out;
  std::vector<double> values =
      scale::extended(target, false, scale::CandidateJudge::unjudged(), low, high);
  if (values.empty()) return out;
  out.low = std::max(std::min(values.front(), low), -kLargestMagnitude);
  out.high = std::min(std::max(values.back(), high), kLargestMagnitude);
  return out.searchable() ? out : *this;
}

LooseFit ContinuousScale::nice_from_loose(std::span<const double> values) const {
  ContinuousScale out = *this;
  if (!values.empty()) {
    // The domain grows to cover the first and last value within the allowed range; an empty list
    // or a non-finite or collapsed bound leaves it as it is.
    double lo = std::max(std::min(values.front(), low), lowest_allowed(*this));
    if (std::isfinite(lo)) {
      double hi = std::min(std::max(values.back(), high), kLargestMagnitude);
      if (lo < hi && std::isfinite(hi)) {
        out.low = lo;
        out.high = hi;
      }
    }
  }
  std::vector<double> inside;
  for (double v : values) {
    if (out.low <= v && v <= out.high) inside.push_back(v);
  }
  // The step is the gap between the first two values inside, so the values are treated as evenly
  // spaced.
  inside = strictly_increasing(inside);
  if (inside.size() < 2) return {out, std::nullopt};
  double step = inside[1] - inside[0];
  return {out, AutoTicks::stepped(step, pair(inside, scale::format_ticks(inside, step)))};
}

FittedScale ContinuousScale::finished(AutoTicks ticks, const FinishOptions& options, int target,
                                      int level) const {
  FittedScale fit{*this, *this, std::move(ticks)};
  if (auto below = step_below(*this, fit.ticks, options, target, level)) fit = *std::move(below);
  fit.drawn = padded(fit.tick_domain, options.padding);
  return fit;
}

FittedScale ContinuousScale::fitted(int target, const FinishOptions& options,
                                    const TickJudge& judge) const {
  int n = clamp_target(target);
  FittedScale result = attempt(*this, n, options, judge, 0);
  if (!is_log()) return result;  // linear axes are judged inside the tick search
  // Retries run while at least three ticks remain, the judge finds negative slack for the current
  // result and fewer than 128 levels were tried.
  for (int level = 0; result.ticks.ticks.size() >= 3 && level < kMostThinningLevels &&
                      judge.slack(result.drawn, result.ticks) < 0;) {
    ++level;
    FittedScale candidate = attempt(*this, n, options, judge, level);
    // A level replaces the result only when it yields fewer ticks; either way the next level is
    // tried.
    if (candidate.ticks.ticks.size() < result.ticks.ticks.size()) result = std::move(candidate);
  }
  return result;
}

}  // namespace lodra
