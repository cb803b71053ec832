// Extended as IEEE 754 has it, in every build (x87 natively, the software
// float in the web page and natively with ZYRAK_SOFTWARE_EXTENDED): the sign
// of an exact zero, and the transcendental functions rounded to the nearest
// Extended (the values from MPFR, which rounds correctly to 64 bits).
#include "shell/extended.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "shell/extended_rounding.h"

namespace zyrak {
namespace {

// x exactly: sign, the 64-bit significand and the power of two.
std::string Bits(const Extended& x) {
  int exponent = 0;
  const Extended fraction = frexp(fabs(x), &exponent);
  const auto significand = static_cast<unsigned long long>(ldexp(fraction, 64));
  std::string text(signbit(x) ? "-" : "+");
  text += std::to_string(significand);
  text += 'p';
  text += std::to_string(exponent - 64);
  return text;
}

const Extended kZero = 0, kOneAndAHalf = Extended{1.5L};

TEST(Extended, SignOfAZero) {
  const double zero = 0, negativeZero = -0.0, oneAndAHalf = 1.5;
  struct Case {
    const char* what;
    Extended value;
    bool negative;
  };
  const Case cases[] = {
      // An exact zero sum or difference is +0 ...
      {"0 - 0", kZero - kZero, false},
      {"x - x", kOneAndAHalf - kOneAndAHalf, false},
      {"double x - x", oneAndAHalf - kOneAndAHalf, false},
      {"double 0 - 0", zero - kZero, false},
      {"double 0 - -0", zero - (-kZero), false},
      {"int 2 - 2", 2 - Extended{2.0L}, false},
      // ... with a temporary on the right too, as in v − k · n.
      {"double x - (x · 1)", oneAndAHalf - kOneAndAHalf * 1, false},
      {"x - (x · 1)", kOneAndAHalf - kOneAndAHalf * 1, false},
      {"double 0 - (0 · 1)", zero - kZero * 1, false},
      {"(x · 1) - (x · 1)", kOneAndAHalf * 1 - kOneAndAHalf * 1, false},
      {"double -0 - (0 · 1)", negativeZero - kZero * 1, true},
      {"-0 - -0", (-kZero) - (-kZero), false},
      {"x + -x", kOneAndAHalf + Extended{-1.5L}, false},
      {"double -x + x", -oneAndAHalf + kOneAndAHalf, false},
      {"x + double -x", kOneAndAHalf + (-oneAndAHalf), false},
      {"-0 + double 0", (-kZero) + zero, false},
      {"0 + -0", kZero + (-kZero), false},
      // ... and -0 only where both are -0 or the -0 has a +0 taken from it.
      {"-0 + -0", (-kZero) + (-kZero), true},
      {"double -0 + -0", negativeZero + (-kZero), true},
      {"double -0 - 0", negativeZero - kZero, true},
      {"-0 - double 0", (-kZero) - zero, true},
      {"-0 - 0", (-kZero) - kZero, true},
      // Products, quotients and the exact functions keep the signs' rule.
      {"-3 · double 0", Extended{-3.0L} * zero, true},
      {"double 0 · -3", zero * Extended{-3.0L}, true},
      {"-0 · -2", (-kZero) * -2, false},
      {"-0 / 5", (-kZero) / 5, true},
      {"double 0 / -5", zero / Extended{-5.0L}, true},
      {"-(0)", -kZero, true},
      {"sqrt(-0)", sqrt(-kZero), true},
      {"nearbyint(-0.25)", nearbyint(Extended{-0.25L}), true},
      {"nearbyint(-0.5)", nearbyint(Extended{-0.5L}), true},
      {"trunc(-0.5)", trunc(Extended{-0.5L}), true},
      {"from double -0", static_cast<Extended>(negativeZero), true},
      {"to double and back", static_cast<Extended>(static_cast<double>(-kZero)), true},
      // The functions' zeros.
      {"sin(-0)", sin(-kZero), true},
      {"expm1(-0)", expm1(-kZero), true},
      {"log1p(-0)", log1p(-kZero), true},
      {"log(1)", log(Extended{1.0L}), false},
      {"acos(1)", acos(Extended{1.0L}), false},
      {"exp(-20000)", exp(Extended{-20000.0L}), false},
  };
  for (const Case& c : cases) EXPECT_EQ(Bits(c.value), c.negative ? "-0p-64" : "+0p-64") << c.what;
}

TEST(Extended, TranscendentalFunctionsRoundToTheNearest) {
  using Function = Extended (*)(const Extended&);
  struct Case {
    const char* name;
    Function function;
    long double argument, nearest;
  };
  const Case cases[] = {
      {"exp", exp, 0x8p-3L, 0xa.df85458a2bb4a9bp-2L},
      {"exp", exp, -0x8p-3L, 0xb.c5ab1b16779be35p-5L},  // the C library's is off
      {"exp", exp, 0x8p-4L, 0xd.3094c70f034de4cp-3L},
      {"exp", exp, 0xa.fp+6L, 0xe.ca2efa7c7647118p+1006L},
      {"exp", exp, -0xa.fp+6L, 0x8.a79587dc983f856p-1013L},
      {"exp", exp, 0xb.17p+10L, 0x9.7ae01b5ed4a38fcp+16380L},
      {"exp", exp, 0xd.be6fecebdedd5bfp-37L, 0x8.000000036f9bfb4p-3L},
      {"exp", exp, -0xb.16cp+10L, 0x9.2cf78ab801959c5p-16385L},
      {"exp", exp, 0xa.22a7b6e38305d47p+2L, 0xb.3a5024aa51c3439p+55L},
      {"expm1", expm1, 0xd.be6fecebdedd5bfp-37L, 0xd.be6feceed2717d8p-37L},
      {"expm1", expm1, -0x8p-4L, -0xc.974d039069f6018p-5L},
      {"expm1", expm1, 0xa.b70fe17c79ac6cap-1000L, 0xa.b70fe17c79ac6cap-1000L},
      {"expm1", expm1, 0xfp+1L, 0x9.b823857613764f4p+40L},
      {"expm1", expm1, -0xb.877aa3236a4b449p-60L, -0xb.877aa3236a4b407p-60L},
      {"log", log, 0x8p-2L, 0xb.17217f7d1cf79acp-4L},
      {"log", log, 0xap+0L, 0x9.35d8dddaaa8ac17p-2L},
      {"log", log, 0x8.000000000000001p-3L, 0xf.fffffffffffffffp-67L},
      {"log", log, 0xa.b70fe17c79ac6cap-1000L, -0xa.cb1a23fc3fda9abp+6L},
      {"log", log, 0xc.ccccccccccccccdp-7L, -0x9.35d8dddaaa8ac17p-2L},
      {"log", log, 0xf.12064fdf3b645a2p+13L, 0xb.b940e56c5421dffp+0L},
      {"log1p", log1p, 0xb.877aa3236a4b449p-60L, 0xb.877aa3236a4b407p-60L},
      {"log1p", log1p, -0x8p-4L, -0xb.17217f7d1cf79acp-4L},
      {"log1p", log1p, 0xc.ccccccccccccccdp-8L, 0xc.7d831f7963f4b63p-8L},
      {"log1p", log1p, 0xa.b70fe17c79ac6cap-1000L, 0xa.b70fe17c79ac6cap-1000L},
      {"log1p", log1p, 0x9.502f9p+30L, 0xb.834f15518c27318p+1L},
      {"sin", sin, 0x8p-3L, 0xd.76aa47848677021p-4L},
      {"sin", sin, 0x8.efa351294e9c8aep-9L, 0x8.ef8595c4ee8f2bp-9L},
      {"sin", sin, 0xc.90fdaa22168c235p-2L, -0xe.ce675d1fc8f8cbbp-68L},
      {"sin", sin, -0xap-2L, -0x9.935786e7e558405p-4L},
      {"sin", sin, 0xd.be6fecebdedd5bfp-37L, 0xd.be6fecebdedd5bfp-37L},
      {"cos", cos, 0x8p-3L, 0x8.a51407da8345c92p-4L},
      {"cos", cos, 0xc.90fdaa22168c235p-3L, -0xe.ce675d1fc8f8cbbp-69L},
      {"cos", cos, 0xb.2b8c2573a243adap-7L, 0xf.f069da0c0ad0f12p-4L},
      {"cos", cos, -0xcp-2L, -0xf.d7025f42f2e9308p-4L},
      {"acos", acos, 0x8p-4L, 0x8.60a91c16b9b2c23p-3L},
      {"acos", acos, -0xf.fffef39085f4a12p-4L, 0xc.8f8aefdc104811bp-2L},
      {"acos", acos, 0xd.be6fecebdedd5bfp-37L, 0xc.90fdaa1ea6f0281p-3L},
      {"acos", acos, -0x8p-3L, 0xc.90fdaa22168c235p-2L},
      {"acos", acos, 0xb.504f333f9de62c2p-4L, 0xc.90fdaa22168c4b2p-4L},
      {"exp", exp, 0xd.d85e8p-1L, 0xf.dbce339d328d957p+6L},        // the C library's is off
      {"exp", exp, 0xb.7e01ap+0L, 0xb.f4efe65ae154931p+13L},       // the C library's is off
      {"expm1", expm1, 0xc.65fa7p-4L, 0x9.5cea3d6c345a631p-3L},    // the C library's is off
      {"expm1", expm1, 0xc.3bc3cp-6L, 0xd.7b1914f6f2e7978p-6L},    // the C library's is off
      {"log", log, 0xc.a727p+1L, 0xc.ec94e1b25b3e72cp-2L},         // the C library's is off
      {"log", log, 0xb.f94b5p+3L, 0x9.1fd3d19f44dc8d8p-1L},        // the C library's is off
      {"log1p", log1p, -0xc.94c6ep-5L, -0xf.fbd6f7adeb09d3fp-5L},  // the C library's is off
      {"log1p", log1p, -0x8.459ffp-5L, -0x9.920df7221eaa434p-5L},  // the C library's is off
      {"sin", sin, 0xb.ff503p-2L, 0x9.12fcee0abbd5b0dp-6L},        // the C library's is off
      {"sin", sin, -0xd.155e3p-4L, -0xb.ac62a5089463de8p-4L},      // the C library's is off
      {"cos", cos, -0xb.2e6f2p-4L, 0xc.3fdc9cb8faa9729p-4L},       // the C library's is off
      {"cos", cos, 0xd.66df1p-3L, -0xd.57decc5fb1097aep-7L},       // the C library's is off
      {"acos", acos, 0xc.d3d13p-4L, 0xa.40101d4eb61827cp-4L},      // the C library's is off
      {"acos", acos, 0xb.0b04ap-4L, 0xc.f1d8f5bb953f582p-4L},      // the C library's is off
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Bits(c.function(Extended(c.argument))), Bits(Extended(c.nearest)))
        << c.name << "(" << std::hexfloat << c.argument << ")";
  }
}

// The one rounding behind the functions: a value closer to halfway between two
// Extended values than its error bound is refused (and worked out again
// wider); otherwise the nearest is taken, across a power of two too.
TEST(Extended, RoundingOnceFromWider) {
  using Wide = rounding::Wide<512>;
  const Wide one = 1, halfUnit = ldexp(Wide(1), -64), tiny = ldexp(Wide(1), -200);
  struct Case {
    const char* what;
    Wide value;
    int errorBits;
    bool decided;
    Extended nearest;
  };
  const Extended oneUp = 1 + ldexp(Extended{1.0L}, -63);
  const Case cases[] = {
      {"just above halfway, rough", one + halfUnit + tiny, 150, false, 0},
      {"just above halfway, fine", one + halfUnit + tiny, 400, true, oneUp},
      {"just below halfway, fine", one + halfUnit - tiny, 400, true, Extended{1.0L}},
      {"below 2, rounded up to it", 2 - ldexp(Wide(1), -66), 150, true, Extended{2.0L}},
      {"negative", -(3 + ldexp(Wide(1), -70)), 150, true, Extended{-3.0L}},
      {"beyond the largest Extended", ldexp(Wide(1), 16384), 150, true,
       std::numeric_limits<Extended>::infinity()},
  };
  for (const Case& c : cases) {
    Extended rounded = 0;
    EXPECT_EQ(rounding::RoundOnce(c.value, c.errorBits, rounded), c.decided) << c.what;
    if (c.decided) {
      EXPECT_EQ(Bits(rounded), Bits(c.nearest)) << c.what;
    }
  }
}

TEST(Extended, TranscendentalFunctionsBeyondTheirRanges) {
  const Extended infinity = std::numeric_limits<Extended>::infinity();
  EXPECT_EQ(exp(Extended{11357.5L}), infinity);
  EXPECT_EQ(exp(-infinity), 0);
  EXPECT_EQ(expm1(Extended{-20000.0L}), -1);
  EXPECT_EQ(log(kZero), -infinity);
  EXPECT_EQ(log1p(Extended{-1.0L}), -infinity);
  EXPECT_EQ(log(infinity), infinity);
  EXPECT_TRUE(isnan(log(Extended{-1.0L})));
  EXPECT_TRUE(isnan(log1p(Extended{-1.5L})));
  EXPECT_TRUE(isnan(acos(Extended{1.5L})));
  EXPECT_TRUE(isnan(sin(infinity)));
  EXPECT_TRUE(isnan(cos(-infinity)));
}

}  // namespace
}  // namespace zyrak
