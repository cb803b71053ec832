/*
 * Derives and integrates a polynomial coefficient by coefficient, turns such arrays into text, and
 * works out the definite integral and the scaled samples of a graph. An array's index is the power
 * of x throughout, so text and evaluation need no separate list of exponents. DefiniteIntegral
 * builds the integral's coefficients once and evaluates them at both ends, while GraphSamples
 * works from the polynomial itself.
 */
#include "calc/integral.h"

#include <algorithm>
#include <cmath>

#include "shell/number_format.h"

namespace zyrak {
namespace {

// G(x), the partial sums stored as doubles, the highest power first.
double IntegralAt(const std::array<double, kMaxPolynomialDegree + 2>& g, int highest, double x) {
  double sum = 0;
  // Zero has no logarithm, and without a constant term the integral is 0 there anyway.
  if (x == 0) return sum;
  const Extended logOfMagnitude = log(abs(static_cast<Extended>(x)));
  for (int j = highest; j >= 1; --j) {
    const Extended power = exp(j * logOfMagnitude);
    // The logarithm took the magnitude only, so odd powers get their sign back here: x = -2 and j
    // = 3 give exp(3 · ln 2) = 8 times -g[3].
    const Extended coefficient = x < 0 && j % 2 == 1 ? -static_cast<Extended>(g[j]) : g[j];
    sum = static_cast<double>(sum + coefficient * power);
  }
  return sum;
}

}  // namespace

std::array<double, kMaxPolynomialDegree + 1> DerivativeCoefficients(const Polynomial& polynomial) {
  std::array<double, kMaxPolynomialDegree + 1> d{};
  for (int j = 0; j < polynomial.degree; ++j)
    d[j] = static_cast<double>(static_cast<Extended>(j + 1) * polynomial.coefficients[j + 1]);
  return d;
}

std::array<double, kMaxPolynomialDegree + 2> IntegralCoefficients(const Polynomial& polynomial) {
  std::array<double, kMaxPolynomialDegree + 2> g{};
  for (int j = 1; j <= polynomial.degree + 1; ++j)
    g[j] = static_cast<double>(static_cast<Extended>(polynomial.coefficients[j - 1]) / j);
  return g;
}

std::string TermList(const double* coefficients, int highest, int lowest) {
  std::string text;
  for (int p = highest; p >= lowest; --p) {
    const double c = coefficients[p];
    // A zero coefficient adds neither sign nor term, so x^2 - 1 skips its x, and an all-zero array
    // gives an empty text.
    if (p < highest && c > 0) text += '+';
    if (c == 0) continue;
    text += FormatFixed(c, 1, 3);
    if (p >= 2)
      text += "x^" + FormatInteger(p);
    else if (p == 1)
      text += 'x';
  }
  return text;
}

double DefiniteIntegral(const Polynomial& polynomial, double start, double end) {
  const auto g = IntegralCoefficients(polynomial);
  const int highest = polynomial.degree + 1;
  const double atEnd = IntegralAt(g, highest, end);
  const double atStart = IntegralAt(g, highest, start);
  return static_cast<double>(static_cast<Extended>(atEnd) - atStart);
}

std::array<GraphSample, kGraphSamples> GraphSamples(const Polynomial& polynomial, double start, double end) {
  // The step divides by the number of samples, not of gaps, so the last sample stops a step short
  // of the end: 0 to 12.4 gives h = 0.1 and a last x near 12.3.
  const double h = static_cast<double>(abs(static_cast<Extended>(start) - end) / kGraphSamples);
  std::array<double, kGraphSamples> values{};
  double largest = 0, smallest = 0;
  double x = start;
  for (double& y : values) {
    y = 0;
    for (int k = polynomial.degree; k >= 2; --k) {
      double term = polynomial.coefficients[k];
      for (int i = 0; i < k; ++i) term = static_cast<double>(static_cast<Extended>(term) * x);
      y = static_cast<double>(static_cast<Extended>(y) + term);
    }
    y = static_cast<double>(y + static_cast<Extended>(polynomial.coefficients[1]) * x);
    y = static_cast<double>(static_cast<Extended>(y) + polynomial.coefficients[0]);
    if (y > largest) largest = y;
    if (y < smallest) smallest = y;
    x = static_cast<double>(static_cast<Extended>(x) + h);
  }
  double m = std::max(largest, abs(smallest));
  // The floor of 1 avoids dividing by 0 for a curve lying on the axis; it also keeps small curves
  // small, a value of 0.1 becoming 23 pixels.
  if (m < 1) m = 1;
  const double scale = static_cast<double>(Extended{230.0L} / m);

  std::array<GraphSample, kGraphSamples> samples{};
  for (int i = 0; i < kGraphSamples; ++i) {
    const Extended r = nearbyint(values[i] * static_cast<Extended>(scale));
    if (isnan(r)) {
      samples[i].valid = false;
    } else {
      // Only an infinite value (then the scale is 0 and r is not a number)
      // could go beyond ±230; keep it well inside int anyway.
      samples[i].offset = static_cast<int>(std::clamp(r, -Extended{100000.0L}, Extended{100000.0L}));
    }
  }
  return samples;
}

}  // namespace zyrak
