// Classical Gram-Schmidt: the columns of A made orthonormal from left to
// right, each projection coefficient taken from the untouched column of A.
#pragma once

#include "linalg/matrix_store.h"

namespace zyrak {

enum class GramSchmidtOutcome { Done, Dependent };

// A remainder shorter than this share of its column's length is rounding
// left over from a dependent column, not a direction.
inline constexpr double kDependentShare = 1e-9;

// The dot product of column j of A with the finished column k of R.
double ProjectionCoefficient(const Matrix& a, const Matrix& r, int j, int k);

// The length of column `column` of m: the square root of its sum of squares,
// held in a double. Where that sum underflows (to 0 or a subnormal) for a
// column that is not zero, the column is first divided by its largest
// magnitude, so a column such as (1e-300, 0) has its length and not 0.
double ColumnNorm(const Matrix& m, int column);

// Fills `r` (A's size) with the orthonormal columns. Dependent when a
// remainder has length 0 or below kDependentShare times the length of its
// column of A; `r` then holds no result.
GramSchmidtOutcome GramSchmidt(const Matrix& a, Matrix& r);

}  // namespace zyrak
