#include "calc/interest.h"

#include <cmath>

namespace zyrak {
namespace {

using Outcome = InterestResult::Outcome;

InterestResult Stored(long double value) {
  const double stored = static_cast<double>(value);
  if (!std::isfinite(stored)) return {Outcome::kTooLarge, 0};
  return {Outcome::kValue, stored};
}

// ln(1 + i), or nothing when 1 + i is not positive.
bool GrowthLog(long double i, long double& log) {
  const long double factor = 1.0L + i;
  if (!(factor > 0)) return false;
  log = std::log(factor);
  return true;
}

}  // namespace

InterestResult ExtrapolateCapital(double capital, double percent, double periods) {
  const long double i = percent / 100.0L;
  long double log = 0;
  if (!GrowthLog(i, log)) return {Outcome::kRateTooLow, 0};
  return Stored(capital * std::exp(periods * log));
}

InterestResult AnnuitySavings(double payment, double percent, double periods) {
  const long double i = percent / 100.0L;
  long double log = 0;
  if (!GrowthLog(i, log)) return {Outcome::kRateTooLow, 0};
  if (log == 0) return Stored(static_cast<long double>(payment) * periods);
  return Stored((std::exp(periods * log) - 1.0L) / i * payment);
}

InterestResult AnnuityLoan(double principal, double percent, double periods) {
  const long double i = percent / 100.0L;
  long double log = 0;
  if (!GrowthLog(i, log)) return {Outcome::kRateTooLow, 0};
  if (periods == 0) return {Outcome::kNoPeriods, 0};
  if (log == 0) return Stored(principal / static_cast<long double>(periods));
  return Stored(i / (1.0L - std::exp(-periods * log)) * principal);
}

}  // namespace zyrak
