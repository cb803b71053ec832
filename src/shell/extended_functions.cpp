// The transcendental functions of Extended, correctly rounded, the same code
// in every build. Each is worked out in a binary float of 256 bits, where
// Boost's functions come within a few units of the last place (arguments
// near 1 for the logarithm, near a multiple of π/2 for the sine and cosine,
// and the expm1 and log1p series of extended_rounding.h lose at most 70
// bits of those), and
// rounded once to Extended's 64 bits. Only when the value lies so close to
// halfway between two Extended values that an error of 2^-150 relative could
// decide the rounding is it worked out again in 512 bits, with a bound of
// 2^-400.
#include <limits>

#include "shell/extended.h"
#include "shell/extended_rounding.h"

namespace zyrak {
namespace {

using rounding::Function;
using rounding::RoundOnce;
using rounding::Wide;
using rounding::Widened;

// Where exp(x) is beyond the largest Extended, and where it rounds to 0
// (below half the smallest subnormal, 2^-16446).
const Extended kExpOverflow = Extended{11357.0L};
const Extended kExpUnderflow = Extended{-11400.0L};

// f(x) correctly rounded.
Extended CorrectlyRounded(Function f, const Extended& x) {
  Extended rounded = 0;
  if (RoundOnce(rounding::Evaluate(f, Widened<Wide<256>>(x)), 150, rounded)) return rounded;
  return rounding::HardCase(f, x);
}

}  // namespace

Extended exp(const Extended& x) {
  if (isnan(x)) return x;
  if (x > kExpOverflow) return std::numeric_limits<Extended>::infinity();
  if (x < kExpUnderflow) return 0;
  if (x == 0) return 1;
  return CorrectlyRounded(Function::Exp, x);
}

Extended expm1(const Extended& x) {
  if (isnan(x) || x == 0) return x;  // −0 stays −0
  if (x > kExpOverflow) return std::numeric_limits<Extended>::infinity();
  if (x < kExpUnderflow) return -1;
  return CorrectlyRounded(Function::Expm1, x);
}

Extended log(const Extended& x) {
  if (isnan(x) || x < 0) return std::numeric_limits<Extended>::quiet_NaN();
  if (x == 0) return -std::numeric_limits<Extended>::infinity();
  if (isinf(x)) return x;
  if (x == 1) return 0;
  return CorrectlyRounded(Function::Log, x);
}

Extended log1p(const Extended& x) {
  if (isnan(x) || x < -1) return std::numeric_limits<Extended>::quiet_NaN();
  if (x == -1) return -std::numeric_limits<Extended>::infinity();
  if (isinf(x) || x == 0) return x;  // −0 stays −0
  return CorrectlyRounded(Function::Log1p, x);
}

// The program's angles are a few turns at most; the 256-bit reduction by π/2
// stays exact enough for any argument below 2^60.
Extended sin(const Extended& x) {
  if (!isfinite(x)) return std::numeric_limits<Extended>::quiet_NaN();
  if (x == 0) return x;  // −0 stays −0
  return CorrectlyRounded(Function::Sin, x);
}

Extended cos(const Extended& x) {
  if (!isfinite(x)) return std::numeric_limits<Extended>::quiet_NaN();
  if (x == 0) return 1;
  return CorrectlyRounded(Function::Cos, x);
}

Extended acos(const Extended& x) {
  if (isnan(x) || x > 1 || x < -1) return std::numeric_limits<Extended>::quiet_NaN();
  if (x == 1) return 0;
  return CorrectlyRounded(Function::Acos, x);
}

}  // namespace zyrak
