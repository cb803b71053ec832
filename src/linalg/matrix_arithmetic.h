// Sums, differences and products of stored matrices, built in the ResultSlot.
#pragma once

#include "linalg/matrix_store.h"

namespace zyrak {

enum class ArithmeticOutcome {
  Done,
  SizeMismatch,  // the operands' sizes do not fit the operation
  OutOfRange,    // a computed element lies outside -9999..9999
};

// result = a + b and a - b, element by element, without a range check.
ArithmeticOutcome MatrixSum(const Matrix& a, const Matrix& b, Matrix& result);
ArithmeticOutcome MatrixDifference(const Matrix& a, const Matrix& b, Matrix& result);

// result = a * k; stops at the first element outside the value range.
ArithmeticOutcome ScaledMatrix(const Matrix& a, double k, Matrix& result);

// result = a * b (a's columns must equal b's rows); each product in extended
// precision, the running sum of each element held in a double; stops at the
// first element outside the value range.
ArithmeticOutcome MatrixProduct(const Matrix& a, const Matrix& b, Matrix& result);

}  // namespace zyrak
