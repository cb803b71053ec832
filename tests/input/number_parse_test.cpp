/*
 * Feeds tables of text to ParseReal, ParseInteger and ParseByte and compares what comes back with
 * the value or refusal each row names. Reals are compared by exact value and by sign, integers and
 * bytes through their optionals in one step. A second table of real texts covers the reason
 * ParseReal reports through its pointer argument. CommaToPoint is tried alone and then in front of
 * ParseReal, which refuses a comma by itself.
 */
#include "input/number_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace zyrak {
namespace {

using std::nullopt;

struct RealCase {
  std::string text;
  std::optional<double> expected;  // nullopt: refused
};

// Makes mantissas longer than a double can hold. In "0." + Zeros(200) + "1e300" the 1 stands at
// 10^-201, so the value is 10^(300-201) = 1e99.
std::string Zeros(int count) { return std::string(count, '0'); }

// The sign of a zero counts here, so -0.0 and 0 are different expectations. Hexadecimal exponents
// obey the same limit as decimal ones: $1386 is 4998 and accepted, $1387 is 4999 and refused.
const RealCase kRealCases[] = {
    {"12.5", 12.5},
    {"12,5", nullopt},  // only after CommaToPoint
    {"0.1", 0.1},
    {"123456789.123456789", 123456789.123456789},
    {"3.14159265358979323846", 3.14159265358979323846},
    {"+7", 7},
    {" 7", 7},
    {"   -7.25", -7.25},
    {"7 ", nullopt},
    {"\t7", nullopt},
    {"7\t", nullopt},
    // Digits around the point; the point alone is zero.
    {".5", 0.5},
    {"5.", 5},
    {".", 0},
    {"+.", 0},
    {"-.", -0.0},
    {"-0", -0.0},
    {"-0.000", -0.0},
    {"007.50", 7.5},
    // Exponents, decimal and hexadecimal.
    {"1e3", 1000},
    {"1E3", 1000},
    {"1e+3", 1000},
    {"2.5e-3", 0.0025},
    {".5e1", 5},
    {"5.e1", 50},
    {".e3", 0},
    {"1e0000000000000000000000002", 100},
    {"1e$A", 1e10},
    {"1e$10", 1e16},
    {"1E-$a", 1e-10},
    {"1e+$a", 1e10},
    {"1e", nullopt},
    {"e3", nullopt},
    {"1e+", nullopt},
    {"1e-", nullopt},
    {"1e$", nullopt},
    {"1e$G", nullopt},
    {"1e1.5", nullopt},
    {"1e 3", nullopt},
    {"1 e3", nullopt},
    {"1e3 ", nullopt},
    // Exponents must stay below 4999 in magnitude, whatever the value.
    {"0e4998", 0},
    {"0e4999", nullopt},
    {"0e-4999", nullopt},
    {"0e$1386", 0},
    {"0e$1387", nullopt},
    {"1e-4998", 0},
    {"1e-4999", nullopt},
    {"1e99999999999999999999", nullopt},
    // Long mantissas move the decimal exponent.
    {"0." + Zeros(200) + "1e300", 1e99},
    {"1" + Zeros(200) + "e-300", 1e-100},
    {"0." + Zeros(240) + "1e4998", nullopt},  // 1e4757: beyond the range
    {"1." + std::string(253, '3'), 1.3333333333333333333},
    // The range of an 8-byte real; below it the value becomes zero.
    {"1.7976931348623157e308", 1.7976931348623157e308},
    {"-1.7976931348623157e308", -1.7976931348623157e308},
    {"1.8e308", nullopt},
    {"1e400", nullopt},
    {"-1e400", nullopt},
    {"4.9e-324", 4.9e-324},
    {"1e-400", 0},
    {"-1e-400", -0.0},
    // Stray text of every kind.
    {"", nullopt},
    {" ", nullopt},
    {"+", nullopt},
    {"-", nullopt},
    {"1.2.3", nullopt},
    {"--1", nullopt},
    {"+-1", nullopt},
    {"12a", nullopt},
    {"$10", nullopt},
    {"inf", nullopt},
    {"nan", nullopt},
    {"0x1p3", nullopt},
    {"1_000", nullopt},
    {"\x1b", nullopt},
};

TEST(NumberParse, Real) {
  for (const RealCase& c : kRealCases) {
    const std::optional<double> value = ParseReal(c.text);
    // Must stop the test on a mismatch, because the lines below dereference both optionals.
    ASSERT_EQ(value.has_value(), c.expected.has_value()) << '"' << c.text << '"';
    if (!value) continue;
    EXPECT_EQ(*value, *c.expected) << '"' << c.text << '"';
    // == takes -0.0 and 0 as equal, so the sign needs a check of its own; without it "-1e-400"
    // could come back as plain 0 unnoticed.
    EXPECT_EQ(std::signbit(*value), std::signbit(*c.expected)) << '"' << c.text << '"';
  }
}

// Pins which reason wins when several could apply. "1e5000x" is not a number although its exponent
// is also too large, so the form of the whole text counts before the size of the exponent.
// "-2E$200" is -2e512: its exponent is allowed, but the value is beyond a double.
TEST(NumberParse, RealSaysWhyItRefuses) {
  const struct {
    std::string_view text;
    RealRefusal why;
  } cases[] = {
      {"x1", RealRefusal::kNotANumber},
      {"1.2.3", RealRefusal::kNotANumber},
      {"1e", RealRefusal::kNotANumber},
      {"1e5000x", RealRefusal::kNotANumber},
      {"-Infinity", RealRefusal::kNotFinite},
      {" +inf", RealRefusal::kNotFinite},
      {"NaN", RealRefusal::kNotFinite},
      {"infinit", RealRefusal::kNotANumber},
      {"1e5000", RealRefusal::kExponentTooLarge},
      {"1E-$1387", RealRefusal::kExponentTooLarge},
      {"1e-4999", RealRefusal::kExponentTooLarge},
      {"1e400", RealRefusal::kTooLarge},
      {"-2E$200", RealRefusal::kTooLarge},
  };
  for (const auto& c : cases) {
    // Set anew for each row, so that a reason left by the row before can't satisfy this one.
    RealRefusal why = RealRefusal::kNotANumber;
    EXPECT_EQ(ParseReal(c.text, &why), nullopt) << c.text;
    EXPECT_EQ(why, c.why) << c.text;
  }
  // A null pointer for the reason is allowed.
  EXPECT_EQ(ParseReal("1e-4998", nullptr), 0.0);  // below the double range: zero
}

// Every comma is replaced, not just the first. "1,2,3" therefore becomes "1.2.3", and refusing it
// is left to ParseReal, which finds the second point.
TEST(NumberParse, CommaToPointMakesTheRealField) {
  EXPECT_EQ(CommaToPoint("12,5"), "12.5");
  EXPECT_EQ(CommaToPoint("1,2,3"), "1.2.3");
  EXPECT_EQ(CommaToPoint(""), "");
  EXPECT_EQ(ParseReal(CommaToPoint("12,5")), 12.5);
  EXPECT_EQ(ParseReal(CommaToPoint("1,2,3")), nullopt);
}

struct IntegerCase {
  std::string text;
  std::optional<int32_t> expected;
};

// Decimal text must fit a signed 32-bit integer, while $ text is a 32-bit pattern of one to eight
// digits, so $FFFFFFFF is -1. Negating $80000000 wraps round to INT32_MIN again.
const IntegerCase kIntegerCases[] = {
    {"7", 7},
    {" 7", 7},
    {"+7", 7},
    {"-7", -7},
    {"-0", 0},
    {"0000000000000042", 42},
    {"2147483647", 2147483647},
    {"-2147483648", INT32_MIN},
    {"2147483648", nullopt},
    {"-2147483649", nullopt},
    {"99999999999999999999999", nullopt},
    {"$FF", 255},
    {"$ff", 255},
    {"$7FFFFFFF", INT32_MAX},
    {"$80000000", INT32_MIN},
    {"$FFFFFFFF", -1},
    {"$00000001", 1},
    {"-$1", -1},
    {"-$80000000", INT32_MIN},  // negated in 32 bits
    {"$123456789", nullopt},
    {"$000000001", nullopt},  // nine digits, even with leading zeros
    {"$", nullopt},
    {"$G", nullopt},
    {"$-1", nullopt},
    {"12,5", nullopt},
    {"12.5", nullopt},
    {"12.", nullopt},
    {"1e3", nullopt},
    {"0x10", nullopt},
    {"7 ", nullopt},
    {"\t7", nullopt},
    {"", nullopt},
    {" ", nullopt},
    {"+", nullopt},
    {"-", nullopt},
    {"--1", nullopt},
};

TEST(NumberParse, Integer) {
  for (const IntegerCase& c : kIntegerCases)
    EXPECT_EQ(ParseInteger(c.text), c.expected) << '"' << c.text << '"';
}

struct ByteCase {
  std::string text;
  std::optional<uint8_t> expected;
};

// A value outside 0 to 255 is refused, not cut to its low byte: $100 is 256 and would otherwise
// become 0, and $FFFFFFFF would become 255.
const ByteCase kByteCases[] = {
    {"0", 0},         {"255", 255},     {" 7", 7},       {"-0", 0},         {"$FF", 255},
    {"$0", 0},        {"256", nullopt}, {"-1", nullopt}, {"$100", nullopt}, {"$FFFFFFFF", nullopt},
    {"1.0", nullopt}, {"", nullopt},
};

TEST(NumberParse, Byte) {
  for (const ByteCase& c : kByteCases) EXPECT_EQ(ParseByte(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
}  // namespace zyrak
