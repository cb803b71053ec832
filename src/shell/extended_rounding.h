// Rounding a wider binary float to Extended once, for the transcendental
// functions (extended_functions.cpp) and their tests.
#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cstdint>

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

}  // namespace zyrak::rounding
