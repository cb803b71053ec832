/*
 * Holds Determinant to known values, to the sign rule for swapped rows, and bit for bit to two
 * slower references. Literal runs the plain recursion for random orders 1 to 9, and OneSetAtATime
 * builds up the minors for orders 10 to 16. Elements are addressed as at(column, row), both
 * counted from 1. The generators have fixed seeds, so a failing trial comes back on the next run
 * with the same library.
 */
#include "linalg/determinant.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "matrix_builder.h"
#include "shell/extended.h"

namespace zyrak {
namespace {

using test::FromRows;

// A 1x1 matrix is answered from its single element; larger ones enter the recursion with fresh
// flags for both arguments and the full order.
double Literal(const Matrix& m) {
  const int n = m.columns;
  if (n == 1) return m.at(1, 1);
  return RecursiveCofactorDeterminant(m, InitialUsedFlags(n), InitialUsedFlags(n), n);
}

// Seventeen significant digits are enough to type a failing matrix back in with the same doubles.
std::string Describe(const Matrix& m) {
  std::ostringstream text;
  text << std::setprecision(17) << "[";
  for (int i = 1; i <= m.rows; ++i) {
    for (int j = 1; j <= m.columns; ++j) text << m.at(j, i) << (j < m.columns ? ", " : "");
    text << (i < m.rows ? "; " : "]");
  }
  return text.str();
}

TEST(Determinant, KnownValues) {
  struct Case {
    const char* name;
    Matrix matrix;
    double expected;
  };
  // The identity plus a matrix of ones has determinant n + 1, here 21, and no zero element that
  // the expansion could skip.
  Matrix onesPlusIdentity = test::Identity(20);
  for (int j = 1; j <= 20; ++j)
    for (int i = 1; i <= 20; ++i) onesPlusIdentity.at(j, i) += 1;
  const Case cases[] = {
      {"1x1", FromRows({{7}}), 7},
      {"2x2", FromRows({{1, 2}, {3, 4}}), -2},
      {"zero column", FromRows({{1, 0, 3}, {4, 0, 6}, {7, 0, 9}}), 0},
      {"3x3", FromRows({{2, -3, 1}, {2, 0, -1}, {1, 4, 5}}), 49},
      {"zeros in the first column", FromRows({{0, 2, 1}, {0, 1, 3}, {5, 1, 1}}), 25},
      {"20x20 identity", test::Identity(20), 1},
      {"dense 20x20, I + all ones", onesPlusIdentity, 21},
  };
  // Exact comparison is fair because the elements are small integers, so the products and sums
  // stay exact in a double.
  for (const Case& c : cases) {
    EXPECT_EQ(Determinant(c.matrix), c.expected) << c.name;
  }
}

TEST(Determinant, SwappingTwoRowsFlipsTheSign) {
  const Matrix m = FromRows({{3, 1, -4, 2}, {0, 5, 1, 1}, {2, -1, 0, 7}, {6, 2, 2, -3}});
  Matrix swapped = m;
  for (int j = 1; j <= 4; ++j) std::swap(swapped.at(j, 2), swapped.at(j, 4));
  const double value = Determinant(m);
  // With a determinant of 0 the next check would pass without showing a change of sign.
  EXPECT_NE(value, 0);
  EXPECT_EQ(Determinant(swapped), -value);
}

TEST(Determinant, ValuesBeyondTheDoubleRangeFollowTheExpansion) {
  // inf - inf in a 2 x 2 minor gives NaN; a zero element in the expansion
  // column is skipped, so its infinite minor never meets the zero.
  const Matrix m = FromRows({{0, 1e300, 1e300}, {1, 1e300, 1e300}, {1, 1e300, -1e300}});
  // Bits are compared because a NaN is not equal even to itself.
  EXPECT_EQ(std::bit_cast<uint64_t>(Determinant(m)), std::bit_cast<uint64_t>(Literal(m)));
  // The determinant is 1e300 * 1e300 = 1e600, which becomes infinity as a double.
  EXPECT_TRUE(std::isinf(Determinant(FromRows({{0, 1e300}, {-1e300, 1}}))));
}

// The fast expansion must give exactly the literal recursion's bits: same
// terms, same order, same roundings.
TEST(Determinant, EqualsTheLiteralRecursionBitForBit) {
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> value(-9999, 9999);
  // The recursion's work grows like the factorial of the order, and 9! is already 362880 paths, so
  // larger orders are left to the other reference.
  std::uniform_int_distribution<int> order(1, 9);
  std::uniform_real_distribution<double> chance(0, 1);
  for (int trial = 0; trial < 300; ++trial) {
    Matrix m;
    m.columns = m.rows = static_cast<uint8_t>(order(random));
    const double zeroShare = chance(random) * 0.6;
    const bool huge = trial % 10 == 9;  // some with values that overflow
    for (int j = 1; j <= m.columns; ++j) {
      for (int i = 1; i <= m.rows; ++i) {
        double x = chance(random) < zeroShare ? 0 : value(random);
        // Two scaled elements multiply to at most about 1e308, still inside a double; a third can
        // carry the product past it, so infinities reach the sums.
        if (huge && chance(random) < 0.3) x *= 1e150;
        m.at(j, i) = x;
      }
    }
    const double fast = Determinant(m);
    const double literal = Literal(m);
    ASSERT_EQ(std::bit_cast<uint64_t>(fast), std::bit_cast<uint64_t>(literal))
        << "trial " << trial << ": " << fast << " vs " << literal << " for " << Describe(m);
  }
}

// The expansion by sets of free rows done one set at a time, each set's
// terms in the order of its rows: the reference for the larger orders,
// where the literal recursion takes too long.
double OneSetAtATime(const Matrix& m) {
  const int order = m.columns;
  // Indexed by a set of rows, bit r-1 standing for row r. An entry is the determinant of those
  // rows over the last k columns, k being the size of the set. Order 16 needs 65536 entries.
  std::vector<double> values(size_t{1} << order);
  // Counting upwards works because taking a row out of a set gives a smaller number, so the minors
  // a set needs are already there.
  for (uint32_t rows = 1; rows < values.size(); ++rows) {
    const int k = std::popcount(rows);
    // Sets of one row are not read later: pairs are worked out directly from the matrix, and sets
    // of three or more look up sets of at least two.
    if (k < 2) continue;
    if (k == 2) {
      // Clearing the lowest bit leaves the second row: 0b0110 gives rows 2 and 3.
      const int r1 = std::countr_zero(rows) + 1, r2 = std::countr_zero(rows & (rows - 1)) + 1;
      // Both products and their difference stay in Extended and are rounded to a double once, at
      // the end. Rounding each product first could change the last bit.
      values[rows] = static_cast<double>(static_cast<Extended>(m.at(order - 1, r1)) * m.at(order, r2) -
                                         static_cast<Extended>(m.at(order - 1, r2)) * m.at(order, r1));
      continue;
    }
    double sum = 0, sign = -1;
    // The sign turns for every row of the set, also for one whose element is zero, or the terms
    // after it would get the wrong sign. From rows 0b1011, the step for the second row looks up
    // 0b1001.
    for (uint32_t rest = rows; rest != 0; rest &= rest - 1) {
      sign = -sign;
      // Sets of k rows expand along column order - k + 1: at order 10, three rows use column 8 and
      // their pairs cover columns 9 and 10.
      const double element = m.at(order - k + 1, std::countr_zero(rest) + 1);
      if (element != 0)
        sum =
            static_cast<double>(sum + static_cast<Extended>(sign * element) * values[rows & ~(rest & -rest)]);
    }
    values[rows] = sum;
  }
  // The last index has every bit set, so it is the whole matrix. The order must be at least 2.
  return values.back();
}

TEST(Determinant, LargeOrdersEqualTheExpansionOneSetAtATime) {
  std::mt19937_64 random(77);
  std::uniform_real_distribution<double> value(-9999, 9999);
  std::uniform_real_distribution<double> chance(0, 1);
  for (int trial = 0; trial < 24; ++trial) {
    Matrix m;
    m.columns = m.rows = static_cast<uint8_t>(10 + trial % 7);
    // Dense columns, columns with a few zeros, and whole integer matrices
    // whose sums cancel exactly.
    const double zeroShare = trial % 3 == 0 ? 0 : chance(random) * 0.3;
    for (int j = 1; j <= m.columns; ++j)
      for (int i = 1; i <= m.rows; ++i) {
        const double x = chance(random) < zeroShare ? 0 : value(random);
        // Dividing by 1000 and rounding gives integers from -10 to 10.
        m.at(j, i) = trial % 3 == 2 ? std::round(x / 1000) : x;
      }
    const double fast = Determinant(m), reference = OneSetAtATime(m);
    ASSERT_EQ(std::bit_cast<uint64_t>(fast), std::bit_cast<uint64_t>(reference))
        << "trial " << trial << ": " << fast << " vs " << reference << " for " << Describe(m);
  }
}

}  // namespace
}  // namespace zyrak
