// Properties over random integer matrices: the inverse found by reduction
// times A shows as the identity, and every null-space vector solves A v = 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "linalg/determinant.h"
#include "linalg/gram_schmidt.h"
#include "linalg/null_space.h"
#include "linalg/row_reduce.h"
#include "matrix_builder.h"
#include "matrix_checks.h"
#include "shell/extended.h"
#include "shell/number_format.h"

namespace zyrak {
namespace {

using test::Describe;

// Random integers from `values`, chosen uniformly.
template <size_t N>
Matrix RandomMatrix(std::mt19937& random, int rows, int columns, const int (&values)[N]) {
  // Both bounds are inclusive, hence N - 1. A value listed several times is drawn that much more
  // often, which is how the callers weight their matrices towards zero.
  std::uniform_int_distribution<size_t> pick(0, N - 1);
  Matrix m;
  m.rows = static_cast<uint8_t>(rows);
  m.columns = static_cast<uint8_t>(columns);
  for (int j = 1; j <= columns; ++j)
    for (int i = 1; i <= rows; ++i) m.at(j, i) = values[pick(random)];
  return m;
}

// The rank of an integer matrix by fraction-free elimination, exactly.
int Rank(const Matrix& a) {
  int64_t m[kMaxOrder][kMaxOrder];
  for (int i = 0; i < a.rows; ++i)
    for (int j = 0; j < a.columns; ++j) m[i][j] = static_cast<int64_t>(a.at(j + 1, i + 1));
  int rank = 0;
  // Dividing by the previous pivot (1 at the first step) leaves no remainder and keeps the numbers
  // small, so int64_t arithmetic stays exact. For [1, 2; 2, 4] the lower right element becomes (1
  // * 4 - 2 * 2) / 1 = 0; column 2 then has no pivot and the rank is 1.
  int64_t previous = 1;
  for (int col = 0; col < a.columns && rank < a.rows; ++col) {
    int pivot = rank;
    while (pivot < a.rows && m[pivot][col] == 0) ++pivot;
    // Without a pivot the rank stays, so the next column is searched from the same row.
    if (pivot == a.rows) continue;
    std::swap(m[pivot], m[rank]);
    for (int i = rank + 1; i < a.rows; ++i) {
      // Starts right of the pivot column because m[i][col] is still needed as the multiplier; it
      // is cleared only after the row is done.
      for (int j = col + 1; j < a.columns; ++j)
        m[i][j] = (m[rank][col] * m[i][j] - m[i][col] * m[rank][j]) / previous;
      m[i][col] = 0;
    }
    previous = m[rank][col];
    ++rank;
  }
  return rank;
}

TEST(ReductionProperties, InverseTimesAShowsAsTheIdentity) {
  std::mt19937 random(9);
  const int dense[] = {-9, -7, -5, -4, -3, -2, -1, 0, 0, 0, 1, 1, 2, 3, 4, 5, 6, 8, 9};
  const int sparse[] = {0, 0, 0, 0, 0, 1, 1, -1};  // many rows already echelon, out of order
  std::uniform_int_distribution<int> order(1, 6);
  int checked = 0;
  // Counts matrices checked, not trials: singular ones are skipped below, while the parity of
  // trial alternates sparse and dense.
  for (int trial = 0; checked < 600; ++trial) {
    const int n = order(random);
    const Matrix a = trial % 2 == 0 ? RandomMatrix(random, n, n, sparse) : RandomMatrix(random, n, n, dense);
    if (Determinant(a) == 0) continue;
    ++checked;
    Matrix r = a;
    Matrix inverse = test::Identity(n);
    // The companion takes the same row operations as r, so once r is the identity the companion is
    // the inverse.
    ReduceFully(r, &inverse);
    ASSERT_TRUE(test::SameMatrix(r, test::Identity(n))) << "not recognised as invertible: " << Describe(a);
    for (int j = 1; j <= n; ++j) {
      for (int i = 1; i <= n; ++i) {
        Extended sum = 0;
        // at() takes the column first, so this is row i of the inverse times column j of A.
        for (int k = 1; k <= n; ++k) sum += static_cast<Extended>(inverse.at(k, i)) * a.at(j, k);
        const std::string shown = FormatFixed(static_cast<double>(sum), 8, 2);
        // Compared as displayed, so rounding errors too small to reach two decimals pass. A tiny
        // negative sum may keep its sign, hence the second form of zero.
        const bool ok = i == j ? shown == "    1.00" : shown == "    0.00" || shown == "   -0.00";
        ASSERT_TRUE(ok) << "element (" << j << ", " << i << ") shows " << shown << " for " << Describe(a)
                        << " with inverse " << Describe(inverse);
      }
    }
  }
}

// The inverse as the inverse screen finds it: A reduced with the identity as companion.
Matrix InverseByReduction(const Matrix& a) {
  Matrix r = a;
  Matrix inverse = test::Identity(a.rows);
  ReduceFully(r, &inverse);
  return inverse;
}

// max |A X - I| / (|A| |X|), the products summed in extended precision, the
// norms the largest row sums.
double RelativeResidual(const Matrix& a, const Matrix& x) {
  auto norm = [](const Matrix& m) {
    Extended largest = 0;
    for (int i = 1; i <= m.rows; ++i) {
      Extended sum = 0;
      for (int j = 1; j <= m.columns; ++j) sum += fabs(static_cast<Extended>(m.at(j, i)));
      largest = std::max(largest, sum);
    }
    return largest;
  };
  Extended worst = 0;
  for (int i = 1; i <= a.rows; ++i)
    for (int j = 1; j <= a.rows; ++j) {
      Extended sum = i == j ? -1 : 0;
      for (int k = 1; k <= a.rows; ++k) sum += static_cast<Extended>(a.at(k, i)) * x.at(j, k);
      worst = std::max(worst, fabs(sum));
    }
  return static_cast<double>(worst / (norm(a) * norm(x)));
}

TEST(ReductionProperties, InversesOfLargeEntriesMultiplyBack) {
  // Its true inverse holds entries of about 5e-5, which lie within 0.0001 of
  // 0 and are kept all the same.
  const Matrix a = test::FromRows({{9999, 9999, 1}, {1, 9999, 9999}, {9999, 1, 9999}});
  const Matrix b = InverseByReduction(a);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      Extended sum = 0;
      for (int k = 1; k <= 3; ++k) sum += static_cast<Extended>(a.at(k, i)) * b.at(j, k);
      EXPECT_NEAR(static_cast<double>(sum), i == j ? 1 : 0, 1e-12) << "(" << j << ", " << i << ")";
    }
  // Random invertible matrices of orders 2 to 20: integers up to 9999 and
  // numbers with one or two decimals. (The generator's own numbers, which
  // are the same in every C++ library, unlike its distributions'.)
  std::mt19937 random(32);
  auto upTo = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n + 1)); };
  for (int trial = 0; trial < 200; ++trial) {
    Matrix m;
    m.rows = m.columns = static_cast<uint8_t>(2 + upTo(18));
    for (int j = 1; j <= m.columns; ++j)
      for (int i = 1; i <= m.rows; ++i) {
        const int k = upTo(19998) - 9999;
        m.at(j, i) = trial % 2 == 0 ? k : k / (trial % 4 == 1 ? 100.0 : 10.0);
      }
    if (Determinant(m) == 0) continue;
    const Matrix x = InverseByReduction(m);
    ASSERT_LE(RelativeResidual(m, x), 1e-12) << Describe(m) << " gives " << Describe(x);
  }
}

