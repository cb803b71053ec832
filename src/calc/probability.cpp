#include "calc/probability.h"

#include <algorithm>
#include <cmath>

namespace zyrak {
namespace {

using Ld = long double;

// Rounding of the stored sums can leave meanOfSquares − mean² a few units in
// the last place of the larger of the two below 0 when all values are equal.
constexpr Ld kRoundingTolerance = 1e-9L;

}  // namespace

void ProbabilitySums::Add(double value, double percent) {
  total = static_cast<double>(Ld{total} + percent);
  mean = static_cast<double>(percent / 100.0L * value + mean);
  meanOfSquares = static_cast<double>(Ld{value} * value * (percent / 100.0L) + meanOfSquares);
}

Moments MomentsOf(const ProbabilitySums& sums) {
  const Ld squareOfMean = Ld{sums.mean} * sums.mean;
  const Ld variance = sums.meanOfSquares - squareOfMean;
  Moments moments{sums.mean + 0.0, static_cast<double>(variance) + 0.0, std::nullopt};
  if (!std::isfinite(moments.mean) || !std::isfinite(moments.variance) ||
      !std::isfinite(sums.meanOfSquares)) {
    moments.variance = HUGE_VAL;  // one of the sums overflowed: no variance to show
    moments.dispersion = HUGE_VAL;
    return moments;
  }
  if (variance >= 0) {
    moments.dispersion = static_cast<double>(std::sqrt(variance));
  } else if (-variance <= kRoundingTolerance * std::max(std::fabs(Ld{sums.meanOfSquares}), squareOfMean)) {
    moments.variance = 0;
    moments.dispersion = 0;
  }
  return moments;
}

}  // namespace zyrak
