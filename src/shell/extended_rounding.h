// Rounding a wider binary float to Extended once, for the transcendental
// functions (extended_functions.cpp) and their tests.
#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cstdint>
#include <limits>

#include "shell/extended.h"

namespace zyrak::rounding {

namespace mp = boost::multiprecision;

template <unsigned Bits>
using Wide =
    mp::number<mp::backends::cpp_bin_float<Bits, mp::backends::digit_base_2, void, std::int32_t>, mp::et_off>;

constexpr int kSignificandBits = 64;
constexpr int kMinNormalExponent = -16382;  // the smallest normal Extended is 2^-16382

// x exactly, in the wider type.
template <class W>
W Widened(const Extended& x) {
  int exponent = 0;
  const Extended fraction = frexp(fabs(x), &exponent);  // in [0.5, 1)
  const auto significand = static_cast<unsigned long long>(ldexp(fraction, kSignificandBits));
  const W magnitude = ldexp(W(significand), exponent - kSignificandBits);
  return signbit(x) ? W(-magnitude) : magnitude;
}

// y (finite, not 0) rounded to the nearest Extended, subnormals included,
// unless y's error, at most 2^-errorBits of |y|, could change that rounding.
template <class W>
bool RoundOnce(const W& y, int errorBits, Extended& rounded) {
  int exponent = 0;
  const W fraction = frexp(abs(y), &exponent);  // |y| = fraction · 2^exponent
  // The bits Extended has at this magnitude: 64, fewer below 2^-16382.
  int bits = kSignificandBits;
  if (exponent - 1 < kMinNormalExponent) bits -= kMinNormalExponent - (exponent - 1);
  const W units = ldexp(fraction, bits);  // |y| in units of the last place kept
  const W whole = trunc(units);
  const W rest = units - whole;  // exact
  if (abs(rest - W(0.5)) <= ldexp(W(1), bits - errorBits)) return false;
  const auto below = static_cast<unsigned long long>(whole);
  const Extended magnitude =
      ldexp(static_cast<Extended>(below) + (rest > W(0.5) ? 1 : 0), exponent - bits);  // exact, or ±∞
  rounded = y < 0 ? Extended(-magnitude) : magnitude;
  return true;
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

// The functions worked out in a wider type, by name.
enum class Function { Exp, Expm1, Log, Log1p, Sin, Cos, Acos };

template <class W>
W Evaluate(Function f, const W& x) {
  switch (f) {
    case Function::Exp:
      return exp(x);
    case Function::Expm1:
      return WideExpm1(x);
    case Function::Log:
      return log(x);
    case Function::Log1p:
      return WideLog1p(x);
    case Function::Sin:
      return sin(x);
    case Function::Cos:
      return cos(x);
    case Function::Acos:
      return acos(x);
  }
  return x;
}

// f(x) for the rare x whose value in 256 bits lies so close to halfway
// between two Extended values that an error of 2^-150 relative could decide
// the rounding: worked out again in 512 bits, with a bound of 2^-400
// (extended_hard_cases.cpp, apart, as it is seldom run: the page builds it
// for size).
Extended HardCase(Function f, const Extended& x);

}  // namespace zyrak::rounding