TEST(ReductionProperties, UnimodularIntegerMatricesInvertToExactIntegers) {
  // P L U: L unit lower and U upper triangular with diagonal +-1 and a few
  // small integers beside it, P a shuffle of the rows; the determinant is
  // +-1, so the inverse is an integer matrix. Up to order 14: beyond, small
  // pivots can make the intermediate values so large that their noise is
  // no longer told from a true fraction, and a few inverses keep it.
  std::mt19937 random(8);
  auto upTo = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n + 1)); };
  for (int trial = 0; trial < 300; ++trial) {
    const int n = 2 + upTo(12);
    Matrix l = test::Identity(n), u = test::Identity(n);
    for (int i = 1; i <= n; ++i) {
      u.at(i, i) = upTo(2) == 0 ? -1 : 1;
      for (int j = 1; j <= n; ++j) {
        if (j < i && upTo(2) == 0) l.at(j, i) = upTo(4) - 2;
        if (j > i && upTo(2) == 0) u.at(j, i) = upTo(4) - 2;
      }
    }
    std::vector<int> rows(static_cast<size_t>(n));
    std::iota(rows.begin(), rows.end(), 1);
    for (int i = n - 1; i > 0; --i)
      std::swap(rows[static_cast<size_t>(i)], rows[static_cast<size_t>(upTo(i))]);
    Matrix a = test::Identity(n);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        double sum = 0;
        for (int k = 1; k <= n; ++k) sum += l.at(k, rows[i - 1]) * u.at(j, k);
        a.at(j, i) = sum;
      }
    const Matrix x = InverseByReduction(a);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        ASSERT_TRUE(x.at(j, i) == std::nearbyint(x.at(j, i)) &&
                    !std::signbit(x.at(j, i) == 0 ? x.at(j, i) : 1.0))
            << "element (" << j << ", " << i << ") of " << Describe(x) << " for " << Describe(a);
  }
}

