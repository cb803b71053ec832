/*
 * Computes sums, differences, multiples and products of matrices into a result the caller
 * supplies. Elements are worked out in extended precision and rounded to double when stored.
 * Operand sizes are compared before the result is touched, but a range refusal comes midway and
 * leaves the result partly filled, so only Done means a usable matrix.
 */
#include "linalg/matrix_arithmetic.h"

#include "linalg/row_reduce.h"
#include "shell/extended.h"

namespace zyrak {
namespace {

// Each element is read before its own place is written, so `result` may be one of the operands.
template <class Combine>
ArithmeticOutcome Elementwise(const Matrix& a, const Matrix& b, Matrix& result, Combine combine) {
  if (a.columns != b.columns || a.rows != b.rows) return ArithmeticOutcome::SizeMismatch;
  result.columns = a.columns;
  result.rows = a.rows;
  for (int j = 1; j <= a.columns; ++j)
    for (int i = 1; i <= a.rows; ++i)
      result.at(j, i) = static_cast<double>(combine(static_cast<Extended>(a.at(j, i)), b.at(j, i)));
  return ArithmeticOutcome::Done;
}

}  // namespace

ArithmeticOutcome MatrixSum(const Matrix& a, const Matrix& b, Matrix& result) {
  return Elementwise(a, b, result, [](Extended x, Extended y) { return x + y; });
}

ArithmeticOutcome MatrixDifference(const Matrix& a, const Matrix& b, Matrix& result) {
  return Elementwise(a, b, result, [](Extended x, Extended y) { return x - y; });
}

ArithmeticOutcome ScaledMatrix(const Matrix& a, double k, Matrix& result) {
  result.columns = a.columns;
  result.rows = a.rows;
  for (int j = 1; j <= a.columns; ++j) {
    for (int i = 1; i <= a.rows; ++i) {
      const double value = static_cast<double>(static_cast<Extended>(a.at(j, i)) * k);
      result.at(j, i) = value;
      // The refused element is already stored, and those after it are not computed.
      if (!InValueRange(value)) return ArithmeticOutcome::OutOfRange;
    }
  }
  return ArithmeticOutcome::Done;
}

// `result` must be a different object from `a` and `b`: their elements are still read after the
// first ones of `result` are written.
ArithmeticOutcome MatrixProduct(const Matrix& a, const Matrix& b, Matrix& result) {
  if (a.columns != b.rows) return ArithmeticOutcome::SizeMismatch;
  result.columns = b.columns;
  result.rows = a.rows;
  for (int i = 1; i <= a.rows; ++i) {
    for (int j = 1; j <= b.columns; ++j) {
      // A true integer (the 0s and 1s of A times its inverse) comes out of
      // the double sum with rounding noise: that noise, and nothing more, is
      // pulled to the integer, as the row operations do.
      double sum = 0;
      double size = 0;
      for (int l = 1; l <= a.columns; ++l) {
        const Extended product = static_cast<Extended>(a.at(l, i)) * b.at(j, l);
        sum = static_cast<double>(sum + product);
        // The sum of magnitudes shows how large the terms were even when they cancel: 3*4 + (-3)*4
        // gives sum 0 but size 24.
        size = static_cast<double>(size + fabs(product));
      }
      sum = SnapToInteger(sum, size);
      result.at(j, i) = sum;
      // The range is tested on the snapped value, the one that is stored.
      if (!InValueRange(sum)) return ArithmeticOutcome::OutOfRange;
    }
  }
  return ArithmeticOutcome::Done;
}

}  // namespace zyrak
