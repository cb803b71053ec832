// The program's one extended-precision type. Formulas are worked out in it,
// and a result that a screen prints without keeping it is printed from it.
#pragma once

#include <cfloat>
#include <cmath>

#if LDBL_MANT_DIG == 64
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
using std::ilogb;
using std::isfinite;
using std::isnan;
using std::isnormal;
using std::ldexp;
using std::log;
using std::nearbyint;
using std::pow;
using std::signbit;
using std::sin;
using std::sqrt;
using std::trunc;
#if !ZYRAK_EXTENDED_IS_LONG_DOUBLE
using boost::multiprecision::abs;
using boost::multiprecision::acos;
using boost::multiprecision::cos;
using boost::multiprecision::exp;
using boost::multiprecision::fabs;
using boost::multiprecision::floor;
using boost::multiprecision::fmod;
using boost::multiprecision::ilogb;
using boost::multiprecision::isfinite;
using boost::multiprecision::isnan;
using boost::multiprecision::isnormal;
using boost::multiprecision::ldexp;
using boost::multiprecision::log;
using boost::multiprecision::nearbyint;
using boost::multiprecision::pow;
using boost::multiprecision::signbit;
using boost::multiprecision::sin;
using boost::multiprecision::sqrt;
using boost::multiprecision::trunc;
#endif

}  // namespace zyrak
