/*
 * Runs the null space screen directly, without the menu, and checks its frame, the basis it shows
 * and saves, and the message for a matrix whose null space holds just the zero vector. A letter
 * picks the matrix; then either the basis appears as a result that can be saved in another slot,
 * or the message does.
 */
#include "linalg/null_space_screen.h"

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
using test::Shown;

TEST(NullSpaceScreen, DrawsTheScreenInBothLanguages) {
  const test::FrameTexts cases[] = {
      {Language::English, "THE MATRIX'S CORE", "", "Saved matrixes: B ",
       "State memory fiels of matrix (0 cancels): "},
      {Language::Danish, "NULRUM FOR MATRIX", "", "Lagrede matricer: B ",
       "Angiv lagerfelt for matricen (0 afbryder): "},
  };
  for (const test::FrameTexts& c : cases) test::ExpectFrame(RunNullSpaceBasis, {{2, FromRows({{7}})}}, c);
}

TEST(NullSpaceScreen, ShowsTheBasisVectorsAsColumns) {
  // For x + 2y + 3z = 0 the unknowns y and z are free: y = 1 gives (-2, 1, 0) and z = 1 gives (-3,
  // 0, 1), shown as two columns.
  const test::ResultCase cases[] = {
      {"[1, 2, 3]",
       FromRows({{1, 2, 3}}),
       {Shown({"-2.00", "-3.00"}), Shown({"1.00", "0.00"}), Shown({"0.00", "1.00"})}},
      {"negated zeros",
       FromRows({{1, 0, 0}, {0, 1, 0}}),
       {Shown({"-0.00"}), Shown({"-0.00"}), Shown({"1.00"})}},
      {"two rows leading in one column",
       FromRows({{1, 0, 0}, {0, 1, 0}, {0, 1, 0}}),
       {Shown({"-0.00"}), Shown({"-0.00"}), Shown({"1.00"})}},
      {"[1, 2; 2, 4]", FromRows({{1, 2}, {2, 4}}), {Shown({"-2.00"}), Shown({"1.00"})}},
  };
  for (const test::ResultCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenTest t(ScreenWith(RunNullSpaceBasis, {{1, c.matrix}}));
    t.keys("a");
    EXPECT_EQ(t.row(1), test::TitleRow("Core of A"));
    for (size_t i = 0; i < c.rows.size(); ++i)
      EXPECT_EQ(t.text(1, static_cast<int>(i) + 2, static_cast<int>(c.rows[i].size()) + 1), c.rows[i] + " ");
    EXPECT_EQ(t.text(1, static_cast<int>(c.rows.size()) + 2, 8), std::string(8, ' '));
    // x leaves the result, y agrees to save it and c names the slot.
    t.keys("xyc");
    const Matrix& saved = test::StoreOf(t).slot(3);
    // A basis vector has one number for each unknown, so its length is the number of columns of
    // the source.
    EXPECT_EQ(saved.rows, c.matrix.columns);
    EXPECT_TRUE(test::SameBits(test::StoreOf(t).slot(1), c.matrix));
    EXPECT_EQ(t.text(27, 22, 26), test::kStayPrompt);
  }
}

TEST(NullSpaceScreen, OnlyTheZeroSolutionGetsTheEmptyMessage) {
  for (Language language : {Language::English, Language::Danish}) {
    // Two independent rows, and a single column that is not zero: both leave no unknown free.
    for (const Matrix& a : {FromRows({{1, 2}, {3, 4}}), FromRows({{1}, {2}})}) {
      ScreenTest t(ScreenWith(RunNullSpaceBasis, {{3, a}}), language);
      t.keys("c");
      const std::string message = language == Language::English
                                      ? "The core of the matrix C is the empty matrix."
                                      : "Nulrummet for matricen C er den tomme matrix.";
      test::ExpectRefusal(t, 17, 11, message);
    }
  }
}

}  // namespace
}  // namespace zyrak
