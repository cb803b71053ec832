// Gauss-Jordan elimination of the ResultSlot by four row operations, with
// every written value that is an integer plus rounding noise pulled to the
// integer. A companion matrix, when
// given, receives every row operation as well: starting from the identity it
// ends as the product of the operations, which is how the inverse is found.
#pragma once

#include "linalg/matrix_store.h"

namespace zyrak {

// Values closer than this to an integer may become that integer.
inline constexpr double kSnapTolerance = 0.0001;

// A value is taken for an integer plus rounding noise only when it lies
// within this many units of roundoff (2^-53) times the size of the
// operands it was worked out from. The operation's own rounding is within 1
// unit; the rest is the noise its operands bring from the up to 20
// eliminations before, which grows with the intermediate values when small
// pivots make them large, so no bound is right for every matrix. Measured on
// random matrices: with 64 units, one inverse in nine of an integer matrix
// of determinant +-1 (itself an integer matrix) keeps noise, and noise left
// in a column can be taken for a pivot; with 2^12 every one up to order 14
// comes out exact, while the inverses of random integer and decimal
// matrices still multiply back within 1e-12 of the identity; with 2^14 a
// true value 8,350 units from an integer was cleared.
inline constexpr double kSnapNoiseUnits = 0x1p12;

// y, or the 32-bit integer k nearest to it (halves to even) when |k - y| is
// below kSnapTolerance and at most kSnapNoiseUnits * 2^-53 * size, `size`
// the magnitude of the operands y came from; a snapped 0 is +0, also for
// y = -0 (which lies 0 from 0, so it snaps whatever the size). Values beyond
// the 32-bit range, inf and NaN stay.
double SnapToInteger(double y, double size);

// The four row operations on R (columns 1..R.columns) and on the companion
// (over its own columns). Zero and one tests are exact.
class RowOperations {
 public:
  explicit RowOperations(Matrix& r, Matrix* companionSlot = nullptr) : r_(r), companion_(companionSlot) {}

  // Exchanges rows a and b; nothing is snapped.
  void SwapRows(int a, int b);
  // Divides row `row` by its element in column col (never exactly 0 here).
  void NormaliseRow(int row);
  // Row t := x * row s + row t.
  void AddRowMultiple(int t, int s, double x);
  // Zeroes column col in every other row using row `row`, whose element
  // there is exactly 1; then the pivot row moves on.
  void ClearColumn(int row);

  int col = 1;   // the current column
  int prow = 1;  // the row the next pivot goes to

 private:
  Matrix& r_;
  Matrix* companion_;
};

// The program's own echelon test: every row's first non-zero element is
// exactly 1, and no row has a non-zero element right of its leading 1 in a
// column that holds an exact 1. It does not look at the order of the rows.
bool IsEchelon(const Matrix& r);

// True reduced row echelon form: rows ordered by the column of their
// leading 1, each leading-1 column zero in every other row, zero rows last.
bool IsReducedEchelon(const Matrix& r);

// Reduces R in place, column by column, preferring an exact 1 as pivot; stops
// as soon as IsEchelon says yes, or every column or every row is done.
void RowReduce(Matrix& r, Matrix* companionSlot = nullptr);

// Brings R (and the companion) from where RowReduce stopped to true reduced
// row echelon form with the same row operations. RowReduce can stop early on
// a matrix IsEchelon accepts although rows are out of order, two rows lead in
// the same column or a zero row lies above another; a matrix already in
// reduced form is left untouched, bit for bit.
void CompleteReduction(Matrix& r, Matrix* companionSlot = nullptr);

// RowReduce followed by CompleteReduction.
void ReduceFully(Matrix& r, Matrix* companionSlot = nullptr);

}  // namespace zyrak
