/*
 * Runs the linear-algebra submenu by keystrokes and checks its drawing, how its items depend on
 * the matrix store, and how it returns. Item k stands on row 3 + k, and the selected item is
 * marked by a black background in column 3. With an empty store, items 2 to 8 give a timed message
 * instead of opening.
 */
#include "linalg/linear_algebra_menu.h"

#include <gtest/gtest.h>

#include "linalg_screens.h"
#include "platform/cp865.h"

namespace zyrak {
namespace {

using test::MenuItem;
using test::MenuWith;
using test::ScreenTest;

// Rows 10, 11 and 12 are items 7, 8 and 9 by that layout.
TEST(LinearAlgebraMenu, DrawsNineItemsInBothLanguages) {
  ScreenTest english(MenuWith({}));
  EXPECT_EQ(english.text(33, 2, 14), "LINEAR ALGEBRA");
  EXPECT_EQ(english.fg(33, 2), White);
  EXPECT_EQ(english.text(5, 6, 40), "Addition, subtraction and multiplication");
  EXPECT_EQ(english.text(5, 12, 19), "Return to main menu");
  EXPECT_EQ(english.fg(5, 4), Blue);
  EXPECT_EQ(english.bg(5, 4), Cyan);
  EXPECT_EQ(english.bg(3, 4), Black);  // the marker on item 1

  ScreenTest danish(MenuWith({}), Language::Danish);
  EXPECT_EQ(danish.text(33, 2, 14), "LINEÆR ALGEBRA");
  EXPECT_EQ(danish.text(5, 10, 25), "Basis for nulrum (kernen)");
  EXPECT_EQ(danish.text(5, 11, 31), "Ortonomalisering (Gram-Schmidt)");
}

TEST(LinearAlgebraMenu, EmptyStoreRefusesItemsTwoToEightForTwoSeconds) {
  for (Language language : {Language::English, Language::Danish}) {
    const std::string message = language == Language::English ? "Enter one or more matrixes first."
                                                              : "Indtast en eller flere matricer først.";
    const int length = test::Cells(message);
    // The length counts screen cells, not UTF-8 bytes, since ø takes two bytes but one cell. The
    // English message has 33 cells and starts in column 40 - 16 = 24.
    const int column = 40 - length / 2;
    for (int item = 2; item <= 8; ++item) {
      SCOPED_TRACE(message + " " + std::to_string(item));
      ScreenTest t(MenuWith({}), language);
      t.keys(MenuItem(item));
      ASSERT_EQ(t.delays().size(), 1u);
      EXPECT_EQ(t.delays()[0].milliseconds, 2000);
      const TextScreen during = t.screenDuringDelay(0);
      std::string shown;
      // The screen stores CP865 codes, so each cell is turned into UTF-8 before comparing with the
      // message.
      for (int c = column; c < column + length; ++c) AppendUtf8(shown, Cp865ToUnicode(during.at(c, 21).ch));
      EXPECT_EQ(shown, message);
      EXPECT_EQ(during.at(column, 21).attr, LightRed | Blue << 4);
      EXPECT_FALSE(during.cursorVisible);
      // Wiped again, and the menu is back with item 1 selected.
      EXPECT_EQ(t.row(21), std::string(80, ' '));
      EXPECT_EQ(t.bg(3, 4), Black);
      // The marker must have left the refused item, not just appeared on item 1.
      EXPECT_EQ(t.bg(3, 3 + item), Cyan);
      EXPECT_TRUE(t.cursorVisible());
      EXPECT_FALSE(t.finished());
    }
  }
}

TEST(LinearAlgebraMenu, StoredMatrixOpensTheItems) {
  ScreenTest t(MenuWith({{2, test::FromRows({{1}})}}));
  t.keys(MenuItem(2));
  // No delay means that the refusal for an empty store did not run.
  EXPECT_TRUE(t.delays().empty());
  EXPECT_EQ(t.text(36, 1, 8), "Matrix B");
  t.keys("<esc>").keys(MenuItem(3));
  EXPECT_EQ(t.text(21, 2, 39), "ADDITION, SUBTRACTION OG MULTIPLICATION");
  // Item 5 leaves the arithmetic submenu, and item 4 is then chosen in the menu above it.
  t.keys(MenuItem(5) + MenuItem(4));
  EXPECT_EQ(t.text(35, 2, 11), "DETERMINANT");
}

TEST(LinearAlgebraMenu, FunctionKeysDoNothingInTheSubmenus) {
  ScreenTest t(MenuWith({{1, test::FromRows({{1}})}}));
  const std::string before = t.screenText();
  t.keys("<f1><f2><f10><esc>x");
  EXPECT_EQ(t.screenText(), before);
  // The marker is only a background colour, so it is checked apart from the text.
  EXPECT_EQ(t.bg(3, 4), Black);

  t.keys(MenuItem(3));
  const std::string arithmetic = t.screenText();
  t.keys("<f1><f2>");
  EXPECT_EQ(t.screenText(), arithmetic);
}

TEST(LinearAlgebraMenu, LastItemReturns) {
  ScreenTest t(MenuWith({}));
  t.keys(MenuItem(9));
  // The menu is the whole program under test, so its return ends the run.
  EXPECT_TRUE(t.finished());
}

}  // namespace
}  // namespace zyrak
