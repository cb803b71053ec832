// Random inputs through the area, plane-geometry and probability maths,
// printed in fixed 10:7 (10:4 for the line's equation), against a second
// computation written differently: every operation is done on exact
// rationals and rounded explicitly to 64 significant bits (extended) or 53
// (a stored double), and the printed text is made from the exact rational.
// It catches a result stored as a double on the way, a constant that is not
// the extended value nearest the exact one, a changed order of operations and
// a digit printed wrongly.
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "calc/area_volume.h"
#include "calc/plane_geometry.h"
#include "calc/probability.h"
#include "shell/number_format.h"

namespace zyrak {
namespace {

using Integer = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;

Rational PowerOfTwo(int e) {
  const Integer p = Integer(1) << std::abs(e);
  return e >= 0 ? Rational(p) : Rational(Integer(1), p);
}

Rational Exact(Extended x) {
  int e = 0;
  const Extended m = frexp(fabs(x), &e);  // |x| = m · 2^e, 0.5 <= m < 1
  const Rational magnitude = Rational(static_cast<uint64_t>(ldexp(m, 64))) * PowerOfTwo(e - 64);
  return x < 0 ? -magnitude : magnitude;
}

// q rounded to `bits` significant bits, halves to even; no value here comes
// near the ends of the ranges.
Rational Round(const Rational& q, int bits) {
  if (q == 0) return 0;
  const Rational a = abs(q);
  int e = static_cast<int>(msb(numerator(a))) - static_cast<int>(msb(denominator(a)));
  if (PowerOfTwo(e) > a) --e;  // now 2^e <= a < 2^(e + 1)
  const Rational scaled = a / PowerOfTwo(e - bits + 1);
  Integer whole = numerator(scaled) / denominator(scaled);
  const Rational rest = scaled - Rational(whole);
  if (rest > Rational(1, 2) || (rest == Rational(1, 2) && (whole & 1) != 0)) ++whole;
  const Rational rounded = Rational(whole) * PowerOfTwo(e - bits + 1);
  return q < 0 ? -rounded : rounded;
}

Rational X(const Rational& q) { return Round(q, 64); }  // an extended operation
Rational D(const Rational& q) { return Round(q, 53); }  // a value stored as a double

// √q rounded to 64 bits: the integer square root of q · 4^k, with a half
// unit added when it is not exact so that no false tie is seen.
Rational XSqrt(const Rational& q) {
  constexpr int k = 200;
  const Integer scaled = (numerator(q) << (2 * k)) / denominator(q);
  const Integer root = sqrt(scaled);
  const bool exact = root * root == scaled && (numerator(q) << (2 * k)) % denominator(q) == 0;
  return X((Rational(root) + (exact ? Rational(0) : Rational(1, 2))) / PowerOfTwo(k));
}

// fixed w:d from the exact value: rounded half away from zero at the d-th
// decimal or the 18th significant digit, whichever comes first.
std::string Fixed(const Rational& q, int width, int decimals) {
  const Rational a = abs(q);
  int exponent = 0;  // 10^exponent <= a < 10^(exponent + 1)
  if (a != 0) {
    Integer ten = 1;
    while (Rational(ten) <= a) ten *= 10, ++exponent;
    Rational power = Rational(ten);
    while (power > a) power /= 10, --exponent;
  }
  const int lowest = std::max(-decimals, exponent - 17);
  Integer unit = 1;
  for (int k = 0; k < std::abs(lowest); ++k) unit *= 10;
  const Rational units = lowest >= 0 ? a / Rational(unit) : a * Rational(unit);
  Integer n = numerator(units) / denominator(units);
  if (units - Rational(n) >= Rational(1, 2)) ++n;
  std::string digits = n.str() + std::string(lowest + decimals, '0');
  if (static_cast<int>(digits.size()) <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  std::string text = (q < 0 ? "-" : "") + digits.substr(0, digits.size() - decimals);
  if (decimals > 0) text += "." + digits.substr(digits.size() - decimals);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string Shown(Extended value) { return FormatFixed(value, 10, 7); }
std::string Shown(const Rational& value) { return Fixed(value, 10, 7); }

// Doubles of many magnitudes, both signs, some whole, none zero (the
// rationals have no -0).
class Inputs {
 public:
  double Next() {
    const double mantissa = std::uniform_real_distribution<double>(0.1, 10)(random_);
    const int exponent = std::uniform_int_distribution<int>(-4, 9)(random_);  // cubes stay below 1E36
    double x = mantissa * std::pow(10.0, exponent);
    if (random_() % 4 == 0 && x >= 1) x = std::round(x);
    return random_() % 2 == 0 ? x : -x;
  }
  std::mt19937_64& random() { return random_; }

 private:
  std::mt19937_64 random_{19};
};

constexpr int kCases = 300;

// The cases of a reference test; ZYRAK_REFERENCE_CASES asks for more (or
// fewer) when run by hand.
int CaseCount(int usual = kCases) {
  const char* asked = std::getenv("ZYRAK_REFERENCE_CASES");
  return asked != nullptr ? std::atoi(asked) : usual;
}

// π from its first 40 digits, exact as a rational.
Rational ExactPi() {
  return Rational(Integer("31415926535897932384626433832795028841971"),
                  Integer("10000000000000000000000000000000000000000"));
}

TEST(ExtendedReference, AreasAndVolumes) {
  const Rational pi = X(ExactPi()), twoPi = X(2 * ExactPi()), fourPi = X(4 * ExactPi());
  const Rational fourThirdsPi = X(4 * ExactPi() / 3), thirdPi = X(ExactPi() / 3);
  Inputs inputs;
  for (int k = 0; k < kCases; ++k) {
    const double r = inputs.Next(), h = inputs.Next(), s = inputs.Next();
    const Rational R = Exact(r), H = Exact(h), S = Exact(s);
    SCOPED_TRACE(testing::Message() << std::hexfloat << r << " " << h << " " << s);
    EXPECT_EQ(Shown(ParallelogramArea(h, r)), Shown(X(H * R)));
    EXPECT_EQ(Shown(CircleArea(r)), Shown(X(X(R * R) * pi)));
    EXPECT_EQ(Shown(CircleCircumference(r)), Shown(X(X(2 * R) * pi)));
    EXPECT_EQ(Shown(CylinderCurvedSurface(r, h)), Shown(X(X(twoPi * R) * H)));
    EXPECT_EQ(Shown(CylinderVolume(r, h)), Shown(X(X(X(R * R) * pi) * H)));
    EXPECT_EQ(Shown(TrapeziumArea(h, r, s)), Shown(X(X(H / 2) * X(R + S))));
    EXPECT_EQ(Shown(SphereSurface(r)), Shown(X(X(fourPi * R) * R)));
    EXPECT_EQ(Shown(SphereVolume(r)), Shown(X(X(X(fourThirdsPi * R) * R) * R)));
    EXPECT_EQ(Shown(ConeCurvedSurface(r, s)), Shown(X(X(pi * R) * S)));
    EXPECT_EQ(Shown(ConeVolume(r, h)), Shown(X(X(X(thirdPi * R) * R) * H)));
    EXPECT_EQ(Shown(EllipseArea(r, s)), Shown(X(X(pi * R) * S)));
  }
}

TEST(ExtendedReference, PointsAndLines) {
  Inputs inputs;
  for (int k = 0; k < kCases; ++k) {
    const double a = inputs.Next(), b = inputs.Next(), x = inputs.Next(), y = inputs.Next();
    const double a2 = inputs.Next(), b2 = inputs.Next();
    const Rational A = Exact(a), B = Exact(b), Xr = Exact(x), Y = Exact(y), A2 = Exact(a2), B2 = Exact(b2);
    SCOPED_TRACE(testing::Message() << std::hexfloat << a << " " << b << " " << x << " " << y << " " << a2
                                    << " " << b2);
    // Numerator and denominator are stored as doubles.
    const Rational numerator = D(abs(X(X(X(A * Xr) + B) - Y))), denominator = D(XSqrt(X(X(A * A) + 1)));
    EXPECT_EQ(Shown(DistancePointLine(a, b, {x, y})), Shown(X(numerator / denominator)));

    const Rational dx = X(A - Xr), dy = X(B - Y);
    EXPECT_EQ(Shown(DistancePointPoint({a, b}, {x, y})), Shown(XSqrt(X(X(dx * dx) + X(dy * dy)))));
    const auto line = LineThrough({a, b}, {x, y});
    ASSERT_TRUE(line);
    const Rational slope = X(dy / dx);
    EXPECT_EQ(FormatFixed(line->slope, 10, 4), Fixed(slope, 10, 4));
    EXPECT_EQ(FormatFixed(line->intercept, 10, 4), Fixed(X(X(slope * -Xr) + Y), 10, 4));

    // a·X + b·Y = x and a2·X + b2·Y = y; the determinant is stored as a double.
    const auto point = LinesIntersection({a, b, x}, {a2, b2, y});
    const Rational d = D(X(X(A * B2) - X(A2 * B)));
    ASSERT_TRUE(point);
    EXPECT_EQ(Shown(point->x), Shown(X(X(X(Xr * B2) - X(Y * B)) / d)));
    EXPECT_EQ(Shown(point->y), Shown(X(X(X(A * Y) - X(A2 * Xr)) / d)));
  }
}

// The variance as Σ p · (x − μ)² in extended precision, step by step, and
// against the true variance of the outcomes: within 2^-56 of it (and the
// mean's rounding), where mean of squares minus squared mean lost every
// digit to cancellation when the values lay close together.
TEST(ExtendedReference, MeanVarianceAndDispersion) {
  Inputs inputs;
  // Percentages in 64ths that add up to exactly 100 %.
  std::uniform_int_distribution<int> outcomes(2, 5);
  const int cases = CaseCount();
  for (int k = 0; k < cases; ++k) {
    const int n = outcomes(inputs.random());
    std::vector<double> values(n), percents(n);
    int left = 6400;
    // Every third case: values close together around a large mean.
    const bool close = k % 3 == 0;
    const double centre = inputs.Next();
    for (int i = 0; i < n; ++i) {
      const int share = i == n - 1 ? left : std::uniform_int_distribution<int>(0, left)(inputs.random());
      left -= share;
      percents[i] = share / 64.0;
      values[i] = close ? centre + std::uniform_int_distribution<int>(-9, 9)(inputs.random()) * 1e-4 * centre
                        : inputs.Next();
    }
    ProbabilitySums sums;
    Rational mean = 0, meanOfSquares = 0, extendedMean = 0, trueMean = 0;
    testing::Message trace;
    for (int i = 0; i < n; ++i) {
      sums.Add(values[i], percents[i]);
      const Rational v = Exact(values[i]), share = X(Exact(percents[i]) / 100);
      mean = D(X(X(share * v) + mean));
      meanOfSquares = D(X(X(X(v * v) * share) + meanOfSquares));
      extendedMean = X(extendedMean + X(share * v));
      trueMean += Exact(percents[i]) / 100 * v;
      trace << std::hexfloat << values[i] << "@" << percents[i] << " ";
    }
    SCOPED_TRACE(trace);
    ASSERT_FALSE(sums.UnderHundred() || sums.OverHundred());
    Rational variance = 0, trueVariance = 0;
    for (int i = 0; i < n; ++i) {
      const Rational v = Exact(values[i]), share = X(Exact(percents[i]) / 100);
      const Rational deviation = X(v - extendedMean);
      variance = X(variance + X(share * X(deviation * deviation)));
      trueVariance += Exact(percents[i]) / 100 * (v - trueMean) * (v - trueMean);
    }
    const Moments moments = MomentsOf(sums);
    EXPECT_EQ(Shown(Extended{moments.mean}), Shown(mean));
    EXPECT_EQ(Shown(moments.variance), Shown(variance));
    // Off by rounding, and by the square of the mean's rounding (which is all
    // there is when the values are equal).
    const Rational meanError = extendedMean - trueMean;
    EXPECT_LE(abs(variance - trueVariance), trueVariance * PowerOfTwo(-56) + 2 * meanError * meanError);
    ASSERT_TRUE(moments.dispersion);
    EXPECT_EQ(Shown(*moments.dispersion), Shown(XSqrt(variance)));
  }
}

}  // namespace
}  // namespace zyrak
