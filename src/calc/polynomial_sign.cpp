#include "calc/polynomial_sign.h"

#include <algorithm>
#include <cmath>

namespace zyrak {
namespace {

// One operation of the evaluation rounds to Extended and then to a double:
// together less than 2^-52 of the result. The same bound serves this file's
// own double operations.
constexpr double kUnit = 0x1p-52;
constexpr double kUp = 1 + 0x1p-50, kDown = 1 - 0x1p-50;
constexpr double kSmallest = 0x1p-1073;  // twice the worst absolute error of a subnormal result

// t^n by n multiplications (t >= 0), within n roundings.
double Power(double t, int n) {
  double p = 1;
  for (int k = 0; k < n; ++k) p *= t;
  return p;
}

}  // namespace

PolynomialSign::PolynomialSign(const Polynomial& polynomial)
    : degree_(polynomial.degree), topDegree_(-1), usable_(true), largest_(1) {
  double absoluteSum = 0;
  for (int k = 0; k <= degree_; ++k) {
    const double c = polynomial.coefficients[k];
    coefficients_[k] = c;
    usable_ = usable_ && std::isfinite(c);
    if (c != 0) topDegree_ = k;
    largest_ = std::max(largest_, std::fabs(c));
    absoluteSum += std::fabs(c);
  }
  usable_ = usable_ && topDegree_ >= 0 && std::isfinite(absoluteSum);
  const int n = degree_;
  // Each term of the evaluation goes through at most n + 2 roundings (its
  // power, the product, the sums after it); the proofs below through at most
  // 2n + 2. Both bounds are taken with room to spare.
  evaluationError_ = (2 * n + 4) * kUnit;
  proofError_ = (2 * n + 8) * kUnit;
  // A power that falls below the normal doubles loses up to one subnormal
  // unit a multiplication, times the coefficient; a product one unit more.
  underflow_ = (n + 2) * (1 + 2 * n * largest_) * kSmallest;
  rootBound_ = INFINITY;
  if (!usable_) return;
  const int top = topDegree_;
  const double lead = std::fabs(coefficients_[top]);
  // |c_n| R^n (1 - e) > (1 + e) sum_{k<n} |c_k| R^k + underflow; divided by
  // R^n both sides move the right way as R grows, so it holds beyond R too.
  auto holds = [&](double r) {
    const double leading = lead * Power(r, top) * (1 - proofError_);
    double rest = 0;
    for (int k = top - 1; k >= 0; --k) rest = rest * r + std::fabs(coefficients_[k]);
    rest *= 1 + proofError_;
    const double lower = leading * (1 - evaluationError_) * kDown;
    const double upper = (rest * (1 + evaluationError_) + underflow_) * kUp;
    return std::isfinite(lower) && std::isfinite(upper) && lower > upper;
  };
  // Fujiwara's bound on the positive root of |c_n| t^n - sum |c_k| t^k, then
  // bisection down to that root.
  double high = 0;
  for (int j = 1; j <= top; ++j)
    high = std::max(high, 2 * std::pow(std::fabs(coefficients_[top - j]) / lead, 1.0 / j));
  if (!std::isfinite(high)) return;
  if (high == 0) high = 0x1p-500;
  if (top > 0 && holds(high)) {
    double low = 0;
    for (int i = 0; i < 40; ++i) {
      const double middle = low + (high - low) / 2;
      if (middle <= low || middle >= high) break;
      (holds(middle) ? high : low) = middle;
    }
  }
  for (double r = high; std::isfinite(r); r *= 1.0625) {
    if (holds(r)) {
      rootBound_ = r;
      return;
    }
  }
}

double PolynomialSign::AbsoluteSum(double t) const {
  double sum = 0;
  for (int k = degree_; k >= 0; --k) sum = sum * t + std::fabs(coefficients_[k]);
  return sum * (1 + proofError_) * kUp;
}

int PolynomialSign::SignOn(double a, double b) const {
  if (!usable_ || !std::isfinite(a) || !std::isfinite(b) || !(a <= b)) return 0;
  const int n = degree_;
  // No power, product or sum of the evaluation overflows anywhere in [a, b].
  const double outer = std::max({1.0, std::fabs(a), std::fabs(b)});
  if (!(Power(outer, n) * largest_ * (n + 1) <= 0x1p1000)) return 0;
  const int topSign = coefficients_[topDegree_] > 0 ? 1 : -1;
  if (a >= rootBound_) return topSign;
  if (b <= -rootBound_) return topDegree_ % 2 == 0 ? topSign : -topSign;
  // The Taylor expansion about a point m of [a, b]: p(x) = sum d_j (x - m)^j,
  // the d_j by repeated synthetic division.
  const double m = std::clamp(a + (b - a) / 2, a, b);
  const double r = (b - a) * kUp;  // at least |x - m| for every x in [a, b]
  std::array<double, kMaxPolynomialDegree + 1> d = coefficients_;
  for (int j = 0; j < n; ++j)
    for (int k = n - 1; k >= j; --k) d[k] += m * d[k + 1];
  double spread = 0;  // sum_{j>=1} |d_j| r^j
  for (int j = n; j >= 1; --j) spread = (spread + std::fabs(d[j])) * r;
  // Each computed d_j is within proofError_ * D_j of the true one, where
  // sum_j D_j r^j = sum_k |c_k| (|m| + r)^k; the evaluation itself within
  // evaluationError_ of the same sum. Underflows in the division add at most
  // one subnormal unit an operation, carried through at most (1 + t)^2n.
  const double t = (std::fabs(m) + r) * kUp;
  const double absolute = AbsoluteSum(t);
  const double growth = Power(1 + t, n);
  const double divisionUnderflow = n * n * kSmallest * growth * growth;
  const double margin = (spread * (1 + proofError_) + (evaluationError_ + proofError_) * absolute +
                         underflow_ + divisionUnderflow) *
                        kUp;
  if (!std::isfinite(d[0]) || !std::isfinite(margin)) return 0;
  if (std::fabs(d[0]) * kDown > margin) return d[0] > 0 ? 1 : -1;
  return 0;
}

}  // namespace zyrak
