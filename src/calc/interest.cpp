/*
 * Computes compound growth, annuity savings and loan payments from ln(1 + i). Each computation
 * first has GrowthLog refuse impossible rates, then passes its Extended result through Stored,
 * which narrows it and sorts out what a double cannot hold.
 */
#include "calc/interest.h"

#include <cmath>

#include "shell/extended.h"

namespace zyrak {
namespace {

using Outcome = InterestResult::Outcome;

InterestResult Stored(Extended value) {
  const double stored = static_cast<double>(value);
  if (!isfinite(stored)) return {Outcome::kTooLarge, 0};
  return {Outcome::kValue, stored};
}

// ln(1 + i), or nothing when 1 + i is not positive.
bool GrowthLog(Extended i, Extended& log) {
  const Extended factor = Extended{1.0L} + i;
  // The negated test also refuses a rate that is not a number.
  if (!(factor > 0)) return false;
  log = zyrak::log(factor);
  return true;
}

}  // namespace

InterestResult ExtrapolateCapital(double capital, double percent, double periods) {
  const Extended i = percent / Extended{100.0L};
  Extended log = 0;
  if (!GrowthLog(i, log)) return {Outcome::kRateTooLow, 0};
  return Stored(capital * exp(periods * log));
}

InterestResult AnnuitySavings(double payment, double percent, double periods) {
  const Extended i = percent / Extended{100.0L};
  Extended log = 0;
  if (!GrowthLog(i, log)) return {Outcome::kRateTooLow, 0};
  if (log == 0) return Stored(static_cast<Extended>(payment) * periods);
  // A payment of 100 at 10 % over 2 periods: (1.21 - 1) / 0.1 · 100 = 210.
  return Stored((exp(periods * log) - Extended{1.0L}) / i * payment);
}

InterestResult AnnuityLoan(double principal, double percent, double periods) {
  const Extended i = percent / Extended{100.0L};
  Extended log = 0;
  if (!GrowthLog(i, log)) return {Outcome::kRateTooLow, 0};
  // With 0 periods the divisor 1 - exp(0) below would be 0.
  if (periods == 0) return {Outcome::kNoPeriods, 0};
  if (log == 0) return Stored(principal / static_cast<Extended>(periods));
  return Stored(i / (Extended{1.0L} - exp(-periods * log)) * principal);
}

}  // namespace zyrak
