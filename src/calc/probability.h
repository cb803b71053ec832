// Mean, variance and dispersion of a discrete random variable given as
// outcomes (a value and its probability in percent), folded into running sums
// one outcome at a time.
#pragma once

#include <optional>

namespace zyrak {

// A total of percentages is accepted from this extended constant up to 100.
// The double nearest 99.9999 lies below it, so three outcomes of 33.3333 %
// fall short.
inline constexpr long double kLowestTotal = 99.9999L;

struct ProbabilitySums {
  double total = 0;          // Σ percent
  double mean = 0;           // Σ (percent / 100) · value
  double meanOfSquares = 0;  // Σ value · value · (percent / 100)

  // Adds one outcome: each term in extended precision, each sum stored as a double.
  void Add(double value, double percent);
  bool OverHundred() const { return total > 100; }
  bool UnderHundred() const { return !(total >= kLowestTotal); }
};

struct Moments {
  double mean, variance;
  // √variance; 0 when the variance is below zero by no more than rounding
  // can explain; none when it is clearly negative (possible with negative
  // percentages) or not a number.
  std::optional<double> dispersion;
};

// Non-finite members stand for numbers beyond the double range.
Moments MomentsOf(const ProbabilitySums& sums);

}  // namespace zyrak
