/*
 * Checks NullSpaceBasis, which returns the number of free unknowns and writes one basis vector for
 * each of them as a column of its second argument.
 */
#include "linalg/null_space.h"

#include <gtest/gtest.h>

#include <cmath>

#include "matrix_builder.h"
#include "matrix_checks.h"

namespace zyrak {
namespace {

using test::FromRows;
using test::SameMatrix;

TEST(NullSpaceBasis, BasisVectorsAsColumns) {
  struct Case {
    const char* name;
    Matrix a;
    Matrix basis;  // 0 columns for the zero solution only
  };
  // Has 0 columns as built, which is the expected count when no unknown is free.
  Matrix none;
  // In the first case the reduced rows say x = z and y = -2z, so z = 1 gives (1, -2, 1).
  const Case cases[] = {
      {"[1, 2, 3; 4, 5, 6; 7, 8, 9]", FromRows({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}),
       FromRows({{1}, {-2}, {1}})},
      {"[1, 2; 2, 4]", FromRows({{1, 2}, {2, 4}}), FromRows({{-2}, {1}})},
      {"[1, 2, 3]", FromRows({{1, 2, 3}}), FromRows({{-2, -3}, {1, 0}, {0, 1}})},
      {"2 x 3 zero matrix", FromRows({{0, 0, 0}, {0, 0, 0}}), FromRows({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}})},
      {"[1, 2; 3, 4]", FromRows({{1, 2}, {3, 4}}), none},
      {"[1; 2]", FromRows({{1}, {2}}), none},
      // RowReduce stops early on these two; the basis comes from the
      // completed reduced form.
      {"two rows leading in one column", FromRows({{1, 0, 0}, {0, 1, 0}, {0, 1, 0}}),
       FromRows({{0}, {0}, {1}})},
      {"a zero row above another", FromRows({{1, 0, 0}, {0, 0, 0}, {0, 1, 5}}), FromRows({{0}, {-5}, {1}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Matrix r;
    const int frees = NullSpaceBasis(c.a, r);
    EXPECT_EQ(frees, c.basis.columns);
    // With no free unknown, nothing is asked of r.
    if (frees > 0) {
      EXPECT_TRUE(SameMatrix(r, c.basis));
    }
  }
}

TEST(NullSpaceBasis, NegatedZerosKeepTheirSign) {
  Matrix r;
  // ASSERT, since the checks below read the vector. x = -0 * z gives -0, which == could not tell
  // from 0.
  ASSERT_EQ(NullSpaceBasis(FromRows({{1, 0, 0}, {0, 1, 0}}), r), 1);
  EXPECT_TRUE(std::signbit(r.at(1, 1)));
  EXPECT_TRUE(std::signbit(r.at(1, 2)));
  EXPECT_EQ(r.at(1, 3), 1);
}

}  // namespace
}  // namespace zyrak
