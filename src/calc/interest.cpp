/*
 * Computes compound interest, annuity savings and loan payments. Each function turns the
 * percentage into a fraction, rejects inputs its formula cannot take, works in extended precision
 * and lets Stored narrow the result, so failures come back as an outcome with value 0.
 */
#include "calc/interest.h"

#include <cmath>

#include "shell/extended.h"

namespace zyrak {
namespace {

using Outcome = InterestResult::Outcome;

// The test follows the narrowing, because a finite extended value such as 1e400 becomes infinite
// only as a double.
InterestResult Stored(Extended value) {
  const double stored = static_cast<double>(value);
  if (!isfinite(stored)) return {Outcome::kTooLarge, 0};
  return {Outcome::kValue, stored};
}

// A rate of -100 % or less: 1 + i has no logarithm.
bool RateTooLow(Extended i) { return !(Extended{1.0L} + i > 0); }

}  // namespace

InterestResult ExtrapolateCapital(double capital, double percent, double periods) {
  const Extended i = percent / Extended{100.0L};
  if (RateTooLow(i)) return {Outcome::kRateTooLow, 0};
  return Stored(capital * exp(periods * log(Extended{1.0L} + i)));
}

InterestResult AnnuitySavings(double payment, double percent, double periods) {
  const Extended i = percent / Extended{100.0L};
  if (RateTooLow(i)) return {Outcome::kRateTooLow, 0};
  if (i == 0) return Stored(static_cast<Extended>(payment) * periods);
  return Stored(expm1(periods * log1p(i)) / i * payment);
}

InterestResult AnnuityLoan(double principal, double percent, double periods) {
  const Extended i = percent / Extended{100.0L};
  if (RateTooLow(i)) return {Outcome::kRateTooLow, 0};
  // Must precede the zero-rate branch, which divides by `periods`: 1200 over 12 periods at 0 %
  // gives 100.
  if (periods == 0) return {Outcome::kNoPeriods, 0};
  if (i == 0) return Stored(principal / static_cast<Extended>(periods));
  return Stored(i / -expm1(-periods * log1p(i)) * principal);
}

}  // namespace zyrak
