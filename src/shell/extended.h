// The program's one extended-precision type. Formulas are worked out in it,
// and a result that a screen prints without keeping it is printed from it.
#pragma once

#include <cfloat>
#include <cmath>
#include <type_traits>
#include <utility>

// ZYRAK_SOFTWARE_EXTENDED (the CMake option of that name) asks for the
// software type even where long double is the x87 format, so that the
// software arithmetic can be tested natively.
#if LDBL_MANT_DIG == 64 && !defined(ZYRAK_SOFTWARE_EXTENDED)
#define ZYRAK_EXTENDED_IS_LONG_DOUBLE 1
#else
#define ZYRAK_EXTENDED_IS_LONG_DOUBLE 0
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <boost/type_traits/is_arithmetic.hpp>
#endif

namespace zyrak {

#if ZYRAK_EXTENDED_IS_LONG_DOUBLE
// x87 extended on x86-64: a 64-bit significand and a 15-bit exponent.
using Extended = long double;
#else
// Where long double is something else (WebAssembly's has 113 bits), the same
// format in software: a 64-bit significand, the same exponent range, and
// each operation rounded to nearest, so results match bit for bit. It has no
// literals of its own and converts from long double only explicitly:
// constants are written Extended{1.5L}.
using Extended = boost::multiprecision::cpp_bin_float_double_extended;

namespace wider {
// Rounded to the nearest whole number, halves to the even one, as the x87
// unit rounds by default (Boost's nearbyint rounds halves away from zero).
inline Extended nearbyint(const Extended& x) {
  if (!boost::multiprecision::isfinite(x)) return x;
  const Extended below = boost::multiprecision::floor(x);
  const Extended fraction = x - below;  // exact
  Extended result = below;
  if (fraction > Extended{0.5} ||
      (fraction == Extended{0.5} && boost::multiprecision::fmod(below, Extended{2}) != 0))
    result += 1;
  return result == 0 ? boost::multiprecision::copysign(result, x) : result;
}
}  // namespace wider
#endif

}  // namespace zyrak

#if !ZYRAK_EXTENDED_IS_LONG_DOUBLE
// u − v, where u is a built-in number or v a temporary: Boost works these out
// as −(v − u), which makes an exact zero difference −0 where IEEE 754 and
// the x87 unit give +0 (1.5 − 1.5, even 0 − 0). Found by argument-dependent
// lookup and preferred to Boost's general versions, these convert u first,
// as Boost does, and subtract in the written order. (Boost's test of a
// built-in number, unlike the standard one, counts the 128-bit integers
// Boost hands whole numbers on as.)
namespace boost::multiprecision {
namespace backends {
template <class U, std::enable_if_t<boost::is_arithmetic<U>::value, int> = 0>
void eval_subtract(zyrak::Extended::backend_type& result, const U& u,
                   const zyrak::Extended::backend_type& v) {
  zyrak::Extended::backend_type converted;
  converted = u;
  eval_subtract(result, converted, v);
}
}  // namespace backends

template <class U, std::enable_if_t<boost::is_arithmetic<U>::value, int> = 0>
zyrak::Extended operator-(const U& u, zyrak::Extended&& v) {
  const zyrak::Extended converted(u), subtrahend(std::move(v));
  return converted - subtrahend;
}
inline zyrak::Extended operator-(const zyrak::Extended& u, zyrak::Extended&& v) {
  const zyrak::Extended subtrahend(std::move(v));
  return u - subtrahend;
}
}  // namespace boost::multiprecision
#endif

namespace zyrak {

// The transcendental functions the formulas use, correctly rounded: each
// gives the Extended nearest the exact value, from one implementation in
// every build (extended_functions.cpp), so that every build prints the same
// digits. (The C library's long double versions are off by a unit in the last
// place now and then.) Arguments and results beyond the Extended range give
// what IEEE 754 gives: NaN, an infinity or a zero.
Extended acos(const Extended& x);
Extended cos(const Extended& x);
Extended exp(const Extended& x);
Extended expm1(const Extended& x);
Extended log(const Extended& x);
Extended log1p(const Extended& x);
Extended sin(const Extended& x);

// The Extended nearest pi (the literal carries more digits than an Extended
// holds, so the compiler rounds it once, correctly).
inline const Extended kPi = Extended{3.141592653589793238462643383279502884L};

// The exact maths functions, called unqualified so that they take a double
// and an Extended alike.
using std::abs;
using std::fabs;
using std::floor;
using std::fmod;
using std::frexp;
using std::ilogb;
using std::isfinite;
using std::isinf;
using std::isnan;
using std::isnormal;
using std::ldexp;
using std::nearbyint;
using std::nextafter;
using std::signbit;
using std::sqrt;
using std::trunc;
#if !ZYRAK_EXTENDED_IS_LONG_DOUBLE
using boost::multiprecision::abs;
using boost::multiprecision::fabs;
using boost::multiprecision::floor;
using boost::multiprecision::fmod;
using boost::multiprecision::frexp;
using boost::multiprecision::ilogb;
using boost::multiprecision::isfinite;
using boost::multiprecision::isinf;
using boost::multiprecision::isnan;
using boost::multiprecision::isnormal;
using boost::multiprecision::ldexp;
using boost::multiprecision::nextafter;
using boost::multiprecision::signbit;
using boost::multiprecision::sqrt;
using boost::multiprecision::trunc;
using wider::nearbyint;
#endif

}  // namespace zyrak
