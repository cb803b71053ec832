#include "calc/probability.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace zyrak {
namespace {

// The unit in the last place of a double of magnitude x; x may lie beyond
// the double range, as mean · mean can.
Extended UnitInLastPlace(Extended x) {
  if (!(x >= DBL_MIN)) return DBL_TRUE_MIN;
  return ldexp(Extended{1.0L}, ilogb(x) - (DBL_MANT_DIG - 1));
}

// The most that rounding the stored sums can leave a true variance of 0 or
// more below 0. Units in the last place are those of doubles, whose spacing
// never drops below the smallest subnormal, so sums that underflowed to 0 or
// to a subnormal are covered too.
Extended RoundingAllowance(const ProbabilitySums& sums) {
  const Extended larger = std::max(fabs(Extended{sums.meanOfSquares}), Extended{sums.mean} * sums.mean);
  return Extended{4.0L} * (static_cast<Extended>(sums.outcomes) + 2) * UnitInLastPlace(larger);
}

}  // namespace

void ProbabilitySums::Add(double value, double percent) {
  total = static_cast<double>(Extended{total} + percent);
  mean = static_cast<double>(percent / Extended{100.0L} * value + mean);
  meanOfSquares = static_cast<double>(Extended{value} * value * (percent / Extended{100.0L}) + meanOfSquares);
  ++outcomes;
}

Moments MomentsOf(const ProbabilitySums& sums) {
  if (!isfinite(sums.mean) || !isfinite(sums.meanOfSquares))
    return {sums.mean, std::numeric_limits<Extended>::infinity(),
            std::numeric_limits<Extended>::infinity()};  // a sum overflowed: no variance to show
  const Extended variance = sums.meanOfSquares - Extended{sums.mean} * sums.mean;
  if (variance >= 0) return {sums.mean, variance, sqrt(variance)};
  if (-variance <= RoundingAllowance(sums)) return {sums.mean, 0, 0};
  return {sums.mean, variance, std::nullopt};
}

}  // namespace zyrak
