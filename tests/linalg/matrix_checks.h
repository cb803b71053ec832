// Comparing matrices in the tests: element by element over their own size.
#pragma once

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>

#include "linalg/matrix_store.h"

namespace zyrak::test {

// [a, b; c, d], rows separated by semicolons, full precision.
inline std::string Describe(const Matrix& m) {
  std::ostringstream text;
  text << std::setprecision(17) << "[";
  for (int i = 1; i <= m.rows; ++i) {
    for (int j = 1; j <= m.columns; ++j) text << m.at(j, i) << (j < m.columns ? ", " : "");
    text << (i < m.rows ? "; " : "");
  }
  return text.str() + "]";
}

// Same size and exactly the same elements (-0 and 0 count as equal).
inline testing::AssertionResult SameMatrix(const Matrix& actual, const Matrix& expected) {
  bool same = actual.rows == expected.rows && actual.columns == expected.columns;
  for (int j = 1; same && j <= expected.columns; ++j)
    for (int i = 1; i <= expected.rows; ++i) same = same && actual.at(j, i) == expected.at(j, i);
  if (same) return testing::AssertionSuccess();
  return testing::AssertionFailure() << Describe(actual) << " instead of " << Describe(expected);
}

// Same size and the same bits in every element.
using zyrak::SameBits;

}  // namespace zyrak::test
