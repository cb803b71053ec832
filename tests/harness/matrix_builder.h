// Matrices for the tests, written row by row as they are read on paper.
#pragma once

#include <initializer_list>

#include "linalg/matrix_store.h"

namespace zyrak::test {

inline Matrix FromRows(std::initializer_list<std::initializer_list<double>> rows) {
  Matrix m;
  m.rows = static_cast<uint8_t>(rows.size());
  m.columns = static_cast<uint8_t>(rows.begin()->size());
  int i = 1;
  for (const auto& row : rows) {
    int j = 1;
    for (double value : row) m.at(j++, i) = value;
    ++i;
  }
  return m;
}

inline Matrix Identity(int order) {
  Matrix m;
  m.rows = m.columns = static_cast<uint8_t>(order);
  for (int k = 1; k <= order; ++k) m.at(k, k) = 1;
  return m;
}

}  // namespace zyrak::test
