#include "linalg/gram_schmidt.h"

#include <gtest/gtest.h>

#include <cmath>

#include "matrix_builder.h"
#include "matrix_checks.h"

namespace zyrak {
namespace {

using test::Describe;
using test::FromRows;

TEST(GramSchmidt, OrthonormalColumns) {
  struct Case {
    const char* name;
    Matrix a, expected;
  };
  const double h = std::sqrt(0.5);
  const Case cases[] = {
      {"[3; 4]", FromRows({{3}, {4}}), FromRows({{0.6}, {0.8}})},
      {"[1, 1; 0, 1]", FromRows({{1, 1}, {0, 1}}), test::Identity(2)},
      {"[1, 1; 1, -1]", FromRows({{1, 1}, {1, -1}}), FromRows({{h, h}, {h, -h}})},
      {"[-2; 0]", FromRows({{-2}, {0}}), FromRows({{-1}, {0}})},
      {"[-5]", FromRows({{-5}}), FromRows({{-1}})},
      {"3 x 2", FromRows({{1, 0}, {0, 1}, {0, 1}}), FromRows({{1, 0}, {0, h}, {0, h}})},
      // A small but real remainder is a direction.
      {"nearly dependent", FromRows({{1, 1}, {0, 1e-6}}), test::Identity(2)},
      // Sums of squares that underflow to 0 or a subnormal: the lengths come from the scaled columns.
      {"[1e-300; 0]", FromRows({{1e-300}, {0}}), FromRows({{1}, {0}})},
      {"[3e-200; -4e-200]", FromRows({{3e-200}, {-4e-200}}), FromRows({{0.6}, {-0.8}})},
      {"[1e-160, 0; 0, 1e-320]", FromRows({{1e-160, 0}, {0, 1e-320}}), test::Identity(2)},
  };
  for (const Case& c : cases) {
    Matrix r;
    ASSERT_EQ(GramSchmidt(c.a, r), GramSchmidtOutcome::Done) << c.name;
    ASSERT_EQ(r.rows, c.a.rows);
    ASSERT_EQ(r.columns, c.a.columns);
    for (int j = 1; j <= r.columns; ++j)
      for (int i = 1; i <= r.rows; ++i)
        EXPECT_NEAR(r.at(j, i), c.expected.at(j, i), 1e-15) << c.name << ": " << Describe(r);
  }
}

// Each coefficient comes from the untouched column of A. On the Läuchli
// matrix the classical process leaves columns 2 and 3 at 60 degrees to each
// other (their dot product 1/2), where the modified one would keep them
// orthogonal.
TEST(GramSchmidt, ClassicalNotModified) {
  const double e = 1e-8;
  const Matrix a = FromRows({{1, 1, 1}, {e, 0, 0}, {0, e, 0}, {0, 0, e}});
  Matrix r;
  ASSERT_EQ(GramSchmidt(a, r), GramSchmidtOutcome::Done);
  EXPECT_NEAR(ProjectionCoefficient(r, r, 3, 2), 0.5, 1e-6);
  for (int j = 1; j <= 3; ++j) EXPECT_NEAR(ColumnNorm(r, j), 1, 1e-15) << j;
}

TEST(ColumnNorm, ScaledOnlyWhereTheSumOfSquaresUnderflows) {
  struct Case {
    Matrix column;
    double length;
  };
  const Case cases[] = {
      {FromRows({{3}, {4}}), 5},
      {FromRows({{1e-300}, {0}}), 1e-300},
      {FromRows({{0}, {-1e-320}}), 1e-320},      // the largest magnitude alone
      {FromRows({{3e-160}, {4e-160}}), 5e-160},  // the sum would be a subnormal of few digits
      {FromRows({{0}, {0}}), 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ColumnNorm(c.column, 1), c.length) << Describe(c.column);
}

TEST(GramSchmidt, DependentColumnsAreRefused) {
  const Matrix cases[] = {
      FromRows({{1, 2}, {2, 4}}),  // rounding leaves a tiny remainder
      FromRows({{1, 0}, {0, 0}}),  // a zero column
      FromRows({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}),
      FromRows({{1, 0, 1}, {0, 1, 1}}),  // more columns than rows
      FromRows({{0}}),
  };
  for (const Matrix& a : cases) {
    Matrix r;
    EXPECT_EQ(GramSchmidt(a, r), GramSchmidtOutcome::Dependent) << Describe(a);
  }
}

}  // namespace
}  // namespace zyrak
