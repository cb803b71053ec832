#include "shell/extended_sum.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "shell/extended.h"

namespace zyrak {
namespace {

constexpr uint64_t kFraction = (uint64_t{1} << 52) - 1;
constexpr uint64_t kHidden = uint64_t{1} << 52;
constexpr uint64_t kTop = uint64_t{1} << 63;

// The way for everything the integers below leave out: zeros, infinities,
// NaNs, subnormal operands and results outside the normal doubles.
double ByExtended(double sum, double a, double b) {
  return static_cast<double>(sum + static_cast<Extended>(a) * b);
}

// The 106-bit product of two 53-bit significands as two 64-bit words, from
// 32-bit halves (WebAssembly has 64-bit integers only; a 128-bit product or
// shift would be a library call).
void Multiply(uint64_t a, uint64_t b, uint64_t& high, uint64_t& low) {
  const uint64_t aLow = a & 0xFFFFFFFF, aHigh = a >> 32, bLow = b & 0xFFFFFFFF, bHigh = b >> 32;
  const uint64_t ll = aLow * bLow, hl = aHigh * bLow, lh = aLow * bHigh, hh = aHigh * bHigh;
  const uint64_t middle = (ll >> 32) + (hl & 0xFFFFFFFF) + (lh & 0xFFFFFFFF);
  high = hh + (hl >> 32) + (lh >> 32) + (middle >> 32);
  low = (middle << 32) | (ll & 0xFFFFFFFF);
}

// m + 1 when the bits below it (rest, out of a unit of 2 * half) are more
// than half, or exactly half and m is odd: to nearest, ties to even.
bool RoundsUp(uint64_t m, uint64_t rest, uint64_t half) {
  return rest > half || (rest == half && (m & 1) != 0);
}

}  // namespace

double ExtendedProductSum(double sum, double a, double b) {
  uint64_t bitsA = 0, bitsB = 0, bitsSum = 0;
  std::memcpy(&bitsA, &a, sizeof a);
  std::memcpy(&bitsB, &b, sizeof b);
  std::memcpy(&bitsSum, &sum, sizeof sum);
  const int fieldA = static_cast<int>((bitsA >> 52) & 0x7FF),
            fieldB = static_cast<int>((bitsB >> 52) & 0x7FF);
  const int fieldSum = static_cast<int>((bitsSum >> 52) & 0x7FF);
  const bool sumIsZero = (bitsSum << 1) == 0;
  if (fieldA == 0 || fieldA == 0x7FF || fieldB == 0 || fieldB == 0x7FF || fieldSum == 0x7FF ||
      (fieldSum == 0 && !sumIsZero))
    return ByExtended(sum, a, b);

  // The product, exactly, then rounded to 64 bits: value = m * 2^e with the
  // top bit of m set.
  uint64_t high = 0, low = 0;
  Multiply((bitsA & kFraction) | kHidden, (bitsB & kFraction) | kHidden, high, low);  // in [2^104, 2^106)
  const int drop = 41 + static_cast<int>(high >> 41);
  uint64_t m = (high << (64 - drop)) | (low >> drop);
  int e = (fieldA - 1075) + (fieldB - 1075) + drop;
  const bool productNegative = ((bitsA ^ bitsB) >> 63) != 0;
  bool negative = productNegative;
  if (RoundsUp(m, low & ((uint64_t{1} << drop) - 1), uint64_t{1} << (drop - 1)) && ++m == 0) {
    m = kTop;
    ++e;
  }

  if (!sumIsZero) {
    // The sum with a 64-bit significand too; the larger of the two (by
    // exponent, then by significand) at the top of two words, the other
    // shifted under it, what falls off the end kept as one sticky bit.
    const uint64_t s = ((bitsSum & kFraction) | kHidden) << 11;
    const int es = fieldSum - 1075 - 11;
    const bool sumNegative = (bitsSum >> 63) != 0;
    const bool productLarger = e > es || (e == es && m >= s);
    const uint64_t big = productLarger ? m : s, small = productLarger ? s : m;
    const int d = productLarger ? e - es : es - e;
    e = productLarger ? e : es;
    negative = productLarger ? productNegative : sumNegative;
    uint64_t smallHigh = 0, smallLow = 0;
    if (d == 0) {
      smallHigh = small;
    } else if (d < 64) {
      smallHigh = small >> d;
      smallLow = small << (64 - d);
    } else if (d == 64) {
      smallLow = small;
    } else if (d < 128) {
      smallLow = (small >> (d - 64)) | ((small << (128 - d)) != 0 ? 1 : 0);
    } else {
      smallLow = 1;
    }
    if (productNegative == sumNegative) {
      low = smallLow;
      high = big + smallHigh;
      if (high < big) {  // carried into a 129th bit
        low = (low >> 1) | (high << 63) | (low & 1);
        high = (high >> 1) | kTop;
        ++e;
      }
    } else {
      low = 0 - smallLow;
      high = big - smallHigh - (smallLow != 0 ? 1 : 0);
      if (high == 0 && low == 0) return 0.0;  // x - x is +0 when rounding to nearest
      if (high == 0) {                        // only when the exponents differ by at most 1, and then exact
        high = low;
        low = 0;
        e -= 64;
      }
      if (const int z = std::countl_zero(high); z > 0) {
        high = (high << z) | (low >> (64 - z));
        low <<= z;
        e -= z;
      }
    }
    m = high;
    if (RoundsUp(m, low, kTop) && ++m == 0) {
      m = kTop;
      ++e;
    }
  }

  // To 53 bits, then the double's fields.
  uint64_t significand = m >> 11;
  e += 11;
  if (RoundsUp(significand, m & 0x7FF, 0x400) && ++significand == uint64_t{1} << 53) {
    significand = kHidden;
    ++e;
  }
  const int field = e + 1075;
  if (field < 1 || field > 2046) return ByExtended(sum, a, b);
  const uint64_t bits =
      (negative ? kTop : 0) | (static_cast<uint64_t>(field) << 52) | (significand & kFraction);
  double result = 0;
  std::memcpy(&result, &bits, sizeof result);
  return result;
}

}  // namespace zyrak
