#include "shell/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zyrak {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct FixedCase {
  double value;
  int width, decimals;
  const char* expected;
};

// Expected texts come from the exact binary value of each double.
constexpr FixedCase kFixedCases[] = {
    // Exact halves round away from zero.
    {0.5, 1, 0, "1"},
    {1.5, 1, 0, "2"},
    {2.5, 1, 0, "3"},
    {-2.5, 1, 0, "-3"},
    {9.5, 1, 0, "10"},
    {0.125, 1, 2, "0.13"},
    {0.125, 1, 1, "0.1"},
    {-0.125, 1, 2, "-0.13"},
    {0.375, 1, 2, "0.38"},
    {0.375, 1, 1, "0.4"},
    {0.25, 1, 1, "0.3"},
    // Just below a half in binary, so they round down.
    {2.675, 1, 2, "2.67"},
    {1.005, 1, 2, "1.00"},
    {0.995, 1, 2, "0.99"},
    {0.15, 1, 1, "0.1"},
    {0.35, 1, 1, "0.3"},
    // Just above a half in binary.
    {0.05, 1, 1, "0.1"},
    {0.000005, 1, 5, "0.00001"},
    {123.456, 8, 2, "  123.46"},
    // Carry into a new integer digit.
    {999.9996, 1, 3, "1000.000"},
    // Sign, zero and the integer digit.
    {-0.000001, 10, 5, "  -0.00000"},
    {-0.0, 10, 5, "  -0.00000"},
    {0.0, 10, 5, "   0.00000"},
    {-5e-324, 1, 2, "-0.00"},
    {0.5, 1, 2, "0.50"},
    {0.4, 1, 0, "0"},
    {-1.5, 8, 2, "   -1.50"},
    {3.14159, 10, 7, " 3.1415900"},
    {42, 0, 0, "42"},
    // Field width: right-aligned, a longer text printed whole.
    {1e6, 8, 2, "1000000.00"},
    {1, 40, 0, "                                       1"},
    {7, -3, 1, "7.0"},
    {1.5, 1, 30, "1.500000000000000000000000000000"},
    // At most 18 significant digits, rounded once at the 18th, then zeros.
    {123456789012345678901234.0, 1, 2, "123456789012345686000000.00"},
    {1e35, 1, 2, "99999999999999996900000000000000000.00"},
    {0.1, 1, 20, "0.10000000000000000600"},
    {1.0 / 3, 1, 20, "0.33333333333333331500"},
    {-1.0 / 3, 1, 18, "-0.333333333333333315"},
    // From 1E36 on the scientific form.
    {9.99e35, 1, 0, "998999999999999954000000000000000000"},
    {1e36, 1, 2, " 1.00000000000000004E+0036"},
    {-1e36, 1, 2, "-1.00000000000000004E+0036"},
    // Non-finite values.
    {kInf, 10, 5, "       Inf"},
    {-kInf, 10, 5, "      -Inf"},
    {kNaN, 5, 2, "  NaN"},
    {kInf, 0, 0, "Inf"},
};

TEST(NumberFormat, Fixed) {
  for (const FixedCase& c : kFixedCases)
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.expected)
        << "value " << c.value << " at " << c.width << ":" << c.decimals;
}

// A double made extended prints exactly as the double does.
TEST(NumberFormat, ExtendedDoublesPrintAsDoubles) {
  for (const FixedCase& c : kFixedCases)
    EXPECT_EQ(FormatFixed(static_cast<Extended>(c.value), c.width, c.decimals), c.expected)
        << "value " << c.value << " at " << c.width << ":" << c.decimals;
}

// Values no double holds, from their own exact binary value.
TEST(NumberFormat, Extended) {
  struct Case {
    Extended value;
    int width, decimals;  // width -1: scientific
    const char* expected;
  };
  const Case kCases[] = {
      // 1.7320508075688772|935E9: a double would read ...8772|2015.
      {Extended{1.7320508075688772935e9L}, 10, 7, "1732050807.5688773"},
      {-Extended{1.0L} / 3, 1, 20, "-0.33333333333333333300"},
      {Extended{0.125L}, 1, 2, "0.13"},  // an exact half, settled on the full expansion
      {-Extended{1e310L}, 10, 7, "-1.00000000000000000E+0310"},
      {Extended{1e4000L}, -1, 0,
       " 1.00000000000000000E+4000"},  // 9.99...|9965E3999: the carry raises the exponent
      {Extended{3.6451995318824746025e-4951L}, -1, 0, " 3.64519953188247460E-4951"},
      {-std::numeric_limits<Extended>::infinity(), 5, 2, " -Inf"},
  };
  for (const Case& c : kCases) {
    const std::string text =
        c.width < 0 ? FormatScientific(c.value) : FormatFixed(c.value, c.width, c.decimals);
    EXPECT_EQ(text, c.expected) << "value " << c.value;
  }
}

struct ScientificCase {
  double value;
  const char* expected;
};

constexpr ScientificCase kScientificCases[] = {
    {0.0, " 0.00000000000000000E+0000"},
    {-0.0, "-0.00000000000000000E+0000"},
    {1, " 1.00000000000000000E+0000"},
    {15, " 1.50000000000000000E+0001"},
    {-0.0625, "-6.25000000000000000E-0002"},
    // Doubles that are not the decimal they were written as show it.
    {0.1, " 1.00000000000000006E-0001"},
    {-2.5e-5, "-2.50000000000000012E-0005"},
    {1.5e40, " 1.50000000000000011E+0040"},
    // Half away from zero at the 18th digit: 2^140 = 1.39379657490816394|63...E42.
    {1393796574908163946345982392040522594123776.0, " 1.39379657490816395E+0042"},
    // The double nearest 1E153 is 9.99999999999999999|7334...E152: the carry raises the exponent.
    {1e153, " 1.00000000000000000E+0153"},
    {1.7976931348623157e308, " 1.79769313486231571E+0308"},
    {5e-324, " 4.94065645841246544E-0324"},
    {kInf, "Inf"},
    {-kInf, "-Inf"},
    {kNaN, "NaN"},
};

TEST(NumberFormat, Scientific) {
  for (const ScientificCase& c : kScientificCases)
    EXPECT_EQ(FormatScientific(c.value), c.expected) << "value " << c.value;
}

TEST(NumberFormat, Integer) {
  EXPECT_EQ(FormatInteger(0), "0");
  EXPECT_EQ(FormatInteger(-5, 3), " -5");
  EXPECT_EQ(FormatInteger(7, 2), " 7");
  EXPECT_EQ(FormatInteger(12345, 2), "12345");
  EXPECT_EQ(FormatInteger(INT64_MIN), "-9223372036854775808");
}

}  // namespace
}  // namespace zyrak
