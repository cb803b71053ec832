// Saving a computed matrix from the result display into the store.
#include <gtest/gtest.h>

#include "linalg_screens.h"

namespace zyrak {
namespace {

using test::FromRows;
using test::MenuItem;
using test::MenuWith;
using test::ScreenTest;
using test::StoreOf;

// A + A is shown; any key leads to the save question.
const std::string kAddAToItself = MenuItem(3) + MenuItem(1) + "aax";

// Fills the whole element array with 5, not just the 5 by 5 part, so anything left of the old
// matrix is easy to spot after a smaller one is saved over it.
Matrix FiveByFive() {
  Matrix m;
  m.rows = m.columns = 5;
  m.elements.fill(5);
  return m;
}

TEST(SaveResult, QuestionAndItsShadow) {
  ScreenTest t(MenuWith({{1, FromRows({{1, 2}, {3, 4}})}}));
  t.keys(kAddAToItself);
  EXPECT_EQ(t.text(31, 23, 18), "Save matrix (Y/N)?");
  EXPECT_EQ(t.fg(31, 23), Yellow);
  EXPECT_EQ(t.bg(31, 23), Cyan);
  // Characters 223 and 220 are the upper and lower half blocks. The question fills columns 31 to
  // 48, so its shadow lies one column further right on the row below, with a single cell at column
  // 49 beside it.
  for (int column = 32; column <= 49; ++column) EXPECT_EQ(t.ch(column, 24), 223) << column;
  EXPECT_EQ(t.ch(49, 23), 220);
  EXPECT_EQ(t.fg(49, 23), Black);
  EXPECT_EQ(t.bg(49, 23), Blue);
  EXPECT_FALSE(t.cursorVisible());
  t.keys("jn");  // J is the Danish yes; N saves nothing
  EXPECT_EQ(t.text(27, 22, 26), "Do you want to stay (H)ere");
  EXPECT_FALSE(StoreOf(t).occupied(2));
}

TEST(SaveResult, TwoByTwoSavedOverFiveByFive) {
  ScreenTest t(MenuWith({{1, FromRows({{1, 2}, {3, 4}})}, {2, FiveByFive()}}));
  t.keys(kAddAToItself);
  // Kept to check later that the slot dialogue puts back the screen it covered.
  std::vector<std::string> question;
  for (int row = 1; row <= 21; ++row) question.push_back(t.row(row));
  t.keys("y");
  EXPECT_EQ(t.text(1, 2, 56), "Unused memory fields: C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S ");
  EXPECT_EQ(t.text(1, 4, 51), "Which memory field do you wish to use (0 cancels): ");
  EXPECT_TRUE(t.cursorVisible());
  // The 7 is passed over. The prompt takes 51 columns, so the accepted letter appears in column
  // 52.
  t.keys("7b");
  EXPECT_EQ(t.text(52, 4, 1), "B");
  EXPECT_EQ(t.fg(52, 4), LightGreen);
  EXPECT_EQ(t.text(27, 19, 26), "The matrix is already used");
  // At this question S shows the matrix already in the slot. Columns are 9 apart, so column 37 on
  // screen row 6 is the fifth element of the fifth row.
  t.keys("s");
  EXPECT_EQ(t.text(36, 1, 8), "Matrix B");
  EXPECT_EQ(t.text(37, 6, 8), "    5.00");
  t.keys("x");
  t.keys("c");  // cancel asks for the slot again
  EXPECT_EQ(t.text(27, 19, 26), std::string(26, ' '));
  EXPECT_EQ(t.text(1, 2, 56), "Unused memory fields: C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S ");
  EXPECT_EQ(t.text(52, 4, 1), " ");
  t.keys("bo");
  for (int row = 1; row <= 21; ++row) EXPECT_EQ(t.row(row), question[row - 1]) << "put back, row " << row;
  EXPECT_EQ(t.text(27, 22, 26), "Do you want to stay (H)ere");
  const Matrix& b = StoreOf(t).slot(2);
  EXPECT_EQ(b.rows, 2);
  EXPECT_EQ(b.columns, 2);
  // A + A is [2, 4; 6, 8]; at() takes the column first, so at(2, 1) is the 4 in the first row.
  EXPECT_EQ(b.at(1, 1), 2);
  EXPECT_EQ(b.at(2, 1), 4);
  EXPECT_EQ(b.at(1, 2), 6);
  EXPECT_EQ(b.at(2, 2), 8);
  t.keys("s").keys(MenuItem(5)).keys(MenuItem(2)).keys("b");  // the browser shows the new size
  // The places of the third row and the third column must be blank, which they would not be had
  // the slot kept its old size.
  EXPECT_EQ(t.text(1, 4, 8), std::string(8, ' '));
  EXPECT_EQ(t.text(19, 2, 8), std::string(8, ' '));
}

TEST(SaveResult, FreeSlotIsSavedAtOnceAndZeroCancels) {
  ScreenTest t(MenuWith({{1, FromRows({{1}})}}));
  t.keys(kAddAToItself + "y0");
  EXPECT_EQ(t.text(27, 22, 26), "Do you want to stay (H)ere");
  EXPECT_EQ(t.text(1, 10, 33), "State memory field of matrix 2: A");
  EXPECT_EQ(StoreOf(t).LowestOccupied(), 1);
  EXPECT_FALSE(StoreOf(t).occupied(2));
  // Here the S answers the slot prompt and so names slot 19, the last letter. That slot is free,
  // so no overwrite question follows.
  t.keys("haaxys");
  EXPECT_TRUE(StoreOf(t).occupied(19));
  EXPECT_EQ(StoreOf(t).slot(19).at(1, 1), 2);
}

TEST(SaveResult, FullStoreListsNoFreeLetter) {
  std::vector<std::pair<int, Matrix>> all;
  for (int k = 1; k <= kLetteredSlots; ++k) all.push_back({k, FromRows({{1}})});
  ScreenTest t(MenuWith(all));
  t.keys(kAddAToItself + "y");
  // With no letter to list, only the closing space follows the heading's own.
  EXPECT_EQ(t.text(1, 2, 23), "Unused memory fields:  ");
  EXPECT_EQ(t.text(1, 4, 51), "Which memory field do you wish to use (0 cancels): ");
  t.keys("k");
  EXPECT_EQ(t.text(27, 19, 26), "The matrix is already used");
}

TEST(SaveResult, DanishAnswers) {
  ScreenTest t(MenuWith({{1, FromRows({{1}})}}), Language::Danish);
  t.keys(kAddAToItself);
  // One character shorter than the English question but ending in the same column 48, so the side
  // shadow stays at 49 while the lower one starts at 33.
  EXPECT_EQ(t.text(32, 23, 17), "Gem matrix (J/N)?");
  EXPECT_EQ(t.ch(49, 23), 220);
  EXPECT_EQ(t.ch(33, 24), 223);
  t.keys("y");  // not a Danish answer
  EXPECT_EQ(t.text(32, 23, 17), "Gem matrix (J/N)?");
  t.keys("j");
  EXPECT_EQ(t.text(1, 2, 22), "Ubrugte lagerfelter: B");
  // The 53 counts screen cells: ø takes one cell but two bytes in UTF-8.
  EXPECT_EQ(t.text(1, 4, 53), "Hvilket lagerfelt ønsker du at benytte (0 afbryder): ");
}

}  // namespace
}  // namespace zyrak
