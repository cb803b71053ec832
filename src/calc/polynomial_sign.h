// Where the root search may step over grid points: stretches of x on which
// every value EvaluatePolynomial gives is provably non-zero and of one sign,
// so that no zero and no sign change can be seen there. Worked out in plain
// doubles with a bound on every rounding, for the evaluation and for the
// proof itself; when the bound cannot be kept small, nothing is proved.
#pragma once

#include <array>

#include "calc/polynomial.h"

namespace zyrak {

class PolynomialSign {
 public:
  explicit PolynomialSign(const Polynomial& polynomial);

  // Every evaluated value for |x| >= RootBound() has the sign of the top
  // coefficient times x^n: no root is seen out there. Infinite when that
  // cannot be shown.
  double RootBound() const { return rootBound_; }

  // +1 or -1 when every value EvaluatePolynomial gives for a double x in
  // [a, b] (a <= b) is non-zero with that sign; 0 when that is not shown.
  int SignOn(double a, double b) const;

 private:
  // Sum of |c_k| t^k (t >= 0), rounded up.
  double AbsoluteSum(double t) const;

  int degree_;              // the degree field: the evaluation forms every power up to it
  int topDegree_;           // the highest power with a non-zero coefficient, -1 for none
  bool usable_;             // finite coefficients, not all 0
  double evaluationError_;  // relative bound of the evaluation's roundings
  double proofError_;       // and of this class's own arithmetic
  double underflow_;        // absolute bound of the evaluation's underflows
  double largest_;          // max |c_k|, at least 1
  double rootBound_;
  std::array<double, kMaxPolynomialDegree + 1> coefficients_{};
};

}  // namespace zyrak
