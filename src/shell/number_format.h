// The three number notations every screen prints with.
#pragma once

#include <cstdint>
#include <string>

namespace zyrak {

// integer w: decimal digits, "-" when negative, right-aligned in `width`
// (0 = no field).
std::string FormatInteger(int64_t value, int width = 0);

// fixed w:d: rounded half away from zero at the d-th decimal (on the exact
// binary value), "-" whenever the value is negative, at least one integer
// digit, a point and d decimals when d > 0; right-aligned in `width`, a longer
// text printed whole. At most 18 significant digits, later ones print as 0.
// Magnitudes of 1E36 and more print in scientific form.
std::string FormatFixed(double value, int width, int decimals);

// scientific: " " or "-", a digit, ".", 17 digits, "E", sign, 4-digit exponent.
std::string FormatScientific(double value);

}  // namespace zyrak
