/*
 * Drives the echelon screen by keystrokes over a prepared store and reads back the text screen and
 * the store. A pass picks a matrix by its slot letter, shows the reduced form, offers to save it
 * and asks whether to stay. A matrix already in echelon form gets a message instead of a result.
 */
#include "linalg/echelon_screen.h"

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

// Slots 1 and 3 are filled, so the list of saved matrixes must read A,C and leave out the free B
// between them.
TEST(EchelonScreen, DrawsTheScreenInBothLanguages) {
  const test::FrameTexts cases[] = {
      {Language::English, "CONVERT TO ECHELON", "", "Saved matrixes: A,C ",
       "State memory field of matrix (0 cancels): "},
      {Language::Danish, "OMFORM TIL ECHELONFORM", "", "Lagrede matricer: A,C ",
       "Angiv lagerfelt for matricen (0 afbryder): "},
  };
  for (const test::FrameTexts& c : cases)
    test::ExpectFrame(RunEchelonScreen, {{1, FromRows({{7}})}, {3, FromRows({{1}})}}, c);  // B is free
}

TEST(EchelonScreen, ShowsTheReducedForm) {
  // The expected rows are the fully reduced form. For [3, 1; 6, 2], row 1 divided by 3 is [1,
  // 0.33], and taking 6 times that from row 2 leaves zeros. In the case with a zero row in the
  // middle, that row must end up at the bottom.
  const test::ResultCase cases[] = {
      // Dividing the row [0, -2] by -2 gives 0 · -0.5 = -0, which the snap makes +0.
      {"[2, 4; 1, 3]",
       FromRows({{2, 4}, {1, 3}}),
       {test::Shown({"1.00", "0.00"}), test::Shown({"0.00", "1.00"})}},
      {"[3, 1; 6, 2]",
       FromRows({{3, 1}, {6, 2}}),
       {test::Shown({"1.00", "0.33"}), test::Shown({"0.00", "0.00"})}},
      {"[1, 2, 3; 4, 5, 6; 7, 8, 9]",
       FromRows({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}),
       {test::Shown({"1.00", "0.00", "-1.00"}), test::Shown({"0.00", "1.00", "2.00"}),
        test::Shown({"0.00", "0.00", "0.00"})}},
      {"[2, 2]", FromRows({{2, 2}}), {test::Shown({"1.00", "1.00"})}},
      {"[1, 1] is reduced but fails the echelon test", FromRows({{1, 1}}), {test::Shown({"1.00", "1.00"})}},
      {"[0, 1; 1, 0]",
       FromRows({{0, 1}, {1, 0}}),
       {test::Shown({"1.00", "0.00"}), test::Shown({"0.00", "1.00"})}},
      {"a zero row above another",
       FromRows({{1, 0, 0}, {0, 0, 0}, {0, 1, 5}}),
       {test::Shown({"1.00", "0.00", "0.00"}), test::Shown({"0.00", "1.00", "5.00"}),
        test::Shown({"0.00", "0.00", "0.00"})}},
  };
  for (const test::ResultCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The matrix sits in slot 2, hence the key b and the B in the title.
    ScreenTest t(ScreenWith(RunEchelonScreen, {{2, c.matrix}}));
    t.keys("b");
    EXPECT_EQ(t.row(1), test::TitleRow("B converted to echelon"));
    test::ExpectRows(t, c.rows);
    EXPECT_FALSE(t.cursorVisible());
    t.keys("x");
    EXPECT_EQ(t.text(31, 23, 18), "Save matrix (Y/N)?");
  }
}

TEST(EchelonScreen, ResultCanBeSavedAndTheNextPassStarts) {
  ScreenTest t(ScreenWith(RunEchelonScreen, {{1, FromRows({{2, 4}, {1, 3}})}}));
  // The keys in turn: a picks the matrix, x leaves the result, y accepts saving and c names the
  // slot.
  t.keys("axyc");
  EXPECT_TRUE(test::SameMatrix(test::StoreOf(t).slot(3), test::Identity(2)));
  // The source slot must still hold the matrix as entered, not its reduced form.
  EXPECT_TRUE(test::SameMatrix(test::StoreOf(t).slot(1), FromRows({{2, 4}, {1, 3}})));
  EXPECT_EQ(t.text(27, 22, 26), test::kStayPrompt);
  t.keys("h");
  // The new pass lists C as well, so saving must have marked the slot as occupied.
  EXPECT_EQ(t.text(1, 6, 20), "Saved matrixes: A,C ");
}

TEST(EchelonScreen, AlreadyReducedMatrixGetsTheMessage) {
  // [1, 2; 0, 0] has its leading 1 and its zero row in place, so there is nothing to reduce.
  for (Language language : {Language::English, Language::Danish}) {
    ScreenTest t(ScreenWith(RunEchelonScreen, {{1, FromRows({{1, 2}, {0, 0}})}}), language);
    t.keys("a");
    const std::string message = language == Language::English ? "The matrix is already an echelon matrix."
                                                              : "Matricen er allerede på echelonform";
    test::ExpectRefusal(t, test::CentredColumn(message), 10, message);
    EXPECT_FALSE(test::EverShown(t, 1, 1, "A converted") || test::EverShown(t, 1, 1, "A omformet"));
  }
}

}  // namespace
}  // namespace zyrak
