// Mean, variance and dispersion of a discrete random variable given as
// outcomes (a value and its probability in percent), folded into running sums
// one outcome at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "shell/extended.h"

namespace zyrak {

// A total of percentages is accepted from this extended constant up to 100.
// The double nearest 99.9999 lies below it, so three outcomes of 33.3333 %
// fall short.
inline const Extended kLowestTotal = Extended{99.9999L};

struct ProbabilityOutcome {
  double value, percent;
};

struct ProbabilitySums {
  double total = 0;          // Σ percent
  double mean = 0;           // Σ (percent / 100) · value
  double meanOfSquares = 0;  // Σ value · value · (percent / 100)
  int32_t outcomes = 0;      // how many were added
  // The outcomes as entered: the variance is worked out from them, since
  // meanOfSquares − mean · mean cancels away the digits that matter when the
  // mean is large beside the spread.
  std::vector<ProbabilityOutcome> entered;

  // Adds one outcome: each term in extended precision, each sum stored as a double.
  void Add(double value, double percent);
  bool OverHundred() const { return total > 100; }
  bool UnderHundred() const { return !(total >= kLowestTotal); }
};

// The variance and the dispersion are printed without being kept, so they
// stay extended.
struct Moments {
  double mean;
  // Σ (percent / 100) · (value − μ)², each term and the sum in extended
  // precision, with μ = Σ (percent / 100) · value also in extended precision.
  // With no negative percentage it is never below 0; with one it can be.
  Extended variance;
  // √variance; none for a negative variance.
  std::optional<Extended> dispersion;
};

// Infinite members stand for numbers beyond the double range: when a stored
// sum overflowed (a value's square beyond the double range), neither the
// variance nor the dispersion has a value.
Moments MomentsOf(const ProbabilitySums& sums);

}  // namespace zyrak
