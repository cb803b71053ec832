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

// (x - r1)...(x - r20), the roots about 0.5 apart in [-5, 5] and off the grid:
// the widest root search.
inline Polynomial TwentyRoots() {
  Polynomial p;
  p.degree = 20;
  p.coefficients[0] = 1;
  for (int k = 0; k < 20; ++k) {
    const double root = -4.77 + 0.5 * k + 0.013 * (k % 3);
    for (int j = k + 1; j >= 0; --j)
      p.coefficients[j] = (j > 0 ? p.coefficients[j - 1] : 0) - root * p.coefficients[j];
  }
  return p;
}

}  // namespace zyrak
