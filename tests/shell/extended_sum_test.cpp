#include "shell/extended_sum.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "shell/extended.h"

namespace zyrak {
namespace {

double Reference(double sum, double a, double b) {
  return static_cast<double>(sum + static_cast<Extended>(a) * b);
}

// Equal bit for bit (NaNs: both NaN).
::testing::AssertionResult SameBits(double sum, double a, double b) {
  const double want = Reference(sum, a, b), have = ExtendedProductSum(sum, a, b);
  if (std::bit_cast<uint64_t>(want) == std::bit_cast<uint64_t>(have) ||
      (std::isnan(want) && std::isnan(have)))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << std::hexfloat << sum << " + " << a << " * " << b << ": want " << want << ", have " << have;
}

TEST(ExtendedProductSum, EdgeCasesAsExtended) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  const double cases[][3] = {
      {0, 1, 1},
      {-0.0, 1, 0},
      {-0.0, -1, 0},
      {0, -1, 0},
      {1, 1, -1},  // exact cancellation: +0
      {-1, -1, -1},
      {1, 0x1p-60, 1},                      // a tie at the double, broken by the extended sum
      {1, 0x1p-53, 1},                      // exactly half a unit of the double: to even
      {1, 0x1.8p-53, 1},                    // more than half
      {1, 0x1.0000000000001p-53, 0x1p-11},  // the product rounded first
      {0x1p1023, 0x1p1023, 4},              // overflow to infinity
      {0, DBL_MIN, 0.5},                    // a subnormal result
      {0, DBL_TRUE_MIN, DBL_TRUE_MIN},      // far below the doubles
      {DBL_MIN, -DBL_MIN, 1 - 0x1p-52},     // cancellation to a subnormal
      {1e300, 1e300, -1e-300},              // a sum far from the product
      {1e-300, 1e300, 1e300},
      {inf, 1, 1},
      {1, inf, 0},
      {nan, 1, 1},
      {1, nan, 1},
      {0x1.fffffffffffffp1023, 0x1p1023, 0x1p-53},  // rounds up past the largest double
  };
  for (const auto& c : cases) EXPECT_TRUE(SameBits(c[0], c[1], c[2]));
}

// Random doubles of every size, and sums that cancel most of the product,
// as in a determinant's expansion.
TEST(ExtendedProductSum, RandomOperandsAsExtended) {
  std::mt19937_64 random(20);
  auto anyFinite = [&] {
    for (;;) {
      const double x = std::bit_cast<double>(random());
      if (std::isfinite(x)) return x;
    }
  };
  std::uniform_real_distribution<double> entry(1, 9999);
  std::uniform_int_distribution<int> scale(-40, 40);
  int failures = 0;
  for (int i = 0; i < 300000 && failures < 10; ++i) {
    const double a = anyFinite(), b = anyFinite(), sum = anyFinite();
    failures += !SameBits(sum, a, b);
    const double x = std::ldexp(entry(random), scale(random)), y = std::ldexp(entry(random), scale(random));
    const double nearly =
        -static_cast<double>(static_cast<Extended>(x) * y) * (1 + (random() % 64) * 0x1p-52);
    failures += !SameBits(nearly, x, y);
    failures += !SameBits(std::ldexp(entry(random), scale(random)), x, y);
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace zyrak
