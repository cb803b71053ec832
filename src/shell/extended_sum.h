// One step of a sum of products as the program works it out in Extended,
// without an Extended: where Extended is done in software (WebAssembly),
// this is the determinant's inner loop, and integers do it far faster.
#pragma once

namespace zyrak {

// static_cast<double>(sum + static_cast<Extended>(a) * b): the product and
// the sum each rounded to a 64-bit significand, to nearest (ties to even),
// then the result to a double, bit for bit.
double ExtendedProductSum(double sum, double a, double b);

}  // namespace zyrak
