#include <gtest/gtest.h>

#include "linalg/matrix_entry_screen.h"
#include "linalg_screens.h"

namespace zyrak {
namespace {

using test::MenuItem;
using test::MenuWith;
using test::ScreenTest;
using test::StoreOf;

const std::string kEntry = MenuItem(1);
constexpr char kLabel11[] = "Field (n,m)=( 1, 1):";

TEST(MatrixEntry, DrawsTheScreen) {
  struct Case {
    Language language;
    std::string title, intro[2], list, prompt, sizeHeading, fieldsHeading;
  };
  const Case cases[] = {
      {Language::English,
       "ENTER MATRIXES",
       {"Type in the matrixes you wish to work with. Up to 19 matrixes can be",
        "saved under the names A,B,..,S. The Matrixes must max. be 20x20 fields."},
       "Unused memory fields: A,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S ",
       "Which memory field do you wish to use (0 cancels): ",
       "Matrix size (max. 20x20):",
       "The matrix fields (min -9999, max 9999):"},
      {Language::Danish,
       "INDTAST MATRICER",
       {"Indtast de matricer du ønsker at arbejde med. Der kan lagres op til 19",
        "matricer under navnene A,B,..,S. Matricer må max. være 20x20 felter."},
       "Ubrugte lagerfelter: A,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S ",
       "Hvilket lagerfelt ønsker du at benytte (0 afbryder): ",
       "Matricens størrelse (max. 20x20):",
       "Matricens felter (min -9999, max 9999):"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ScreenTest t(MenuWith({{2, test::FromRows({{1}})}}), c.language);
    t.keys(kEntry);
    EXPECT_TRUE(test::Centred(t, 2, c.title, White));
    EXPECT_EQ(t.fg(1, 3), Red);
    for (int line = 0; line < 2; ++line) {
      EXPECT_TRUE(test::Centred(t, 4 + line, c.intro[line], Yellow));
    }
    const int list = test::Cells(c.list);
    EXPECT_EQ(t.text(1, 8, list), c.list);
    EXPECT_EQ(t.fg(1, 8), Green);
    EXPECT_EQ(t.fg(list - 2, 8), Cyan);
    const int prompt = test::Cells(c.prompt);
    EXPECT_EQ(t.text(1, 10, prompt), c.prompt);
    EXPECT_EQ(t.fg(1, 10), LightGray);
    EXPECT_EQ(t.cursorColumn(), prompt + 1);
    EXPECT_EQ(t.cursorRow(), 10);
    EXPECT_TRUE(t.cursorVisible());

    t.keys("c");
    EXPECT_EQ(t.text(1, 12, test::Cells(c.sizeHeading)), c.sizeHeading);
    EXPECT_EQ(t.fg(1, 12), LightCyan);
    t.keys("1<enter>1<enter>");
    EXPECT_EQ(t.text(1, 16, test::Cells(c.fieldsHeading)), c.fieldsHeading);
    EXPECT_EQ(t.fg(1, 16), LightCyan);
  }
}

TEST(MatrixEntry, ZeroLeavesAtOnceAndOtherKeysAreIgnored) {
  ScreenTest t(MenuWith({}));
  t.keys(kEntry + "T9<enter>");
  EXPECT_EQ(t.text(52, 10, 1), " ");
  t.keys("0");
  EXPECT_EQ(t.text(33, 2, 14), "LINEAR ALGEBRA");
  EXPECT_FALSE(StoreOf(t).AnyOccupied());
}

TEST(MatrixEntry, SizesOutsideOneToTwentyAreAskedAgain) {
  ScreenTest t(MenuWith({}));
  t.keys(kEntry + "c");
  EXPECT_EQ(t.text(52, 10, 1), "C");
  EXPECT_EQ(t.fg(52, 10), LightGreen);
  EXPECT_TRUE(StoreOf(t).occupied(3)) << "marked as soon as the letter is taken";
  EXPECT_EQ(t.text(1, 12, 25), "Matrix size (max. 20x20):");
  EXPECT_EQ(t.fg(1, 12), LightCyan);
  EXPECT_EQ(t.text(1, 13, 9), "Rows (m):");
  EXPECT_EQ(t.cursorColumn(), 11);
  for (const char* refused : {"0", "21", "x"}) {
    t.keys(std::string(refused) + "<enter>");
    EXPECT_EQ(t.cursorRow(), 13) << refused;
    EXPECT_EQ(t.cursorColumn(), 11) << refused;
    EXPECT_EQ(t.text(11, 13, 3), "   ") << refused;
  }
  t.keys("20<enter>");
  EXPECT_EQ(t.text(1, 14, 12), "Columns (n):");
  EXPECT_EQ(t.cursorColumn(), 14);
  t.keys("21<enter>");
  EXPECT_EQ(t.cursorRow(), 14);
  t.keys("1<enter>");
  EXPECT_EQ(t.text(1, 16, 40), "The matrix fields (min -9999, max 9999):");
  EXPECT_EQ(StoreOf(t).slot(3).rows, 20);
  EXPECT_EQ(StoreOf(t).slot(3).columns, 1);
}

TEST(MatrixEntry, FieldsComeColumnByColumnWithinTheValueRange) {
  ScreenTest t(MenuWith({}));
  t.keys(kEntry + "A2<enter>3<enter>");
  EXPECT_EQ(t.text(1, 17, 20), kLabel11);
  EXPECT_EQ(t.fg(1, 17), LightGray);
  EXPECT_EQ(t.cursorColumn(), 22);
  for (const char* refused : {"-9999.5", "10000", "1e5", "abc"}) {
    t.keys(std::string(refused) + "<enter>");
    EXPECT_EQ(t.text(1, 17, 20), kLabel11) << refused;
    EXPECT_EQ(t.text(22, 17, 8), "        ") << refused;
  }
  const char* labels[] = {"( 1, 1)", "( 1, 2)", "( 2, 1)", "( 2, 2)", "( 3, 1)", "( 3, 2)"};
  const char* values[] = {"-9999", "12", "21", "22,5", "31", "9999"};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(t.text(13, 17, 7), labels[k]);
    t.keys(std::string(values[k]) + "<enter>");
  }
  const Matrix& m = StoreOf(t).slot(1);
  EXPECT_EQ(m.at(1, 1), -9999);
  EXPECT_EQ(m.at(1, 2), 12);
  EXPECT_EQ(m.at(2, 1), 21);
  EXPECT_EQ(m.at(2, 2), 22.5);
  EXPECT_EQ(m.at(3, 1), 31);
  EXPECT_EQ(m.at(3, 2), 9999);
  EXPECT_EQ(t.text(27, 22, 26), "Do you want to stay (H)ere");

  // Staying starts a pass with the slot taken.
  t.keys("h");
  EXPECT_EQ(t.text(1, 8, 24), "Unused memory fields: B,");
  t.keys("b1<enter>1<enter>");
  EXPECT_EQ(t.text(1, 17, 20), kLabel11);
  t.keys("5<enter>");
  EXPECT_EQ(t.text(27, 22, 26), "Do you want to stay (H)ere");
  t.keys("s");
  EXPECT_EQ(t.text(33, 2, 14), "LINEAR ALGEBRA");
}

TEST(MatrixEntry, DanishInputColumns) {
  ScreenTest t(MenuWith({}), Language::Danish);
  t.keys(kEntry + "a");
  EXPECT_EQ(t.text(1, 13, 11), "Rækker (m):");
  EXPECT_EQ(t.cursorColumn(), 13);
  t.keys("1<enter>");
  EXPECT_EQ(t.text(1, 14, 11), "Søjler (n):");
  EXPECT_EQ(t.cursorColumn(), 13);
  t.keys("1<enter>");
  EXPECT_EQ(t.text(1, 17, 19), "Felt (n,m)=( 1, 1):");
  EXPECT_EQ(t.cursorColumn(), 21);
}

// An occupied slot: see it as often as wanted, cancel, then overwrite.
TEST(MatrixEntry, OccupiedSlotAsksBeforeOverwriting) {
  ScreenTest t(MenuWith({{1, test::FromRows({{1, 2}, {3, 4}})}}));
  t.keys(kEntry + "a");
  EXPECT_EQ(t.text(27, 19, 26), "The matrix is already used");
  EXPECT_EQ(t.fg(27, 19), LightRed);
  EXPECT_EQ(t.text(27, 21, 26), "Do you want to (C)ancel,  ");
  EXPECT_EQ(t.text(27, 22, 26), "(S)ee the matrix or       ");
  EXPECT_EQ(t.text(27, 23, 26), "(O)verwrite?              ");
  EXPECT_EQ(t.fg(27, 21), Yellow);
  EXPECT_EQ(t.bg(52, 23), Cyan);
  EXPECT_EQ(t.bg(53, 22), Black);
  EXPECT_EQ(t.bg(54, 23), Black);
  EXPECT_EQ(t.bg(29, 24), Black);
  EXPECT_EQ(t.bg(54, 24), Black);
  EXPECT_EQ(t.bg(28, 24), Blue);
  EXPECT_EQ(t.cursorColumn(), 54);
  EXPECT_EQ(t.cursorRow(), 22);
  const std::string dialog = t.screenText();

  for (int time = 0; time < 2; ++time) {
    t.keys("s");
    EXPECT_EQ(t.text(36, 1, 8), "Matrix A");
    EXPECT_EQ(t.row(2).substr(0, 17), "    1.00     2.00");
    EXPECT_EQ(t.row(3).substr(0, 17), "    3.00     4.00");
    t.keys("x");
    EXPECT_EQ(t.screenText(), dialog);
    EXPECT_EQ(t.cursorColumn(), 54);
    EXPECT_EQ(t.cursorRow(), 22);
  }
  t.keys("zc");  // cancel: the screen starts again
  EXPECT_EQ(t.text(1, 19, 60), std::string(60, ' '));
  EXPECT_EQ(t.text(52, 10, 1), " ");

  t.keys("ao");
  EXPECT_EQ(t.text(1, 19, 60), std::string(60, ' '));
  EXPECT_EQ(t.text(1, 24, 60), std::string(60, ' '));
  EXPECT_EQ(t.bg(29, 24), Blue);
  EXPECT_EQ(t.text(1, 13, 9), "Rows (m):");
  t.keys("1<enter>1<enter>7<enter>");
  EXPECT_EQ(StoreOf(t).slot(1).rows, 1);
  EXPECT_EQ(StoreOf(t).slot(1).columns, 1);
  EXPECT_EQ(StoreOf(t).slot(1).at(1, 1), 7);
}

TEST(MatrixEntry, DanishSlotInUseDialog) {
  ScreenTest t(MenuWith({{1, test::FromRows({{1}})}}), Language::Danish);
  t.keys(kEntry + "a");
  EXPECT_EQ(t.text(27, 19, 27), "Matricen er allerede i brug");
  EXPECT_EQ(t.text(30, 21, 19), "Vil du (A)fbryde,  ");
  EXPECT_EQ(t.text(30, 23, 19), "(O)verskrive?      ");
  EXPECT_EQ(t.bg(48, 22), Cyan);
  EXPECT_EQ(t.bg(49, 22), Black);
  EXPECT_EQ(t.bg(50, 23), Black);
  EXPECT_EQ(t.bg(32, 24), Black);
  EXPECT_EQ(t.bg(50, 24), Black);
  EXPECT_EQ(t.bg(51, 24), Blue);
  EXPECT_EQ(t.cursorColumn(), 50);
  t.keys("c");  // the English cancel key is not an answer here
  EXPECT_EQ(t.text(27, 19, 27), "Matricen er allerede i brug");
  const std::string dialog = t.screenText();
  t.keys("s");  // the same key sees the matrix in Danish
  EXPECT_EQ(t.text(36, 1, 8), "Matrix A");
  t.keys("x");
  EXPECT_EQ(t.screenText(), dialog);
  t.keys("A");
  EXPECT_EQ(t.text(27, 19, 27), std::string(27, ' '));
}

}  // namespace
}  // namespace zyrak
