#include "shell/extended_sum.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "shell/extended.h"

namespace zyrak {
namespace {

using Wide = unsigned __int128;

// A finite value as sign, significand and exponent: magnitude m · 2^e.
struct Parts {
  bool negative = false;
  Wide m = 0;
  int e = 0;
};

Parts Unpack(double x) {
  uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  Parts p;
  p.negative = (bits >> 63) != 0;
  const int field = static_cast<int>((bits >> 52) & 0x7FF);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  p.m = field == 0 ? fraction : fraction | (uint64_t{1} << 52);
  p.e = (field == 0 ? 1 : field) - 1075;
  return p;
}

// The 106-bit product of two 53-bit significands from 32-bit halves (a
// whole 128-bit multiplication is a library call in WebAssembly).
Wide Multiply(Wide x, Wide y) {
  const auto a = static_cast<uint64_t>(x), b = static_cast<uint64_t>(y);
  const uint64_t aLow = a & 0xFFFFFFFF, aHigh = a >> 32, bLow = b & 0xFFFFFFFF, bHigh = b >> 32;
  const uint64_t low = aLow * bLow, middle1 = aHigh * bLow, middle2 = aLow * bHigh, high = aHigh * bHigh;
  const uint64_t middle = (low >> 32) + (middle1 & 0xFFFFFFFF) + (middle2 & 0xFFFFFFFF);
  const uint64_t top = high + (middle1 >> 32) + (middle2 >> 32) + (middle >> 32);
  return (Wide{top} << 64) | ((middle << 32) | (low & 0xFFFFFFFF));
}

int BitLength(Wide m) {
  const auto high = static_cast<uint64_t>(m >> 64);
  return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<uint64_t>(m));
}

// Rounds m (not 0) to `digits` significant bits, to nearest with ties to
// even; the exponent grows by the bits dropped.
void Round(Parts& p, int digits) {
  const int length = BitLength(p.m);
  if (length <= digits) return;
  const int shift = length - digits;
  const Wide rest = p.m & ((Wide{1} << shift) - 1);
  const Wide half = Wide{1} << (shift - 1);
  p.m >>= shift;
  p.e += shift;
  if (rest > half || (rest == half && (p.m & 1) != 0)) {
    ++p.m;
    if (p.m >> digits) {  // carried to 2^digits
      p.m >>= 1;
      ++p.e;
    }
  }
}

// m · 2^(e - bottom) in 128 bits (bottom <= e + 64), the bits shifted out
// kept as one sticky bit.
Wide Aligned(const Parts& p, int bottom) {
  const int shift = p.e - bottom;
  if (shift >= 0) return p.m << shift;
  if (-shift >= 128) return p.m != 0 ? 1 : 0;
  const Wide kept = p.m >> -shift;
  return kept | ((kept << -shift) != p.m ? 1 : 0);
}

}  // namespace

double ExtendedProductSum(double sum, double a, double b) {
  // Zeros, infinities, NaNs and results outside the normal doubles take the
  // Extended way.
  if (!std::isfinite(sum) || !std::isfinite(a) || !std::isfinite(b) || a == 0 || b == 0)
    return static_cast<double>(sum + static_cast<Extended>(a) * b);
  const Parts pa = Unpack(a), pb = Unpack(b);
  Parts product{pa.negative != pb.negative, Multiply(pa.m, pb.m), pa.e + pb.e};
  Round(product, 64);
  Parts total = product;
  if (sum != 0) {
    const Parts ps = Unpack(sum);
    // Both in a window of 127 bits under the top of the larger.
    const int top = std::max(product.e + BitLength(product.m), ps.e + BitLength(ps.m));
    const int bottom = top - 127;
    const Wide x = Aligned(product, bottom), y = Aligned(ps, bottom);
    total.e = bottom;
    if (product.negative == ps.negative) {
      total.m = x + y;
    } else if (x >= y) {
      total.m = x - y;
    } else {
      total.m = y - x;
      total.negative = ps.negative;
    }
    if (total.m == 0) return 0.0;  // x - x is +0 when rounding to nearest
    Round(total, 64);
  }
  Round(total, 53);
  // A normal double: 2^-1022 <= m · 2^e < 2^1024.
  const int exponent = total.e + BitLength(total.m) - 1;
  if (exponent < -1022 || exponent > 1023) return static_cast<double>(sum + static_cast<Extended>(a) * b);
  const double magnitude = std::ldexp(static_cast<double>(static_cast<uint64_t>(total.m)), total.e);
  return total.negative ? -magnitude : magnitude;
}

}  // namespace zyrak
