// Mean, variance and dispersion of a discrete random variable given as
// outcomes (a value and its probability in percent), folded into running sums
// one outcome at a time.
#pragma once

#include <cstdint>
#include <optional>

#include "shell/extended.h"

namespace zyrak {

// A total of percentages is accepted from this extended constant up to 100.
// The double nearest 99.9999 lies below it, so three outcomes of 33.3333 %
// fall short.
inline const Extended kLowestTotal = Extended{99.9999L};

struct ProbabilitySums {
  double total = 0;          // Σ percent
  double mean = 0;           // Σ (percent / 100) · value
  double meanOfSquares = 0;  // Σ value · value · (percent / 100)
  int32_t outcomes = 0;      // how many were added

  // Adds one outcome: each term in extended precision, each sum stored as a double.
  void Add(double value, double percent);
  bool OverHundred() const { return total > 100; }
  bool UnderHundred() const { return !(total >= kLowestTotal); }
};

// The variance and the dispersion are printed without being kept, so they
// stay extended.
struct Moments {
  double mean;
  Extended variance;  // meanOfSquares − mean · mean
  // √variance. A variance below 0 by no more than the rounding of the stored
  // sums can explain (4 · (n + 2) units in the last place of the larger of
  // meanOfSquares and mean · mean, for n outcomes) shows as 0 with a
  // dispersion of 0; one further below (possible with negative percentages)
  // has no dispersion.
  std::optional<Extended> dispersion;
};

// Infinite members stand for numbers beyond the double range: when a stored
// sum overflowed, neither the variance nor the dispersion has a value.
Moments MomentsOf(const ProbabilitySums& sums);

}  // namespace zyrak
