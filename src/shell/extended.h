// The program's one extended-precision type. Formulas are worked out in it,
// and a result that a screen prints without keeping it is printed from it.
#pragma once

#include <cfloat>
#include <cmath>

// ZYRAK_SOFT_EXTENDED (the soft-extended build) takes the software type
// where long double would do, so that its tables run natively too.
#if LDBL_MANT_DIG == 64 && !defined(ZYRAK_SOFT_EXTENDED)
#define ZYRAK_EXTENDED_IS_LONG_DOUBLE 1
#else
#define ZYRAK_EXTENDED_IS_LONG_DOUBLE 0
#include <boost/multiprecision/cpp_bin_float.hpp>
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

// The x87 unit works its transcendental functions out to within a fraction
// of a unit in the last place, nearly always to the nearest Extended; Boost
// gets within a few units. Worked out in quadruple precision and rounded
// once, they come out as the nearest Extended too.
namespace wider {
using Quad = boost::multiprecision::cpp_bin_float_quad;
inline Extended acos(const Extended& x) { return Extended(boost::multiprecision::acos(Quad(x))); }
inline Extended cos(const Extended& x) { return Extended(boost::multiprecision::cos(Quad(x))); }
inline Extended exp(const Extended& x) { return Extended(boost::multiprecision::exp(Quad(x))); }
inline Extended log(const Extended& x) { return Extended(boost::multiprecision::log(Quad(x))); }
inline Extended sin(const Extended& x) { return Extended(boost::multiprecision::sin(Quad(x))); }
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

// The maths functions, called unqualified so that they take a double and an
// Extended alike.
using std::abs;
using std::acos;
using std::cos;
using std::exp;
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
using std::log;
using std::nearbyint;
using std::nextafter;
using std::signbit;
using std::sin;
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
using wider::acos;
using wider::cos;
using wider::exp;
using wider::log;
using wider::nearbyint;
using wider::sin;
#endif

}  // namespace zyrak
