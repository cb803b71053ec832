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

// 1 when m should become m + 1 because the bits below it (rest, out of a
// unit of 2 * half) are more than half, or exactly half and m is odd: to
// nearest, ties to even. Bitwise, not short-circuit: whether the rest is
// above half is a coin toss that a branch would get wrong half the time.
uint64_t RoundsUp(uint64_t m, uint64_t rest, uint64_t half) {
  return static_cast<uint64_t>(rest > half) | (static_cast<uint64_t>(rest == half) & m & 1);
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
  m += RoundsUp(m, low & ((uint64_t{1} << drop) - 1), uint64_t{1} << (drop - 1));
  if (m == 0) {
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
    const bool productLarger = (e > es) | ((e == es) & (m >= s));
    const uint64_t big = productLarger ? m : s, small = productLarger ? s : m;
    const int d = productLarger ? e - es : es - e;
    e = productLarger ? e : es;
    negative = productLarger ? productNegative : sumNegative;
    // Signs and exponent gaps vary from term to term, so the steps below
    // choose with masks rather than branches, which would be mispredicted.
    const int gap = d < 127 ? d : 127;  // from 66 on the small one is only a sticky bit anyway
    const uint64_t below64 = gap < 64 ? ~uint64_t{0} : 0, zeroGap = gap == 0 ? ~uint64_t{0} : 0;
    const uint64_t smallHigh = (small >> (gap & 63)) & below64;
    const uint64_t farLow = (small >> (gap & 63)) | ((small << ((128 - gap) & 63)) != 0 && gap > 64 ? 1 : 0);
    const uint64_t nearLow = ((small << 1) << (63 - (gap & 63))) & ~zeroGap;  // small << (64 - gap)
    const uint64_t smallLow = gap < 64 ? nearLow : farLow;
    const uint64_t subtract = productNegative != sumNegative ? ~uint64_t{0} : 0;
    // The sum: a carry into a 129th bit is shifted back out, kept as sticky.
    uint64_t sumLow = smallLow, sumHigh = big + smallHigh;
    const uint64_t carry = sumHigh < big ? ~uint64_t{0} : 0;
    sumLow = (((sumLow >> 1) | (sumHigh << 63) | (sumLow & 1)) & carry) | (sumLow & ~carry);
    sumHigh = (((sumHigh >> 1) | kTop) & carry) | (sumHigh & ~carry);
    // The difference.
    const uint64_t differenceLow = 0 - smallLow;
    const uint64_t differenceHigh = big - smallHigh - (smallLow != 0 ? 1 : 0);
    low = (differenceLow & subtract) | (sumLow & ~subtract);
    high = (differenceHigh & subtract) | (sumHigh & ~subtract);
    e += static_cast<int>(carry & ~subtract & 1);
    if (high == 0) {             // a difference whose exponents differ by at most 1: exact
      if (low == 0) return 0.0;  // x - x is +0 when rounding to nearest
      high = low;
      low = 0;
      e -= 64;
    }
    const int z = std::countl_zero(high);  // 0 but after a difference
    high = (high << z) | ((low >> 1) >> (63 - z));
    low <<= z;
    e -= z;
    m = high;
    m += RoundsUp(m, low, kTop);
    if (m == 0) {
      m = kTop;
      ++e;
    }
  }

  // To 53 bits, then the double's fields.
  uint64_t significand = m >> 11;
  e += 11;
  significand += RoundsUp(significand, m & 0x7FF, 0x400);
  if (significand == uint64_t{1} << 53) {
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
