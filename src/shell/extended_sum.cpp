#include "shell/extended_sum.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "shell/extended.h"

namespace zyrak {
namespace {

// A 128-bit unsigned integer as two 64-bit words. WebAssembly has 64-bit
// integers only: a 128-bit shift or product would be a library call, and
// these run inline.
struct Wide {
  uint64_t high = 0, low = 0;
  friend bool operator==(Wide, Wide) = default;
};

bool Less(Wide a, Wide b) { return a.high != b.high ? a.high < b.high : a.low < b.low; }

Wide Plus(Wide a, Wide b) {
  const uint64_t low = a.low + b.low;
  return {a.high + b.high + (low < a.low ? 1 : 0), low};
}

Wide Minus(Wide a, Wide b) {  // a >= b
  return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
}

// x · 2^s and x / 2^s for 0 <= s < 128, bits beyond either end dropped.
Wide ShiftLeft(Wide x, int s) {
  if (s == 0) return x;
  if (s >= 64) return {x.low << (s - 64), 0};
  return {(x.high << s) | (x.low >> (64 - s)), x.low << s};
}

Wide ShiftRight(Wide x, int s) {
  if (s == 0) return x;
  if (s >= 64) return {0, x.high >> (s - 64)};
  return {x.high >> s, (x.low >> s) | (x.high << (64 - s))};
}

// x mod 2^s for 0 < s < 128.
Wide LowBits(Wide x, int s) {
  if (s >= 64) return {s == 64 ? 0 : x.high & ((uint64_t{1} << (s - 64)) - 1), x.low};
  return {0, x.low & ((uint64_t{1} << s) - 1)};
}

// A finite value as sign, significand and exponent: magnitude m · 2^e.
struct Parts {
  bool negative = false;
  Wide m;
  int e = 0;
};

Parts Unpack(double x) {
  uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  Parts p;
  p.negative = (bits >> 63) != 0;
  const int field = static_cast<int>((bits >> 52) & 0x7FF);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  p.m.low = field == 0 ? fraction : fraction | (uint64_t{1} << 52);
  p.e = (field == 0 ? 1 : field) - 1075;
  return p;
}

// The 106-bit product of two 53-bit significands from 32-bit halves.
Wide Multiply(uint64_t a, uint64_t b) {
  const uint64_t aLow = a & 0xFFFFFFFF, aHigh = a >> 32, bLow = b & 0xFFFFFFFF, bHigh = b >> 32;
  const uint64_t low = aLow * bLow, middle1 = aHigh * bLow, middle2 = aLow * bHigh, high = aHigh * bHigh;
  const uint64_t middle = (low >> 32) + (middle1 & 0xFFFFFFFF) + (middle2 & 0xFFFFFFFF);
  const uint64_t top = high + (middle1 >> 32) + (middle2 >> 32) + (middle >> 32);
  return {top, (middle << 32) | (low & 0xFFFFFFFF)};
}

int BitLength(Wide m) { return m.high != 0 ? 128 - std::countl_zero(m.high) : 64 - std::countl_zero(m.low); }

// Rounds m (not 0) to `digits` significant bits, to nearest with ties to
// even; the exponent grows by the bits dropped.
void Round(Parts& p, int digits) {
  const int length = BitLength(p.m);
  if (length <= digits) return;
  const int shift = length - digits;
  const Wide rest = LowBits(p.m, shift);
  const Wide half = ShiftLeft(Wide{0, 1}, shift - 1);
  p.m = ShiftRight(p.m, shift);
  p.e += shift;
  if (Less(half, rest) || (rest == half && (p.m.low & 1) != 0)) {
    p.m = Plus(p.m, Wide{0, 1});
    if (BitLength(p.m) > digits) {  // carried to 2^digits
      p.m = ShiftRight(p.m, 1);
      ++p.e;
    }
  }
}

// m · 2^(e - bottom) in 128 bits (bottom <= e + 64), the bits shifted out
// kept as one sticky bit.
Wide Aligned(const Parts& p, int bottom) {
  const int shift = p.e - bottom;
  if (shift >= 0) return ShiftLeft(p.m, shift);
  const bool nonZero = (p.m.high | p.m.low) != 0;
  if (-shift >= 128) return Wide{0, nonZero ? 1u : 0u};
  Wide kept = ShiftRight(p.m, -shift);
  if (LowBits(p.m, -shift) != Wide{}) kept.low |= 1;
  return kept;
}

}  // namespace

double ExtendedProductSum(double sum, double a, double b) {
  // Zeros, infinities, NaNs and results outside the normal doubles take the
  // Extended way.
  if (!std::isfinite(sum) || !std::isfinite(a) || !std::isfinite(b) || a == 0 || b == 0)
    return static_cast<double>(sum + static_cast<Extended>(a) * b);
  const Parts pa = Unpack(a), pb = Unpack(b);
  Parts product{pa.negative != pb.negative, Multiply(pa.m.low, pb.m.low), pa.e + pb.e};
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
      total.m = Plus(x, y);
    } else if (!Less(x, y)) {
      total.m = Minus(x, y);
    } else {
      total.m = Minus(y, x);
      total.negative = ps.negative;
    }
    if (total.m == Wide{}) return 0.0;  // x - x is +0 when rounding to nearest
    Round(total, 64);
  }
  Round(total, 53);
  // A normal double: 2^-1022 <= m · 2^e < 2^1024.
  const int exponent = total.e + BitLength(total.m) - 1;
  if (exponent < -1022 || exponent > 1023) return static_cast<double>(sum + static_cast<Extended>(a) * b);
  const double magnitude = std::ldexp(static_cast<double>(total.m.low), total.e);
  return total.negative ? -magnitude : magnitude;
}

}  // namespace zyrak
