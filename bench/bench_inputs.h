// The inputs the benchmarks and the web page's timings share.
#pragma once

#include <random>

#include "calc/polynomial.h"
#include "linalg/matrix_store.h"

namespace zyrak {

// Non-zero values with fractional parts, as typed into the entry screen.
inline Matrix DenseMatrix(int order) {
  std::mt19937_64 random(order);
  std::uniform_real_distribution<double> value(1, 9999);
  Matrix m;
  m.columns = m.rows = static_cast<uint8_t>(order);
  for (int j = 1; j <= order; ++j)
    for (int i = 1; i <= order; ++i) m.at(j, i) = (random() % 2 ? 1 : -1) * value(random);
  return m;
}

// (x - r1)...(x - r_degree), the roots about 0.5 apart from -4.77 on and off
// the grid; at degree 20 they fill [-5, 5].
inline Polynomial RootsHalfApart(int degree) {
  Polynomial p;
  p.degree = static_cast<uint8_t>(degree);
  p.coefficients[0] = 1;
  for (int k = 0; k < degree; ++k) {
    const double root = -4.77 + 0.5 * k + 0.013 * (k % 3);
    for (int j = k + 1; j >= 0; --j)
      p.coefficients[j] = (j > 0 ? p.coefficients[j - 1] : 0) - root * p.coefficients[j];
  }
  return p;
}

// Twenty roots in [-5, 5]: the most roots a search can list.
inline Polynomial TwentyRoots() { return RootsHalfApart(20); }

// The widest interval the roots screen accepts.
inline constexpr double kWidestStart = -50000, kWidestEnd = 50000;

}  // namespace zyrak
