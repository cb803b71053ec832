#include "linalg/null_space.h"

#include <array>

#include "linalg/row_reduce.h"

namespace zyrak {

int NullSpaceBasis(const Matrix& a, Matrix& r) {
  r = a;
  ReduceFully(r);
  const int m = r.rows, n = r.columns;

  std::array<bool, kMaxOrder + 1> pivotColumn{}, freeColumn{};
  for (int i = 1; i <= m; ++i) {
    int c = 1;
    while (c < n && r.at(c, i) == 0) ++c;
    if (r.at(c, i) == 1) pivotColumn[c] = true;
  }
  int zeroRows = 0;
  for (int i = 1; i <= m; ++i) {
    bool zero = true;
    for (int j = 1; j <= n; ++j) zero = zero && r.at(j, i) == 0;
    zeroRows += zero;
  }
  const int nonZeroRows = m - zeroRows;

  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= m; ++i) r.at(j, i) = -r.at(j, i);
  Matrix t = r;  // the first nonZeroRows rows are the ones read below

  // B, row by row: a unit row for a free column, else the row of T that
  // leads in that pivot column.
  int pivots = 0, frees = 0;
  for (int c = 1; c <= n; ++c) {
    freeColumn[c] = !pivotColumn[c];
    if (freeColumn[c]) {
      ++frees;
      for (int j = 1; j <= n; ++j) r.at(j, c) = j == c ? 1 : 0;
    } else {
      ++pivots;
      for (int j = 1; j <= n; ++j) r.at(j, c) = pivots <= nonZeroRows ? t.at(j, pivots) : 0;
    }
  }
  r.rows = static_cast<uint8_t>(n);
  if (frees == 0) return 0;

  // The q-th free column of B becomes column q; q never passes c.
  int q = 0;
  for (int c = 1; c <= n; ++c) {
    if (!freeColumn[c]) continue;
    ++q;
    for (int i = 1; i <= n; ++i) r.at(q, i) = r.at(c, i);
  }
  r.columns = static_cast<uint8_t>(frees);
  return frees;
}

}  // namespace zyrak
