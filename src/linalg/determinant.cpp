#include "linalg/determinant.h"

#include <array>
#include <bit>
#include <cstdint>
#include <memory>

#include "shell/extended.h"
#include "shell/extended_sum.h"

namespace zyrak {
namespace {

// M(c1,r1) * M(c2,r2) - M(c1,r2) * M(c2,r1) in extended precision.
double TwoByTwo(const Matrix& m, int c1, int c2, int r1, int r2) {
  const Extended value =
      static_cast<Extended>(m.at(c1, r1)) * m.at(c2, r2) - static_cast<Extended>(m.at(c1, r2)) * m.at(c2, r1);
  return static_cast<double>(value);
}

// One term added to the running sum: (sign * element) * sub-determinant in
// extended precision, the sum stored as a double. Where Extended is done in
// software, the same bits come from integer arithmetic, far faster.
double AddTerm(double sum, double signedElement, double sub) {
#if ZYRAK_EXTENDED_IS_LONG_DOUBLE
  return static_cast<double>(sum + static_cast<Extended>(signedElement) * sub);
#else
  return ExtendedProductSum(sum, signedElement, sub);
#endif
}

// Calls visit(rows) for every set of k rows out of `order` (bit r-1 for
// row r), in increasing order of the bit pattern.
template <class Visit>
void ForEachRowSet(int order, int k, Visit visit) {
  const uint32_t last = ((uint32_t{1} << k) - 1) << (order - k);
  for (uint32_t rows = (uint32_t{1} << k) - 1;;) {
    visit(rows);
    if (rows == last) return;
    // The next pattern with k bits: carry the lowest run of ones one place
    // up and move the rest of the run down to bit 0.
    const uint32_t ripple = rows + (rows & -rows);
    rows = ripple | (((ripple ^ rows) >> 2) >> std::countr_zero(rows));
  }
}

// How many sets of free rows are expanded side by side. Each set's sum is
// one chain of extended additions, each waiting for the one before; the
// chains of different sets are independent, so several in turn keep the
// unit busy. Where Extended is done in software each term is a call of its
// own, and more than four sets at once only crowd the registers (eight were
// an eighth slower in the page).
constexpr int kLanes = ZYRAK_EXTENDED_IS_LONG_DOUBLE ? 8 : 4;

// One column's elements, index r - 1 for row r, as they enter the terms:
// with the sign + in [0], with - in [1] (exact, so the same as the product
// with the sign).
using SignedColumn = std::array<std::array<double, kMaxOrder>, 2>;

// values[rows] for each of the `lanes` sets of k free rows in `sets`: the
// expansion down the column from the values of the sets one row smaller.
// The terms of each set are added in the order of its rows, with alternating
// signs, as the recursion adds them.
// `dense`: the column has no zero element, so no term is skipped.
template <int lanes, bool dense>
void ExpandSideBySide(const uint32_t* sets, int k, const SignedColumn& column, double* values) {
  double sums[lanes];
  uint32_t rest[lanes];
  for (int b = 0; b < lanes; ++b) {
    sums[b] = 0;
    rest[b] = sets[b];
  }
  for (int term = 0; term < k; ++term) {
    const std::array<double, kMaxOrder>& elements = column[term % 2];
    for (int b = 0; b < lanes; ++b) {
      const uint32_t low = rest[b] & -rest[b];
      const double element = elements[__builtin_ctz(rest[b])];  // rest[b] is never 0 here
      if (dense || element != 0) sums[b] = AddTerm(sums[b], element, values[sets[b] ^ low]);
      rest[b] ^= low;
    }
  }
  for (int b = 0; b < lanes; ++b) values[sets[b]] = sums[b];
}

}  // namespace

UsedFlags InitialUsedFlags(int order) {
  UsedFlags flags{};
  for (int i = order; i < kMaxOrder; ++i) flags[i] = true;
  return flags;
}

double Determinant(const Matrix& matrix) {
  const int order = matrix.columns;
  if (order == 1) return matrix.at(1, 1);
  return CofactorDeterminant(matrix, order);
}

double CofactorDeterminant(const Matrix& work, int order) {
  if (order == 2) return TwoByTwo(work, 1, 2, 1, 2);
    // values[rows]: the expansion of the sub-matrix made of the free rows `rows`
    // and, with k of them, the last k columns, where the recursion would use
    // them. Sets of k rows need only those of k - 1, so going up in k works
    // each one out once, whether the recursion reaches it or not; an unreached
    // one never feeds a reached one.
#ifdef __cpp_lib_smart_ptr_for_overwrite
  const auto values = std::make_unique_for_overwrite<double[]>(size_t{1} << order);
#else  // the same, for a C++ library without it (WebAssembly's)
  const std::unique_ptr<double[]> values(new double[size_t{1} << order]);
#endif
  ForEachRowSet(order, 2, [&](uint32_t rows) {
    const int r1 = std::countr_zero(rows) + 1;
    const int r2 = std::countr_zero(rows & (rows - 1)) + 1;
    values[rows] = TwoByTwo(work, order - 1, order, r1, r2);
  });
  for (int k = 3; k <= order; ++k) {
    const int column = order - k + 1;
    SignedColumn elements{};
    bool dense = true;
    for (int r = 0; r < order; ++r) {
      elements[0][r] = work.at(column, r + 1);
      elements[1][r] = -work.at(column, r + 1);
      dense = dense && elements[0][r] != 0;
    }
    const auto expand = dense ? ExpandSideBySide<kLanes, true> : ExpandSideBySide<kLanes, false>;
    const auto expandOne = dense ? ExpandSideBySide<1, true> : ExpandSideBySide<1, false>;
    std::array<uint32_t, kLanes> batch{};
    int filled = 0;
    ForEachRowSet(order, k, [&](uint32_t rows) {
      batch[filled++] = rows;
      if (filled == kLanes) {
        expand(batch.data(), k, elements, values.get());
        filled = 0;
      }
    });
    for (int b = 0; b < filled; ++b) expandOne(&batch[b], k, elements, values.get());
  }
  return values[(uint32_t{1} << order) - 1];
}

double RecursiveCofactorDeterminant(const Matrix& work, UsedFlags usedColumns, UsedFlags usedRows, int k) {
  if (k == 2) {
    int c[2], r[2];
    for (int i = 0, found = 0; found < 2; ++i)
      if (!usedColumns[i]) c[found++] = i + 1;
    for (int i = 0, found = 0; found < 2; ++i)
      if (!usedRows[i]) r[found++] = i + 1;
    return TwoByTwo(work, c[0], c[1], r[0], r[1]);
  }
  double sum = 0;
  int c = 0;
  while (usedColumns[c]) ++c;
  usedColumns[c] = true;
  const int column = c + 1;
  double sign = -1;
  for (int r = 0; r < kMaxOrder; ++r) {
    if (usedRows[r]) continue;
    usedRows[r] = true;
    sign = -sign;
    const double element = work.at(column, r + 1);
    if (element != 0)
      sum = AddTerm(sum, sign * element, RecursiveCofactorDeterminant(work, usedColumns, usedRows, k - 1));
    usedRows[r] = false;
  }
  return sum;
}

}  // namespace zyrak
