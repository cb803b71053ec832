#include "linalg/row_reduce.h"

#include <array>
#include <cmath>
#include <utility>

#include "shell/extended.h"

namespace zyrak {
namespace {

// The nearest integer, an exact half going to the even neighbour.
double NearestEven(double y) {
  const double below = floor(y);
  const double fraction = y - below;  // exact for |y| < 2^52
  if (fraction < 0.5) return below;
  if (fraction > 0.5) return below + 1;
  return fmod(below, 2) == 0 ? below : below + 1;
}

constexpr double kInt32Min = -2147483648.0;
constexpr double kInt32Max = 2147483647.0;

// The elements of `row` left of `column` are all exactly 0.
bool ZeroBefore(const Matrix& r, int row, int column) {
  for (int j = 1; j < column; ++j)
    if (r.at(j, row) != 0) return false;
  return true;
}

// The first column whose element in `row` is not exactly 0, or 0 for a zero row.
int LeadingColumn(const Matrix& r, int row) {
  for (int j = 1; j <= r.columns; ++j)
    if (r.at(j, row) != 0) return j;
  return 0;
}

}  // namespace

double SnapToInteger(double y, double size) {
  // Also false for NaN; inf and values out of the 32-bit range stay too.
  if (!(y >= kInt32Min - 0.5 && y <= kInt32Max + 0.5)) return y;
  const double k = NearestEven(y);
  if (k < kInt32Min || k > kInt32Max) return y;
  const double distance = fabs(k - y);  // exact: k and y are this close
  if (!(distance < kSnapTolerance && distance <= kSnapNoiseUnits * 0x1p-53 * size)) return y;
  return k == 0 ? 0.0 : k;  // an integer 0 has no sign: a -0 (0 times a negative factor) becomes +0
}

void RowOperations::SwapRows(int a, int b) {
  for (int j = 1; j <= r_.columns; ++j) std::swap(r_.at(j, a), r_.at(j, b));
  if (companion_ != nullptr)
    for (int j = 1; j <= companion_->columns; ++j) std::swap(companion_->at(j, a), companion_->at(j, b));
}

void RowOperations::NormaliseRow(int row) {
  const double f = static_cast<double>(Extended{1.0L} / r_.at(col, row));
  auto scale = [f, row](Matrix& m) {
    for (int j = 1; j <= m.columns; ++j) {
      const double value = m.at(j, row);
      m.at(j, row) = SnapToInteger(static_cast<double>(static_cast<Extended>(value) * f), fabs(value * f));
    }
  };
  scale(r_);
  if (companion_ != nullptr) scale(*companion_);
}

void RowOperations::AddRowMultiple(int t, int s, double x) {
  auto add = [t, s, x](Matrix& m) {
    for (int j = 1; j <= m.columns; ++j) {
      const double source = m.at(j, s), target = m.at(j, t);
      m.at(j, t) = SnapToInteger(static_cast<double>(static_cast<Extended>(x) * source + target),
                                 fabs(x * source) + fabs(target));
    }
  };
  add(r_);
  if (companion_ != nullptr) add(*companion_);
}

void RowOperations::ClearColumn(int row) {
  for (int i = 1; i <= r_.rows; ++i) {
    if (i == row) continue;
    const double v = r_.at(col, i);
    if (v != 0) AddRowMultiple(i, row, -v);
  }
  ++prow;
}

bool IsEchelon(const Matrix& r) {
  // leading[i]: the column of row i's leading 1, 0 while it has none.
  std::array<int, kMaxOrder + 1> leading{};
  for (int j = 1; j <= r.columns; ++j) {
    bool columnHoldsOne = false;
    for (int i = 1; i <= r.rows; ++i) columnHoldsOne |= r.at(j, i) == 1;
    for (int i = 1; i <= r.rows; ++i) {
      const double x = r.at(j, i);
      if (leading[i] == 0) {
        if (x == 1) {
          leading[i] = j;
        } else if (x != 0) {
          return false;
        }
      } else if (leading[i] < j && x != 0 && columnHoldsOne) {
        return false;
      }
    }
  }
  return true;
}

bool IsReducedEchelon(const Matrix& r) {
  int previous = 0;  // the leading column of the row above
  bool zeroRowSeen = false;
  for (int i = 1; i <= r.rows; ++i) {
    const int lead = LeadingColumn(r, i);
    if (lead == 0) {
      zeroRowSeen = true;
      continue;
    }
    if (zeroRowSeen || lead <= previous || r.at(lead, i) != 1) return false;
    for (int other = 1; other <= r.rows; ++other)
      if (other != i && r.at(lead, other) != 0) return false;
    previous = lead;
  }
  return true;
}

void RowReduce(Matrix& r, Matrix* companionSlot) {
  RowOperations ops(r, companionSlot);
  const int m = r.rows, n = r.columns;
  for (;;) {
    const int col = ops.col, prow = ops.prow;
    if (r.at(col, prow) == 1) {
      ops.ClearColumn(prow);
    } else {
      int one = 0;  // the last row below with an exact 1 and nothing before it
      for (int s = prow; s <= m; ++s)
        if (r.at(col, s) == 1 && ZeroBefore(r, s, col)) one = s;
      if (one != 0) {
        ops.SwapRows(prow, one);
        ops.ClearColumn(prow);
      } else if (r.at(col, prow) != 0) {
        ops.NormaliseRow(prow);
        ops.ClearColumn(prow);
      } else {
        int nonZero = 0;
        for (int s = prow; s <= m; ++s)
          if (r.at(col, s) != 0) nonZero = s;
        if (nonZero != 0) {
          ops.SwapRows(prow, nonZero);
          ops.NormaliseRow(prow);
          ops.ClearColumn(prow);
        }
      }
    }
    ++ops.col;
    if (IsEchelon(r) || ops.col > n || ops.prow > m) return;
  }
}

void CompleteReduction(Matrix& r, Matrix* companionSlot) {
  if (IsReducedEchelon(r)) return;
  RowOperations ops(r, companionSlot);
  const int m = r.rows, n = r.columns;
  for (; ops.col <= n && ops.prow <= m; ++ops.col) {
    const int col = ops.col, prow = ops.prow;
    int pivot = 0;  // the first row from prow on holding an exact 1, else the first non-zero one
    for (int s = prow; s <= m && pivot == 0; ++s)
      if (r.at(col, s) == 1) pivot = s;
    for (int s = prow; s <= m && pivot == 0; ++s)
      if (r.at(col, s) != 0) pivot = s;
    if (pivot == 0) continue;
    if (pivot != prow) ops.SwapRows(prow, pivot);
    if (r.at(col, prow) != 1) ops.NormaliseRow(prow);
    ops.ClearColumn(prow);
  }
}

void ReduceFully(Matrix& r, Matrix* companionSlot) {
  RowReduce(r, companionSlot);
  CompleteReduction(r, companionSlot);
}

}  // namespace zyrak
