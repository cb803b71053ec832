// The three number notations every screen prints with.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "shell/extended.h"

namespace zyrak {

// integer w: decimal digits, "-" when negative, right-aligned in `width`
// (0 = no field).
std::string FormatInteger(int64_t value, int width = 0);

// fixed w:d: rounded half away from zero at the d-th decimal (on the exact
// binary value), "-" whenever the value is negative, at least one integer
// digit, a point and d decimals when d > 0; right-aligned in `width`, a longer
// text printed whole. At most 18 significant digits, later ones print as 0.
// Magnitudes of 1E36 and more print in scientific form.
// The Extended forms print an extended value the same way, from its own
// exact binary value; a double gives the same text through either.
std::string FormatFixed(double value, int width, int decimals);
std::string FormatFixed(Extended value, int width, int decimals);

// scientific: " " or "-", a digit, ".", 17 digits, "E", sign, 4-digit exponent.
std::string FormatScientific(double value);
std::string FormatScientific(Extended value);

// The shortest text that reads back to the same double ("-0", "5e-324",
// "1e+308"): what files keep numbers in.
std::string ShortestText(double value);

// Whole numbers print as the double they convert to (without this, an int
// would fit both overloads equally well).
template <std::integral Integer>
std::string FormatFixed(Integer value, int width, int decimals) {
  return FormatFixed(static_cast<double>(value), width, decimals);
}
template <std::integral Integer>
std::string FormatScientific(Integer value) {
  return FormatScientific(static_cast<double>(value));
}

}  // namespace zyrak
