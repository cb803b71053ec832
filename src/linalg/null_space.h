// A basis of the solutions x of A x = 0, read off the reduced row echelon
// form of A in the usual way: one vector per free column.
#pragma once

#include "linalg/matrix_store.h"

namespace zyrak {

// Works in `r` (the ResultSlot): a copy of `a`, reduced, then the basis
// vectors as its columns (`rows` = A's columns, `columns` = the number of
// free columns). Returns the number of free columns; with none, A x = 0 has
// only the zero solution and `r` holds no result. For a free column c the
// vector has 1 at c, 0 at the other free columns and, at each pivot column
// p, minus the element in column c of the row leading in p (so zeros there
// come out as negative zeros).
int NullSpaceBasis(const Matrix& a, Matrix& r);

}  // namespace zyrak
