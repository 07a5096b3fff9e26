/*
 * Turns the per-series whisker entries of grouped and stacked bars into low and high limit arrays.
 * error_limits checks the number of entries, then hands each one to series_limits, which
 * dispatches on its variant: no whiskers, symmetric errors that symmetric_limits converts into
 * value minus and plus error, or explicit limits that checked_limits verifies. Every helper
 * compares list lengths with the series before indexing, and the first refusal ends the whole
 * call.
 */
#include "model/bar_errors.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/overloaded.h"
#include "model/validation.h"

namespace lodra {

namespace {

constexpr std::string_view kNoWhiskerHint = "use NaN to leave a bar without a whisker.";

// How a list of the series shows in messages: errors["north"].
std::string named(std::string_view parameter, const Series& series) {
  return cat(parameter, "[", quoted(series.label), "]");
}

Status check_length(std::string_view context, std::string_view parameter, const Series& series,
                    std::size_t count) {
  if (count == series.values->size()) return {};
  return fail(ErrorKind::Data, context, parameter,
              "pass one value per category, NaN for a bar without a whisker.",
              cat(named(parameter, series), " has ", count, " values; the series has ",
                  series.values->size(), "."));
}

// Builds limits as value ± error: value 5 with error 2 gives 3 to 7. A NaN error passes and yields
// NaN limits, which draw no whisker.
Result<ErrorLimits> symmetric_limits(std::string_view context, bool log, const Series& series,
                                     const SymmetricErrors& symmetric) {
  // Length comes first so that the loop below indexes errors within bounds.
  LODRA_TRY(check_length(context, "errors", series, symmetric.errors->size()));
  const std::vector<double>& values = *series.values;
  const std::vector<double>& errors = *symmetric.errors;
  const double lowest = log ? kMinLogValue : -kMaxMagnitude;
  std::vector<double> low(values.size()), high(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double error = errors[i];
    const std::string shown = cat(named("errors", series), "[", i, "] is ", display_number(error));
    // Written as a negated range test so that negatives, infinities and values above kMaxMagnitude
    // are refused while NaN falls through.
    if (!(error >= 0.0 && error <= kMaxMagnitude) && !std::isnan(error)) {
      return fail(ErrorKind::Data, context, "errors", kNoWhiskerHint,
                  cat(shown, "; errors must be finite and at least 0."));
    }
    low[i] = values[i] - error;
    high[i] = values[i] + error;
    // NaN limits compare false on both sides and pass. On a log axis, value 1 with error 2 gives
    // low -1, below kMinLogValue, and is refused.
    if (!(low[i] < lowest || high[i] > kMaxMagnitude)) continue;
    return fail(ErrorKind::Data, context, "errors",
                log ? "use a linear y axis, or smaller errors." : "",
                cat(shown, ", which takes the whisker of ", display_number(values[i]), " from ",
                    display_number(low[i]), " to ", display_number(high[i]),
                    log ? "; on a log axis whiskers must stay above 0."
                        : "; magnitudes must not exceed 1e300."));
  }
  return ErrorLimits{share_floats(std::move(low)), share_floats(std::move(high))};
}

Result<ErrorLimits> checked_limits(std::string_view context, bool log, const Series& series,
                                   const ErrorLimits& limits) {
  // Both lengths are checked before check_numbers runs and before the loop indexes both lists.
  LODRA_TRY(check_length(context, "low", series, limits.low->size()));
  LODRA_TRY(check_length(context, "high", series, limits.high->size()));
  LODRA_TRY(check_numbers(context, named("low", series), "low", limits.low, log, kNoWhiskerHint));
  LODRA_TRY(
      check_numbers(context, named("high", series), "high", limits.high, log, kNoWhiskerHint));
  const std::vector<double>& values = *series.values;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double value = values[i], low = (*limits.low)[i], high = (*limits.high)[i];
    // A comparison with NaN is false: a missing value or limit draws no whisker.
    if (!(low > value || high < value)) continue;
    // When low is above the value it is reported, even if high is also wrong: value 4, low 5, high
    // 2 names low.
    const bool above = low > value;
    const std::string_view parameter = above ? "low" : "high";
    return fail(ErrorKind::Data, context, parameter,
                "pass limits around each value, not distances from it: errors= takes those.",
                cat(named(parameter, series), "[", i, "] is ", display_number(above ? low : high),
                    above ? ", above" : ", below", " the value ", display_number(value),
                    "; a whisker must reach from low to high through its bar's value."));
  }
  // The caller's limits are returned as given; only the symmetric path builds new arrays.
  return limits;
}

// The limits one entry asks for; none for an entry without whiskers.
Result<std::optional<ErrorLimits>> series_limits(std::string_view context, bool log,
                                                 const Series& series,
                                                 const SeriesErrors& errors) {
  using Limits = Result<std::optional<ErrorLimits>>;
  return std::visit(
      Overloaded{
          [](const std::monostate&) -> Limits { return std::nullopt; },
          [&](const SymmetricErrors& e) -> Limits {
            return symmetric_limits(context, log, series, e);
          },
          [&](const ErrorLimits& e) -> Limits { return checked_limits(context, log, series, e); },
      },
      errors);
}

}  // namespace

Result<std::vector<std::optional<ErrorLimits>>> error_limits(std::string_view context,
                                                             bool stacked, const Scale& y_scale,
                                                             std::span<const Series> series,
                                                             std::span<const SeriesErrors> errors) {
  std::vector<std::optional<ErrorLimits>> limits;
  // No entries at all means no whiskers, giving the same empty result as when every entry is
  // empty.
  if (errors.empty()) return limits;
  if (errors.size() != series.size()) {
    return fail(ErrorKind::Data, context, "errors", "",
                cat("errors has ", errors.size(), " entries; series has ", series.size(),
                    "; pass one entry per series."));
  }
  const auto whiskered = [](const SeriesErrors& e) {
    return !std::holds_alternative<std::monostate>(e);
  };
  // The log check runs only when some entry has whiskers, so stacked bars on a log axis with
  // all-empty entries are accepted.
  if (std::ranges::none_of(errors, whiskered)) return limits;
  if (stacked && y_scale.is_log()) {
    return fail(ErrorKind::Usage, context, "errors", "use a linear y axis, or grouped_bar.",
                "whiskers on stacked bars need a linear y axis.");
  }
  // From here the result has exactly one element per series, nullopt for entries without whiskers,
  // so callers can index it like series.
  limits.reserve(series.size());
  for (std::size_t j = 0; j < series.size(); ++j) {
    LODRA_TRY_ASSIGN(std::optional<ErrorLimits> one,
                     series_limits(context, y_scale.is_log(), series[j], errors[j]));
    limits.push_back(std::move(one));
  }
  return limits;
}

}  // namespace lodra
