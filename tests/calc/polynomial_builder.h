// Polynomials for the tests, written as they are read on paper.
#pragma once

#include <cstdint>
#include <initializer_list>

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

}  // namespace zyrak::test
