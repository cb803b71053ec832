// The transcendental functions of Extended, correctly rounded, the same code
// in every build. Each is worked out in a binary float of 256 bits, where
// Boost's functions come within a few units of the last place (arguments
// near 1 for the logarithm, near a multiple of π/2 for the sine and cosine,
// and the expm1 and log1p series below lose at most 70 bits of those), and
// rounded once to Extended's 64 bits. Only when the value lies so close to
// halfway between two Extended values that an error of 2^-150 relative could
// decide the rounding is it worked out again in 512 bits, with a bound of
// 2^-400.
#include <limits>

#include "shell/extended.h"
#include "shell/extended_rounding.h"

namespace zyrak {
namespace {

using rounding::RoundOnce;
using rounding::Wide;
using rounding::Widened;

// Where exp(x) is beyond the largest Extended, and where it rounds to 0
// (below half the smallest subnormal, 2^-16446).
const Extended kExpOverflow = Extended{11357.0L};
const Extended kExpUnderflow = Extended{-11400.0L};

// f(x) correctly rounded; f takes and gives a Wide of either width.
template <class F>
Extended CorrectlyRounded(const Extended& x, F f) {
  Extended rounded = 0;
  if (RoundOnce(f(Widened<Wide<256>>(x)), 150, rounded)) return rounded;
  RoundOnce(f(Widened<Wide<512>>(x)), 400, rounded);
  return rounded;
}

// Below this magnitude expm1 and log1p sum their series: exp(x) − 1 and
// log(1 + x) would cancel more than 60 bits.
template <class W>
W SeriesBound() {
  return ldexp(W(1), -60);
}

template <class W>
bool IsNegligible(const W& term, const W& sum) {
  return abs(term) < abs(sum) * ldexp(W(1), -std::numeric_limits<W>::digits - 8);
}

template <class W>
W WideExpm1(const W& x) {
  if (abs(x) >= SeriesBound<W>()) return exp(x) - 1;
  W sum = x, term = x;  // x + x²/2! + x³/3! + …
  for (int n = 2;; ++n) {
    term = term * x / n;
    if (IsNegligible(term, sum)) return sum;
    sum += term;
  }
}

template <class W>
W WideLog1p(const W& x) {
  if (abs(x) >= SeriesBound<W>()) return log(1 + x);
  W sum = x, power = x;  // x − x²/2 + x³/3 − …
  for (int n = 2;; ++n) {
    power = -power * x;
    const W term = power / n;
    if (IsNegligible(term, sum)) return sum;
    sum += term;
  }
}

}  // namespace

Extended exp(const Extended& x) {
  if (isnan(x)) return x;
  if (x > kExpOverflow) return std::numeric_limits<Extended>::infinity();
  if (x < kExpUnderflow) return 0;
  if (x == 0) return 1;
  return CorrectlyRounded(x, [](const auto& w) { return exp(w); });
}

Extended expm1(const Extended& x) {
  if (isnan(x) || x == 0) return x;  // −0 stays −0
  if (x > kExpOverflow) return std::numeric_limits<Extended>::infinity();
  if (x < kExpUnderflow) return -1;
  return CorrectlyRounded(x, [](const auto& w) { return WideExpm1(w); });
}

Extended log(const Extended& x) {
  if (isnan(x) || x < 0) return std::numeric_limits<Extended>::quiet_NaN();
  if (x == 0) return -std::numeric_limits<Extended>::infinity();
  if (isinf(x)) return x;
  if (x == 1) return 0;
  return CorrectlyRounded(x, [](const auto& w) { return log(w); });
}

Extended log1p(const Extended& x) {
  if (isnan(x) || x < -1) return std::numeric_limits<Extended>::quiet_NaN();
  if (x == -1) return -std::numeric_limits<Extended>::infinity();
  if (isinf(x) || x == 0) return x;  // −0 stays −0
  return CorrectlyRounded(x, [](const auto& w) { return WideLog1p(w); });
}

// The program's angles are a few turns at most; the 256-bit reduction by π/2
// stays exact enough for any argument below 2^60.
Extended sin(const Extended& x) {
  if (!isfinite(x)) return std::numeric_limits<Extended>::quiet_NaN();
  if (x == 0) return x;  // −0 stays −0
  return CorrectlyRounded(x, [](const auto& w) { return sin(w); });
}

Extended cos(const Extended& x) {
  if (!isfinite(x)) return std::numeric_limits<Extended>::quiet_NaN();
  if (x == 0) return 1;
  return CorrectlyRounded(x, [](const auto& w) { return cos(w); });
}

Extended acos(const Extended& x) {
  if (isnan(x) || x > 1 || x < -1) return std::numeric_limits<Extended>::quiet_NaN();
  if (x == 1) return 0;
  return CorrectlyRounded(x, [](const auto& w) { return acos(w); });
}

}  // namespace zyrak
