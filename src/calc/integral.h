// The maths of the integral-and-derivative screen: the derivative and the
// indefinite integral of a polynomial as term lists, the definite integral,
// and the samples of its graph.
#pragma once

#include <array>
#include <string>

#include "calc/polynomial.h"

namespace zyrak {

inline constexpr int kMaxCalculusDegree = 10;
inline constexpr int kGraphSamples = 124;

// Coefficients indexed by power; d[j] = (j + 1) · c[j + 1] for j < degree.
std::array<double, kMaxPolynomialDegree + 1> DerivativeCoefficients(const Polynomial& polynomial);
// g[j] = c[j - 1] / j for 1 <= j <= degree + 1; g[0] = 0 (no constant).
std::array<double, kMaxPolynomialDegree + 2> IntegralCoefficients(const Polynomial& polynomial);

// The terms from power `highest` down to `lowest`: each nonzero coefficient
// fixed 1:3 with "x^p", "x" or nothing behind it, and a "+" before every
// positive one below the highest power.
std::string TermList(const double* coefficients, int highest, int lowest);

// G(end) - G(start) for the integral G without constant, every power taken
// through the logarithm and the exponential.
double DefiniteIntegral(const Polynomial& polynomial, double start, double end);

// One sample of the graph: how many pixels the curve stands above the axis
// (rounded, halves to even). A value with no number behind it (inf - inf)
// has no point.
struct GraphSample {
  bool valid = true;
  int offset = 0;
};

// The 124 samples start, start + h, ... (h = |start - end| / 124, x advanced
// by repeated addition), scaled so the largest magnitude (at least 1) is 230.
std::array<GraphSample, kGraphSamples> GraphSamples(const Polynomial& polynomial, double start, double end);

}  // namespace zyrak
