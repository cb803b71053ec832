#include "calc/integral.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "polynomial_builder.h"
#include "shell/number_format.h"

namespace zyrak {
namespace {

using test::Make;

TEST(IntegralDerivative, TermListsAndTheDefiniteIntegral) {
  struct Case {
    const char* name;
    Polynomial polynomial;
    double start, end;
    std::string derivative, integral, definite;
  };
  const Case cases[] = {
      {"x^2 - 4x + 3", Make({1, -4, 3}), 1, 3, "2.000x-4.000", "0.333x^3-2.000x^2+3.000x", "-1.3333"},
      {"3x^2", Make({3, 0, 0}), 0, 2, "6.000x", "1.000x^3", "8.0000"},
      {"x^2 from a negative start (odd power)", Make({1, 0, 0}), -1, 2, "2.000x", "0.333x^3", "3.0000"},
      {"x^3 from a negative start (even power)", Make({1, 0, 0, 0}), -2, 1, "3.000x^2", "0.250x^4",
       "-3.7500"},
      {"a zero top coefficient: '+' first", Make({0, 1, 0, 0}), 0, 3, "+2.000x", "+0.333x^3", "9.0000"},
      {"2x^3 - 4x + 3", Make({2, 0, -4, 3}), -1, 1, "6.000x^2-4.000", "0.500x^4-2.000x^2+3.000x", "6.0000"},
      {"all zero", Make({0, 0, 0}), -5, 5, "", "", "0.0000"},
      {"overflow prints, does not crash", Make({1e308, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 1e30, 1e31, "Infx^9",
       " 9.09090909090909124E+0306x^11", "NaN"},
  };
  for (const Case& c : cases) {
    const Polynomial& p = c.polynomial;
    const auto d = DerivativeCoefficients(p);
    const auto g = IntegralCoefficients(p);
    EXPECT_EQ(TermList(d.data(), p.degree - 1, 0), c.derivative) << c.name;
    EXPECT_EQ(TermList(g.data(), p.degree + 1, 1), c.integral) << c.name;
    EXPECT_EQ(FormatFixed(DefiniteIntegral(p, c.start, c.end), 1, 4), c.definite) << c.name;
  }
}

TEST(GraphSamples, ScaleFromTheLargestMagnitudeAndHalvesToEven) {
  // 460 - x/2 on [0, 248]: h = 2, the samples 460, 459, ..., 337 exactly;
  // M = 460 makes the scale exactly 0.5, so 459 and 457 land on halves.
  const auto s = GraphSamples(Make({0, -0.5, 460}), 0, 248);
  EXPECT_EQ(s[0].offset, 230);
  EXPECT_EQ(s[1].offset, 230);  // 229.5
  EXPECT_EQ(s[2].offset, 229);
  EXPECT_EQ(s[3].offset, 228);    // 228.5
  EXPECT_EQ(s[123].offset, 168);  // 168.5: end itself (x = 248) is not sampled

  // Values below 1 in magnitude keep the scale at 230: 0.5 gives 115.
  EXPECT_EQ(GraphSamples(Make({0, 0, 0.5}), -1, 1)[60].offset, 115);
  // The smallest value counts by its magnitude: x^2 - 4x + 3 on [1, 3] reaches -1 at x = 2.
  const auto dip = GraphSamples(Make({1, -4, 3}), 1, 3);
  EXPECT_EQ(dip[0].offset, 0);
  EXPECT_EQ(dip[62].offset, -230);

  // Beyond the double range: no number, no point; nothing else breaks.
  const auto huge = GraphSamples(Make({1e300, -1e300, 0}), 1e200, 1e201);
  for (const GraphSample& sample : huge) EXPECT_FALSE(sample.valid);
}

}  // namespace
}  // namespace zyrak
