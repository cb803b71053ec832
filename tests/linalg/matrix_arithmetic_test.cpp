/*
 * Runs sums, differences, scalings and products through one table, in which each row holds a call,
 * the outcome it must give and, for Done, the exact matrix. The calls write into a fresh result
 * for every row, so rows don't depend on each other. Sums and differences may leave the entry
 * range of -9999 to 9999, while scalings and products are refused when they do.
 */
#include "linalg/matrix_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "matrix_builder.h"

namespace zyrak {
namespace {

using test::FromRows;

// The call is wrapped in a function so that operations with different arguments fit one table.
// Rows that expect a refusal leave the matrix empty.
struct ArithmeticCase {
  std::string name;
  std::function<ArithmeticOutcome(Matrix&)> run;  // fills the result
  ArithmeticOutcome outcome;
  Matrix expected;  // checked only when the outcome is Done
};

const Matrix k2x3 = FromRows({{1, 2, 3}, {4, 5, 6}});
const Matrix k3x2 = FromRows({{1, 2}, {3, 4}, {5, 6}});
const Matrix k3x4 = FromRows({{1, 0, 2, -1}, {0, 1, 1, 2}, {3, -2, 0, 1}});
// Copied into the table below as an expected matrix while the program starts, so it has to be
// defined before the table.
const Matrix kLimits = FromRows({{9999, -9999}, {0.5, -0.25}});

const ArithmeticCase kCases[] = {
    {"2x3 + 3x2", [](Matrix& r) { return MatrixSum(k2x3, k3x2, r); }, ArithmeticOutcome::SizeMismatch, {}},
    {"2x3 - 3x2",
     [](Matrix& r) { return MatrixDifference(k2x3, k3x2, r); },
     ArithmeticOutcome::SizeMismatch,
     {}},
    {"A + A beyond the entry range, unchecked", [](Matrix& r) { return MatrixSum(kLimits, kLimits, r); },
     ArithmeticOutcome::Done, FromRows({{19998, -19998}, {1, -0.5}})},
    {"A - B",
     [](Matrix& r) {
       // 6 - (-9999) = 10005 and 4 - 9999 = -9995: the first is outside the entry range and the
       // outcome is still Done.
       return MatrixDifference(k2x3, FromRows({{1, 1, 1}, {9999, 0, -9999}}), r);
     },
     ArithmeticOutcome::Done, FromRows({{0, 1, 2}, {-9995, 5, 10005}})},
    {"A * 0", [](Matrix& r) { return ScaledMatrix(k2x3, 0, r); }, ArithmeticOutcome::Done,
     FromRows({{0, 0, 0}, {0, 0, 0}})},
    {"A * -1", [](Matrix& r) { return ScaledMatrix(k2x3, -1, r); }, ArithmeticOutcome::Done,
     FromRows({{-1, -2, -3}, {-4, -5, -6}})},
    {"limits * 1 stay inside", [](Matrix& r) { return ScaledMatrix(kLimits, 1, r); }, ArithmeticOutcome::Done,
     kLimits},
    {"5000 * 2",
     [](Matrix& r) {
       // One element out of range refuses the whole matrix: 1 * 2 would fit, but 5000 * 2 = 10000
       // is just over 9999.
       return ScaledMatrix(FromRows({{1, 5000}}), 2, r);
     },
     ArithmeticOutcome::OutOfRange,
     {}},
    {"-5000 * 2",
     [](Matrix& r) { return ScaledMatrix(FromRows({{-5000}}), 2, r); },
     ArithmeticOutcome::OutOfRange,
     {}},
    {"NaN factor",
     [](Matrix& r) { return ScaledMatrix(k2x3, std::nan(""), r); },
     ArithmeticOutcome::OutOfRange,
     {}},
    {"2x3 * 3x4", [](Matrix& r) { return MatrixProduct(k2x3, k3x4, r); }, ArithmeticOutcome::Done,
     FromRows({{10, -4, 4, 6}, {22, -7, 13, 12}})},
    {"3x4 * 2x3",
     [](Matrix& r) { return MatrixProduct(k3x4, k2x3, r); },
     ArithmeticOutcome::SizeMismatch,
     {}},
    {"100 * 100",
     [](Matrix& r) { return MatrixProduct(FromRows({{100}}), FromRows({{100}}), r); },
     ArithmeticOutcome::OutOfRange,
     {}},
    {"9999 * 1", [](Matrix& r) { return MatrixProduct(FromRows({{9999}}), FromRows({{1}}), r); },
     ArithmeticOutcome::Done, FromRows({{9999}})},
    {"a product beyond the double range",
     [](Matrix& r) { return MatrixProduct(FromRows({{1e200}}), FromRows({{1e200}}), r); },
     ArithmeticOutcome::OutOfRange,
     {}},
    // 1.5 + x*y with x*y = 2^-53 (1 + 2^-29 + 2^-60): the extended product
    // rounds to 1.5 + 2^-53 before the sum goes to a double, which then ties
    // to 1.5; a product rounded to a double first would give 1.5 + 2^-52.
    {"products in extended precision, sum in a double",
     [](Matrix& r) {
       // ldexp builds the factors exactly from powers of two. A decimal literal could be rounded,
       // and the case hangs on the last bits.
       return MatrixProduct(FromRows({{1.5, 1 + std::ldexp(1, -30)}}),
                            FromRows({{1}, {std::ldexp(1 + std::ldexp(1, -30), -53)}}), r);
     },
     ArithmeticOutcome::Done, FromRows({{1.5}})},
    // 0.1 + 0.2 - 0.3 is 5.6e-17 in doubles: noise of a true 0, which goes.
    {"a true integer's rounding noise is pulled to it",
     [](Matrix& r) {
       // The column of ones makes the product a plain sum of the row, so the noise comes from the
       // additions.
       return MatrixProduct(FromRows({{0.1, 0.2, -0.3}}), FromRows({{1}, {1}, {1}}), r);
     },
     ArithmeticOutcome::Done, FromRows({{0}})},
    {"a small true value stays",
     [](Matrix& r) {
       // 1e-5 * 1 + 2 * 0.5 = 1.00001 lies 1e-5 from the integer 1, far more than rounding could
       // cause, so it must not be pulled to 1.
       return MatrixProduct(FromRows({{1e-5, 2}}), FromRows({{1}, {0.5}}), r);
     },
     ArithmeticOutcome::Done, FromRows({{1.00001}})},
};

TEST(MatrixArithmetic, Cases) {
  for (const ArithmeticCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Matrix result;
    // Stops at a wrong outcome, since the elements would then mean nothing.
    ASSERT_EQ(c.run(result), c.outcome);
    if (c.outcome != ArithmeticOutcome::Done) continue;
    // Both sizes must agree before the loops below, which take their bounds from the result and
    // use them on the expected matrix as well.
    ASSERT_EQ(result.columns, c.expected.columns);
    ASSERT_EQ(result.rows, c.expected.rows);
    // Compared without a tolerance, because the rounding itself is under test: 1.5 and 1.5 + 2^-52
    // must count as different.
    for (int j = 1; j <= result.columns; ++j)
      for (int i = 1; i <= result.rows; ++i) EXPECT_EQ(result.at(j, i), c.expected.at(j, i)) << j << "," << i;
  }
}

}  // namespace
}  // namespace zyrak
