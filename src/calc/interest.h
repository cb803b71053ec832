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
// the result stored as a double. Where 1 + i is 1 in extended precision (a
// rate of 0, or one too small to tell apart from 0) the savings and the loan
// take their exact limits y · n and H / n instead of dividing 0 by 0.
InterestResult ExtrapolateCapital(double capital, double percent, double periods);
InterestResult AnnuitySavings(double payment, double percent, double periods);
InterestResult AnnuityLoan(double principal, double percent, double periods);

}  // namespace zyrak
