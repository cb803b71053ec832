#include "linalg/row_reduce.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <string>

#include "matrix_builder.h"
#include "matrix_checks.h"
#include "shell/extended.h"

namespace zyrak {
namespace {

using test::Describe;
using test::FromRows;
using test::Identity;
using test::SameBits;
using test::SameMatrix;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(SnapToInteger, PullsOnlyRoundingNoiseWithinThe32BitRange) {
  struct Case {
    double y, size, expected;  // size: of the operands y was worked out from
  };
  constexpr double kLarge = 1e20;  // noise this large: only the 0.0001 bound counts
  const double unit = std::ldexp(1.0, -52);
  const Case cases[] = {
      {2.99997, kLarge, 3},
      {2.9998, kLarge, 2.9998},
      {-2.99997, kLarge, -3},
      {0.00005, kLarge, 0},
      {-0.00005, kLarge, 0},
      {1.00009, kLarge, 1},
      {1.00011, kLarge, 1.00011},
      {2.5, kLarge, 2.5},
      {2147483647.00001, kLarge, 2147483647},
      {-2147483648.00001, kLarge, -2147483648.0},
      {2147483647.99999, kLarge, 2147483647.99999},  // its nearest integer is beyond 32 bits
      {-2147483648.99999, kLarge, -2147483648.99999},
      {1e10 + 0.00001, kLarge, 1e10 + 0.00001},
      {1e300, kLarge, 1e300},
      {kInf, kLarge, kInf},
      {-kInf, kLarge, -kInf},
      // Within rounding noise of operands of ordinary size: snapped.
      {1 - unit / 2, 1, 1},  // a pivot times its rounded reciprocal
      {3 + 4 * 2 * unit, 3, 3},
      {-1e-17, 1, 0},  // no "-0.00" from noise
      {-0.0, 0, 0},    // an integer 0 has no sign, whatever the size
      // True values near an integer: kept.
      {2.99997, 3, 2.99997},
      {5e-5, 1, 5e-5},  // an entry of the inverse of [9999 9999 1; ...]
      {1e-12, 1e-3, 1e-12},
      {1 + 1e-9, 2, 1 + 1e-9},
  };
  for (const Case& c : cases) {
    const double snapped = SnapToInteger(c.y, c.size);
    EXPECT_EQ(snapped, c.expected) << std::setprecision(17) << c.y << " from " << c.size;
    EXPECT_EQ(std::signbit(snapped), std::signbit(c.expected)) << std::setprecision(17) << c.y;
  }
  EXPECT_TRUE(std::isnan(SnapToInteger(kNaN, kLarge)));
}

TEST(RowOperations, WrittenNoiseIsSnappedButSwapsAndTrueValuesAreNot) {
  Matrix r = FromRows({{-2, 0.9998, 2.89997}, {30, 1, 1}});
  RowOperations ops(r);
  // Row 1 is written: 0.1 * 30 - 2 is 1 plus rounding noise and becomes 1;
  // 2.99997 is a true value and stays, although it lies within 0.0001 of 3.
  ops.AddRowMultiple(1, 2, 0.1);
  const double noisy = static_cast<double>(0.1 * static_cast<Extended>(30) - 2);
  ASSERT_NE(noisy, 1);
  const double second = static_cast<double>(0.1 * static_cast<Extended>(1) + 0.9998);
  const double third = static_cast<double>(0.1 * static_cast<Extended>(1) + 2.89997);
  EXPECT_TRUE(SameMatrix(r, FromRows({{1, second, third}, {30, 1, 1}}))) << Describe(r);
  ops.SwapRows(1, 2);
  EXPECT_TRUE(SameMatrix(r, FromRows({{30, 1, 1}, {1, second, third}})));
  ops.col = 3;
  ops.NormaliseRow(2);  // by its element in column 3, which becomes exactly 1
  const double f = static_cast<double>(Extended{1.0L} / third);
  EXPECT_EQ(r.at(1, 2), f);
  EXPECT_EQ(r.at(2, 2), static_cast<double>(static_cast<Extended>(second) * f));
  EXPECT_EQ(r.at(3, 2), 1);
}

TEST(EchelonTests, WhatEachAccepts) {
  struct Case {
    const char* name;
    Matrix matrix;
    bool echelon, reduced;
  };
  const Case cases[] = {
      {"identity", Identity(3), true, true},
      {"[1, 2; 0, 0]", FromRows({{1, 2}, {0, 0}}), true, true},
      {"[0, 1; 1, 0]", FromRows({{0, 1}, {1, 0}}), true, false},
      {"[1, 1]: an exact 1 right of the leading 1", FromRows({{1, 1}}), false, true},
      {"[2, 2]", FromRows({{2, 2}}), false, false},
      {"rows of the identity out of order", FromRows({{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}), true, false},
      {"two rows leading in one column", FromRows({{1, 0, 0}, {0, 1, 0}, {0, 1, 0}}), true, false},
      {"a zero row above another", FromRows({{1, 0, 0}, {0, 0, 0}, {0, 1, 5}}), true, false},
      {"leading column not cleared", FromRows({{1, 2}, {0, 1}}), false, false},
      {"non-zero right of the leading 1", FromRows({{1, 0, 3}, {0, 1, 4}}), true, true},
      {"zero matrix", FromRows({{0, 0}, {0, 0}}), true, true},
      {"NaN", FromRows({{kNaN, 1}}), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsEchelon(c.matrix), c.echelon) << c.name;
    EXPECT_EQ(IsReducedEchelon(c.matrix), c.reduced) << c.name;
  }
}

TEST(RowReduce, ReducedForms) {
  struct Case {
    const char* name;
    Matrix matrix, expected;
    bool earlyStop;  // RowReduce alone stops before the reduced form
  };
  const double third = static_cast<double>(Extended{1.0L} / 3);
  const Case cases[] = {
      {"[2, 4; 1, 3]", FromRows({{2, 4}, {1, 3}}), Identity(2), false},
      {"[1, 2, 3; 4, 5, 6; 7, 8, 9]", FromRows({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}),
       FromRows({{1, 0, -1}, {0, 1, 2}, {0, 0, 0}}), false},
      {"[2, 4, 6; 1, 3, 5]", FromRows({{2, 4, 6}, {1, 3, 5}}), FromRows({{1, 0, -1}, {0, 1, 2}}), false},
      {"[3, 1; 6, 2]", FromRows({{3, 1}, {6, 2}}), FromRows({{1, third}, {0, 0}}), false},
      {"[1, 1]", FromRows({{1, 1}}), FromRows({{1, 1}}), false},
      {"[2, 2]", FromRows({{2, 2}}), FromRows({{1, 1}}), false},
      {"[0, 1; 1, 0]", FromRows({{0, 1}, {1, 0}}), Identity(2), false},
      {"[1, 2; 2, 4]", FromRows({{1, 2}, {2, 4}}), FromRows({{1, 2}, {0, 0}}), false},
      {"[0, 1; 2, 0; 3, 0]", FromRows({{0, 1}, {2, 0}, {3, 0}}), FromRows({{1, 0}, {0, 1}, {0, 0}}), true},
      {"rows of the identity out of order", FromRows({{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}), Identity(3), true},
      {"two rows leading in one column", FromRows({{1, 0, 0}, {0, 1, 0}, {0, 1, 0}}),
       FromRows({{1, 0, 0}, {0, 1, 0}, {0, 0, 0}}), true},
      {"a zero row above another", FromRows({{1, 0, 0}, {0, 0, 0}, {0, 1, 5}}),
       FromRows({{1, 0, 0}, {0, 1, 5}, {0, 0, 0}}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Matrix stopped = c.matrix;
    RowReduce(stopped);
    Matrix full = c.matrix;
    ReduceFully(full);
    // Bit for bit: every zero a row operation writes is +0, so [2, 4; 1, 3]
    // gives the identity and not [1, 0; -0, 1].
    EXPECT_TRUE(SameBits(full, c.expected)) << Describe(full);
    EXPECT_TRUE(IsReducedEchelon(full));
    // Where RowReduce already reaches the reduced form, completing changes no bit.
    EXPECT_EQ(!SameBits(stopped, full), c.earlyStop) << Describe(stopped);
  }
}

// The companion takes every operation, so it shows which were done and in
// what order: E * A = R with E the companion started as the identity.
TEST(RowReduce, CompanionRecordsThePivotChoices) {
  const double third = static_cast<double>(Extended{1.0L} / 3);
  struct Case {
    const char* name;
    Matrix matrix, expected;
  };
  const Case cases[] = {
      // Column 1: the last row with an exact 1 is swapped up, then in column
      // 2 again the last one below.
      {"last exact 1", FromRows({{0, 1}, {1, 2}, {1, 3}}), FromRows({{-3, 0, 1}, {1, 0, 0}, {1, 1, -1}})},
      // No exact 1 and a zero pivot row: the last non-zero row is swapped up
      // and divided; the zero row left above row 3 is moved down after.
      {"last non-zero row", FromRows({{0, 1}, {2, 0}, {3, 0}}),
       FromRows({{0, 0, third}, {1, 0, 0}, {0, 1, -2 * third}})},
      // The pivot row itself when it is non-zero, however small.
      {"pivot row first", FromRows({{2, 1}, {4, 1}}), FromRows({{-0.5, 0.5}, {2, -1}})},
      // Singular: the operations applied to the identity, not an inverse.
      {"[1, 2; 2, 4]", FromRows({{1, 2}, {2, 4}}), FromRows({{1, 0}, {-2, 1}})},
  };
  for (const Case& c : cases) {
    Matrix r = c.matrix;
    Matrix companion = Identity(c.matrix.rows);
    ReduceFully(r, &companion);
    EXPECT_TRUE(SameBits(companion, c.expected)) << c.name << Describe(companion);
  }
}

TEST(RowReduce, NonFiniteValuesEndWithoutAFault) {
  const Matrix cases[] = {
      FromRows({{kNaN, 1}, {1, 2}}),
      FromRows({{kInf, 1}, {1, kInf}}),
      FromRows({{1e-310, 1e300}, {1, 1}}),
      FromRows({{0, kNaN, 1}, {kNaN, 0, 0}, {1, 1, kInf}}),
  };
  for (const Matrix& m : cases) {
    Matrix r = m;
    Matrix companion = Identity(m.rows);
    ReduceFully(r, &companion);
    EXPECT_EQ(r.rows, m.rows);
    EXPECT_EQ(r.columns, m.columns);
  }
}

}  // namespace
}  // namespace zyrak
