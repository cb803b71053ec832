#include "calc/polynomial_sign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "polynomial_builder.h"

namespace zyrak {
namespace {

using test::FromRoots;
using test::Make;

// Every proof is checked against the evaluation at many doubles of its
// stretch: the ends, their neighbours and points spread between.
int CheckedSign(const PolynomialSign& sign, const Polynomial& p, double a, double b, std::mt19937_64& random,
                const std::string& what) {
  const int s = sign.SignOn(a, b);
  if (s == 0) return 0;
  std::vector<double> xs = {a, b, std::nextafter(a, b), std::nextafter(b, a), a + (b - a) / 2};
  std::uniform_real_distribution<double> within(a, b);
  for (int i = 0; i < 60; ++i) xs.push_back(within(random));
  for (double x : xs) {
    const double value = EvaluatePolynomial(p, x);
    EXPECT_TRUE(std::isfinite(value) && value != 0 && (value > 0) == (s > 0))
        << what << ": sign " << s << " on [" << a << ", " << b << "] but " << value << " at " << x;
  }
  return s;
}

TEST(PolynomialSign, WhatIsProvedHoldsForEveryEvaluatedValue) {
  std::mt19937_64 random(31);
  int proved = 0, tried = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const int degree = 3 + static_cast<int>(random() % 18);
    Polynomial p;
    std::vector<double> roots;
    switch (trial % 4) {
      case 0:  // close and multiple roots: values near them are rounding noise
        for (int k = 0; k < degree; ++k)
          roots.push_back(k > 0 && random() % 3 == 0 ? roots.back()
                                                     : std::uniform_real_distribution<double>(-3, 3)(random));
        p = FromRoots(roots, std::uniform_real_distribution<double>(-2, 2)(random));
        break;
      case 1:  // (x - 1)^n expanded: a cloud of noise around 1
        p = FromRoots(std::vector<double>(static_cast<size_t>(degree), 1.0), 1);
        break;
      case 2:  // random coefficients over many magnitudes, some 0
        p.degree = static_cast<uint8_t>(degree);
        for (int k = 0; k <= degree; ++k)
          p.coefficients[k] = random() % 5 == 0
                                  ? 0
                                  : std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random),
                                               static_cast<int>(random() % 80) - 40);
        break;
      default:  // huge coefficients whose sums overflow far out
        p = FromRoots({-2, 1, 4}, 1e300);
        p.degree = static_cast<uint8_t>(degree);
        break;
    }
    const PolynomialSign sign(p);
    for (int i = 0; i < 40; ++i) {
      const double centre = std::uniform_real_distribution<double>(-6, 6)(random) * (i % 4 == 3 ? 1e4 : 1);
      const double width = std::ldexp(1.0, static_cast<int>(random() % 24) - 16);
      ++tried;
      proved +=
          CheckedSign(sign, p, centre - width, centre + width, random, "trial " + std::to_string(trial)) != 0;
    }
  }
  // Far from the roots nearly everything is proved; near them nothing wrong.
  EXPECT_GT(proved, tried / 4);
}

TEST(PolynomialSign, TheRootBoundLiesBeyondEveryRoot) {
  struct Case {
    const char* name;
    Polynomial polynomial;
    double largestRoot;
  };
  const Case cases[] = {
      {"x^3 - x", Make({1, 0, -1, 0}), 1},
      {"a root the bound meets: x^5 (x - 7.3)", Make({1, -7.3, 0, 0, 0, 0}), 7.3},
      {"twenty roots in [-5, 5]",
       FromRoots({-4.9, -4.4, -3.9, -3.4, -2.9, -2.4, -1.9, -1.4, -0.9, -0.4,
                  0.1,  0.6,  1.1,  1.6,  2.1,  2.6,  3.1,  3.6,  4.1,  4.6},
                 0.25),
       4.9},
      {"a zero top coefficient", Make({0, 2, 0, -8}), 2},
      {"a constant", Make({0, 0, 0, 5}), 0},
  };
  for (const Case& c : cases) {
    const PolynomialSign sign(c.polynomial);
    const double bound = sign.RootBound();
    EXPECT_TRUE(std::isfinite(bound)) << c.name;
    EXPECT_GT(bound, c.largestRoot) << c.name;
    EXPECT_LT(bound, 4 * c.largestRoot + 1) << c.name;
    std::mt19937_64 random(1);
    EXPECT_NE(CheckedSign(sign, c.polynomial, bound, 5e4, random, c.name), 0) << c.name;
    EXPECT_NE(CheckedSign(sign, c.polynomial, -5e4, -bound, random, c.name), 0) << c.name;
  }
  // Nothing to prove for the zero polynomial, nor where powers overflow.
  EXPECT_EQ(PolynomialSign(Make({0, 0, 0, 0})).SignOn(1, 2), 0);
  EXPECT_EQ(PolynomialSign(Make({1, 0, 0, 0})).SignOn(1e200, 2e200), 0);
}

}  // namespace
}  // namespace zyrak
