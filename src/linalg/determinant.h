// The determinant by cofactor expansion down the first remaining column,
// with alternating signs and zero elements skipped. Each product is worked
// out in extended precision and each partial sum kept as a double, so the
// value is exactly the one the plain recursion gives, rounding included.
#pragma once

#include <array>

#include "linalg/matrix_store.h"

namespace zyrak {

// Flags of columns 1..20 (or rows) at indexes 0..19: a set flag means the
// column is not part of the current sub-matrix.
using UsedFlags = std::array<bool, kMaxOrder>;

// Flags 1..order clear, the rest set.
UsedFlags InitialUsedFlags(int order);

// The determinant of a square matrix of order 1..20.
double Determinant(const Matrix& matrix);

// The cofactor expansion of the leading order x order block (2 <= order <= 20).
// Every sub-expansion uses the leading free columns, so its value depends only
// on the set of rows still free; each such set is worked out once, which
// bounds the work by order * 2^(order-1) products instead of order!.
double CofactorDeterminant(const Matrix& work, int order);

// The same expansion, one call per sub-matrix as it is defined: order! calls
// for a dense matrix. Kept as the reference the fast one is measured against.
double RecursiveCofactorDeterminant(const Matrix& work, UsedFlags usedColumns, UsedFlags usedRows, int k);

}  // namespace zyrak
