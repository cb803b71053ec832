// The program's one extended-precision type. Formulas are worked out in it,
// and a result that a screen prints without keeping it is printed from it.
#pragma once

namespace zyrak {

// x87 extended on x86-64: a 64-bit significand and a 15-bit exponent.
using Extended = long double;

}  // namespace zyrak
