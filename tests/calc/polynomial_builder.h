// Polynomials for the tests, written as they are read on paper.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "calc/polynomial.h"

namespace zyrak::test {

// Coefficients from the highest power down to the constant.
inline Polynomial Make(std::initializer_list<double> highestFirst) {
  Polynomial p;
  p.degree = static_cast<uint8_t>(highestFirst.size() - 1);
  int k = p.degree;
  for (double c : highestFirst) p.coefficients[k--] = c;
  return p;
}

// (x - r1)(x - r2)... times a scale, expanded in doubles.
inline Polynomial FromRoots(const std::vector<double>& roots, double scale) {
  Polynomial p;
  p.degree = static_cast<uint8_t>(roots.size());
  p.coefficients[0] = scale;
  for (size_t k = 0; k < roots.size(); ++k)
    for (int j = static_cast<int>(k) + 1; j >= 0; --j)
      p.coefficients[j] = (j > 0 ? p.coefficients[j - 1] : 0) - roots[k] * p.coefficients[j];
  return p;
}

}  // namespace zyrak::test
