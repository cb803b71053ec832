/*
 * Gathers outcomes weighted by percent and derives their moments. Add updates running sums and
 * also keeps each outcome, because MomentsOf goes through the outcomes again for the variance.
 */
#include "calc/probability.h"

#include <cmath>
#include <limits>

namespace zyrak {

void ProbabilitySums::Add(double value, double percent) {
  total = static_cast<double>(Extended{total} + percent);
  mean = static_cast<double>(percent / Extended{100.0L} * value + mean);
  meanOfSquares = static_cast<double>(Extended{value} * value * (percent / Extended{100.0L}) + meanOfSquares);
  ++outcomes;
  entered.push_back({value, percent});
}

Moments MomentsOf(const ProbabilitySums& sums) {
  if (!isfinite(sums.mean) || !isfinite(sums.meanOfSquares))
    return {sums.mean, std::numeric_limits<Extended>::infinity(),
            std::numeric_limits<Extended>::infinity()};  // a sum overflowed: no variance to show
  // Deviations use a mean rebuilt without rounding to double; values 1 and 3 at 50 percent each
  // give mean 2, variance 1.
  Extended extendedMean = 0;
  for (const ProbabilityOutcome& o : sums.entered) extendedMean += o.percent / Extended{100.0L} * o.value;
  Extended variance = 0;
  for (const ProbabilityOutcome& o : sums.entered) {
    const Extended deviation = o.value - extendedMean;
    variance += o.percent / Extended{100.0L} * (deviation * deviation);
  }
  // Negative percentages can make the variance negative; the deviation is then left empty.
  if (variance >= 0) return {sums.mean, variance, sqrt(variance)};
  return {sums.mean, variance, std::nullopt};
}

}  // namespace zyrak
