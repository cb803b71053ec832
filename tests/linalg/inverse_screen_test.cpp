/*
 * Runs the inverse screen by keystrokes for matrixes that can be inverted, singular ones and one
 * that is not square. A good matrix leads to a result and the save question. The two refusals
 * differ: a singular matrix gets its message with no timed delay, while one that is not square
 * shows its message for two seconds and then starts a new pass.
 */
#include "linalg/inverse_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matrix_checks.h"
#include "reduction_screens.h"

namespace zyrak {
namespace {

using test::FromRows;
using test::ScreenTest;
using test::ScreenWith;
using test::StoreOf;

TEST(InverseScreen, DrawsTheScreenInBothLanguages) {
  const test::FrameTexts cases[] = {
      {Language::English, "INVERSE MATRIX", "The matrix must be square (m=n) and invertible.",
       "Saved matrixes: D ", "State memory field of matrix (0 cancels): "},
      {Language::Danish, "INVERS MATRIX", "Matricen skal være kvadratisk og invertibel.",
       "Lagrede matricer: D ", "Angiv lagerfelt for matricen (0 afbryder): "},
  };
  for (const test::FrameTexts& c : cases) test::ExpectFrame(RunInverseScreen, {{4, FromRows({{7}})}}, c);
}

TEST(InverseScreen, ShowsTheInverseAndLeavesTheMatrixAsItWas) {
  // The 2 x 2 cases can be checked with the adjugate: [4, 7; 2, 6] has determinant 10, so the
  // inverse is [6, -7; -2, 4] / 10. The permutation matrixes have a zero on the diagonal, which
  // elimination can only pass by exchanging rows.
  const test::ResultCase cases[] = {
      {"[4, 7; 2, 6]",
       FromRows({{4, 7}, {2, 6}}),
       {test::Shown({"0.60", "-0.70"}), test::Shown({"-0.20", "0.40"})}},
      {"[1, 2; 3, 4]",
       FromRows({{1, 2}, {3, 4}}),
       {test::Shown({"-2.00", "1.00"}), test::Shown({"1.50", "-0.50"})}},
      {"[0, 1; 1, 0]",
       FromRows({{0, 1}, {1, 0}}),
       {test::Shown({"0.00", "1.00"}), test::Shown({"1.00", "0.00"})}},
      {"rows of the identity out of order",
       FromRows({{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}),
       {test::Shown({"1.00", "0.00", "0.00"}), test::Shown({"0.00", "0.00", "1.00"}),
        test::Shown({"0.00", "1.00", "0.00"})}},
      {"[5]", FromRows({{5}}), {test::Shown({"0.20"})}},
  };
  for (const test::ResultCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenTest t(ScreenWith(RunInverseScreen, {{1, c.matrix}}));
    t.keys("a");
    EXPECT_EQ(t.row(1), test::TitleRow("A inverted"));
    test::ExpectRows(t, c.rows);
    // Checked here and again after saving, since neither the inversion nor the save into B may
    // touch the source.
    EXPECT_TRUE(test::SameBits(StoreOf(t).slot(1), c.matrix));
    t.keys("xyb");  // saved into B
    EXPECT_TRUE(test::SameBits(StoreOf(t).slot(2), StoreOf(t).slot(20)));
    EXPECT_EQ(StoreOf(t).slot(2).rows, c.matrix.rows);
    EXPECT_TRUE(test::SameBits(StoreOf(t).slot(1), c.matrix));
    EXPECT_EQ(t.text(27, 22, 26), test::kStayPrompt);
  }
}

TEST(InverseScreen, SingularMatrixIsRefused) {
  // One matrix has proportional rows, one is all zeros, and the last has two equal rows, so its
  // dependence only appears after the first column is done.
  const Matrix singular[] = {FromRows({{1, 2}, {2, 4}}), FromRows({{0, 0}, {0, 0}}),
                             FromRows({{1, 0, 0}, {0, 1, 0}, {0, 1, 0}})};
  for (Language language : {Language::English, Language::Danish}) {
    for (const Matrix& a : singular) {
      SCOPED_TRACE(test::Describe(a));
      ScreenTest t(ScreenWith(RunInverseScreen, {{1, a}}), language);
      t.keys("a");
      const std::string message =
          language == Language::English ? "The matrix is not invertible." : "Matricen er ikke invertibel.";
      test::ExpectRefusal(t, test::CentredColumn(message), 11, message);
      EXPECT_FALSE(test::EverShown(t, 36, 1, "A inver"));
      EXPECT_TRUE(test::SameBits(StoreOf(t).slot(1), a));
      // Tells this refusal apart from the one for a matrix that is not square, which records a
      // delay of 2000 ms.
      EXPECT_TRUE(t.delays().empty());
    }
  }
}

TEST(InverseScreen, NotSquareIsRefusedForTwoSeconds) {
  for (Language language : {Language::English, Language::Danish}) {
    ScreenTest t(ScreenWith(RunInverseScreen, {{1, FromRows({{1, 2, 3}, {4, 5, 6}})}}), language);
    t.keys("a");
    ASSERT_EQ(t.delays().size(), 1u);
    EXPECT_EQ(t.delays()[0].milliseconds, 2000);
    // The message is gone again by the time keys returns, so its colour and the hidden cursor are
    // read from the screen captured during the delay.
    const TextScreen during = t.screenDuringDelay(0);
    const std::string message =
        language == Language::English ? "The matrix is not square" : "Matricen er ikke kvadratisk";
    const int column = test::CentredColumn(message);
    EXPECT_TRUE(test::EverShown(t, column, 11, message));
    // The attribute holds the text colour in the low four bits and the background above them.
    EXPECT_EQ(during.at(column, 11).attr, LightRed | Blue << 4);
    EXPECT_FALSE(during.cursorVisible);
    // A new pass, waiting for a letter.
    EXPECT_EQ(t.row(11), std::string(80, ' '));
    // Back on row 9 with the cursor showing, ready for another slot letter.
    EXPECT_EQ(t.cursorRow(), 9);
    EXPECT_TRUE(t.cursorVisible());
  }
}

}  // namespace
}  // namespace zyrak
