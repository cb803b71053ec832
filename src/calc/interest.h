// The maths of the three interest computations: compound interest on a
// capital, the final value of an annuity savings plan and the payment per
// period of an annuity loan.
#pragma once

namespace zyrak {

struct InterestResult {
  enum class Outcome {
    kValue,       // `value` holds the result
    kRateTooLow,  // a rate of -100 % or less: 1 + i has no logarithm
    kNoPeriods,   // a loan paid back over 0 periods
    kTooLarge,    // the result is beyond the double range
  };
  Outcome outcome = Outcome::kValue;
  double value = 0;
};

// Powers are formed as exp(n · ln(1 + i)) in extended precision with i = p / 100,
// the result stored as a double. The savings and the loan need (1 + i)^n − 1
// and 1 − (1 + i)^-n, which cancel as i goes to 0: they are worked out as
// expm1(n · log1p(i)) and −expm1(−n · log1p(i)), so that a tiny rate gives
// y · n and H / n to the last digit. For a rate of exactly 0 the two take
// those limits instead of dividing 0 by 0.
InterestResult ExtrapolateCapital(double capital, double percent, double periods);
InterestResult AnnuitySavings(double payment, double percent, double periods);
InterestResult AnnuityLoan(double principal, double percent, double periods);

}  // namespace zyrak