TEST(ReductionProperties, NullSpaceVectorsSolveAvEqualsZero) {
  std::mt19937 random(7);
  const int dense[] = {-3, -2, -1, 0, 1, 2, 3};
  const int sparse[] = {0, 0, 0, 0, 1, 1, -1, 2};  // repeated and reordered unit rows
  std::uniform_int_distribution<int> size(1, 6);
  for (int trial = 0; trial < 600; ++trial) {
    const int m = size(random), n = size(random);
    Matrix a;
    if (trial % 2 == 0) {
      a = RandomMatrix(random, m, n, sparse);
    } else {
      // A product through k < min(m, n) dimensions has rank at most k.
      const int k = std::uniform_int_distribution<int>(1, std::max(1, std::min(m, n) - 1))(random);
      const Matrix b = RandomMatrix(random, m, k, dense), c = RandomMatrix(random, k, n, dense);
      a.rows = static_cast<uint8_t>(m);
      a.columns = static_cast<uint8_t>(n);
      for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= m; ++i) {
          // At most 5 products of at most 9 each, so the sum is an exact integer and Rank can
          // convert it without loss.
          double sum = 0;
          for (int p = 1; p <= k; ++p) sum += b.at(p, i) * c.at(j, p);
          a.at(j, i) = sum;
        }
    }
    Matrix basis;
    const int frees = NullSpaceBasis(a, basis);
    // Rank plus free unknowns equals the number of columns; the exact Rank checks the
    // floating-point reduction independently.
    ASSERT_EQ(frees, n - Rank(a)) << Describe(a);
    if (frees == 0) continue;
    ASSERT_EQ(basis.rows, n);
    for (int q = 1; q <= frees; ++q) {
      for (int i = 1; i <= m; ++i) {
        Extended sum = 0;
        for (int j = 1; j <= n; ++j) sum += static_cast<Extended>(a.at(j, i)) * basis.at(q, j);
        // Each column of basis is one vector. A NaN sum fails here too, since no comparison with
        // NaN holds.
        ASSERT_LT(std::fabs(static_cast<double>(sum)), 1e-9)
            << "vector " << q << ", row " << i << " of " << Describe(a) << ": " << Describe(basis);
      }
    }
  }
}

// Values far outside the entry range reach the engine through saved
// results; whatever comes out, nothing may fault (the sanitizers watch).
TEST(ReductionProperties, ExtremeValuesNeverFault) {
  std::mt19937 random(3);
  const double inf = std::numeric_limits<double>::infinity();
  // 1e-310 is subnormal and its reciprocal exceeds the double range; 3e9 lies outside 32-bit
  // integers.
  const double extremes[] = {0, 0, 1, -1, 2, 1e300, -1e300, 1e-310, inf, -inf, std::nan(""), 3e9, -3e9, 0.5};
  std::uniform_int_distribution<size_t> pick(0, std::size(extremes) - 1);
  std::uniform_int_distribution<int> size(1, 20);
  for (int trial = 0; trial < 300; ++trial) {
    Matrix a;
    a.rows = static_cast<uint8_t>(size(random));
    a.columns = static_cast<uint8_t>(size(random));
    for (int j = 1; j <= a.columns; ++j)
      for (int i = 1; i <= a.rows; ++i) a.at(j, i) = extremes[pick(random)];
    Matrix r = a;
    Matrix companion = test::Identity(a.rows);
    ReduceFully(r, &companion);
    Matrix basis;
    const int frees = NullSpaceBasis(a, basis);
    // With NaN and infinity among the elements only the range of the count can be required, not
    // its value.
    ASSERT_GE(frees, 0);
    ASSERT_LE(frees, a.columns);
    GramSchmidt(a, r);
  }
}

}  // namespace
}  // namespace zyrak
