#include "linalg/arithmetic_screens.h"

#include <gtest/gtest.h>

#include "linalg_screens.h"

namespace zyrak {
namespace {

using test::FromRows;
using test::MenuItem;
using test::MenuWith;
using test::ScreenTest;

std::string Arithmetic(int item) { return MenuItem(3) + MenuItem(item); }

struct FrameCase {
  Language language;
  int item;
  std::string title;
  int listRow, firstPromptRow;
  std::string firstPrompt, secondPrompt;
};

// Where each screen puts its slot list and its two prompts.
TEST(ArithmeticScreens, FrameOfEachScreen) {
  const FrameCase cases[] = {
      {Language::English, 1, "ADD TWO MATRIXES", 7, 9,
       "State memory field of matrix 1: ", "State memory field of matrix 2: "},
      {Language::English, 2, "SUBTRACT ONE MATRIX FROM ANOTHER", 7, 9,
       "State memory field of matrix 1: ", "State memory field of matrix to subtract: "},
      {Language::English, 3, "MULTIPLY A MATRIX BY A NUMBER", 6, 8,
       "State memory field of matrix: ", "State the number to multiply the matrix by: "},
      {Language::English, 4, "MULTIPLY MATRIX BY MATRIX", 8, 10,
       "State memory field of matrix 1: ", "State memory field of matrix 2: "},
      {Language::Danish, 2, "TRÆK EN MATRIX FRA EN ANDEN", 7, 9,
       "Angiv lagerfelt for 1. matrix: ", "Angiv lagerfelt for matrix der skal trækkes fra: "},
      {Language::Danish, 3, "MULTIPLICER EN MATRIX MED ET TAL", 6, 8,
       "Angiv lagerfelt for matrix: ", "Angiv tallet matricen skal ganges med: "},
      {Language::Danish, 4, "MULTIPLICER TO MATRICER", 7, 9,
       "Angiv lagerfelt for 1. matrix: ", "Angiv lagerfelt for 2. matrix: "},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.title);
    ScreenTest t(MenuWith({{1, FromRows({{1}})}, {3, FromRows({{2}})}}), c.language);
    t.keys(Arithmetic(c.item));
    const int length = test::Cells(c.title);
    EXPECT_EQ(t.text(40 - length / 2, 2, length), c.title);
    EXPECT_EQ(t.text(1, c.listRow, 3), c.language == Language::English ? "Sav" : "Lag");
    const int prompt = test::Cells(c.firstPrompt);
    EXPECT_EQ(t.text(1, c.firstPromptRow, prompt), c.firstPrompt);
    EXPECT_EQ(t.cursorColumn(), prompt + 1);
    t.keys("bdc");  // only stored letters are taken
    EXPECT_EQ(t.text(prompt + 1, c.firstPromptRow, 1), "C");
    EXPECT_EQ(t.fg(prompt + 1, c.firstPromptRow), LightGreen);
    EXPECT_EQ(t.text(1, c.firstPromptRow + 1, test::Cells(c.secondPrompt)), c.secondPrompt);
  }
}

struct MessageCase {
  Language language;
  int item;
  Matrix a, b;
  std::string keys;  // the operands
  int row;
  std::string message;
};

TEST(ArithmeticScreens, RefusedOperands) {
  const Matrix k2x3 = FromRows({{1, 2, 3}, {4, 5, 6}});
  const Matrix k3x2 = FromRows({{1, 2}, {3, 4}, {5, 6}});
  const Matrix k3x4 = FromRows({{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}});
  const std::string range = "One or more values are outside the interval -9999 til 9999.";
  const MessageCase cases[] = {
      {Language::English, 1, k2x3, k3x2, "ab", 12, "The matrixes do not have the same size"},
      {Language::English, 2, k2x3, k3x2, "ba", 12, "The matrixes do not have the same size"},
      {Language::English, 3, FromRows({{1, 5000}}), {}, "a2<enter>", 12, range},
      {Language::English, 4, k3x4, k2x3, "ab", 14, "n in matrix 1 is does not match m in matrix 2."},
      {Language::English, 4, FromRows({{100}}), FromRows({{100}}), "ab", 12, range},
      {Language::Danish, 4, k3x4, k2x3, "ab", 12,
       "Antal søjler i 1. matrix er ikke det samme som antal rækker i 2. matrix."},
      {Language::Danish,
       3,
       FromRows({{-5000}}),
       {},
       "a2<enter>",
       12,
       "En eller flere værdier er udenfor det tilladte interval -9999 til 9999."},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.message);
    ScreenTest t(MenuWith({{1, c.a}, {2, c.b}}), c.language);
    t.keys(Arithmetic(c.item) + c.keys);
    const int length = test::Cells(c.message);
    EXPECT_EQ(t.text(40 - length / 2, c.row, length), c.message);
    EXPECT_EQ(t.fg(40 - length / 2, c.row), LightRed);
    // No display: the pass ends in the prompt, and staying starts over.
    EXPECT_EQ(t.bg(27, 22), Cyan);
    t.keys(c.language == Language::English ? "h" : "b");
    EXPECT_EQ(t.text(40 - length / 2, c.row, length), std::string(length, ' '));
  }
}

TEST(ArithmeticScreens, ScalingByMinusOneAndByZero) {
  ScreenTest t(MenuWith({{1, FromRows({{1, -2.5}, {0, 9999}})}}));
  t.keys(Arithmetic(3) + "a-1<enter>");
  EXPECT_EQ(t.text(29, 1, 22), "Result of    -1.00 * A");
  EXPECT_EQ(t.row(2).substr(0, 17), "   -1.00     2.50");
  EXPECT_EQ(t.row(3).substr(0, 17), "   -0.00 -9999.00");
  t.keys("xnha0<enter>");
  EXPECT_EQ(t.text(29, 1, 22), "Result of     0.00 * A");
  EXPECT_EQ(t.row(2).substr(0, 17), "    0.00    -0.00");
  EXPECT_EQ(t.row(3).substr(0, 17), "    0.00     0.00");
}

TEST(ArithmeticScreens, SumsGoBeyondTheEntryRange) {
  ScreenTest t(MenuWith({{1, FromRows({{9999, -9999}})}, {2, FromRows({{1, 1}})}}));
  t.keys(Arithmetic(1) + "aa");
  EXPECT_EQ(t.text(32, 1, 15), "Result of A + A");
  EXPECT_EQ(t.row(2).substr(0, 18), "19998.00 -19998.00");
  t.keys("xycs");  // saved into C, back to the submenu
  EXPECT_EQ(t.program().State<MatrixStore>().slot(3).at(1, 1), 19998);
  t.keys(MenuItem(2) + "ab");
  EXPECT_EQ(t.text(32, 1, 15), "Result of A - B");
  EXPECT_EQ(t.row(2).substr(0, 18), " 9998.00 -10000.00");
}

TEST(ArithmeticScreens, ProductOfTwoByThreeAndThreeByFour) {
  ScreenTest t(MenuWith(
      {{1, FromRows({{1, 2, 3}, {4, 5, 6}})}, {2, FromRows({{1, 0, 2, -1}, {0, 1, 1, 2}, {3, -2, 0, 1}})}}));
  t.keys(Arithmetic(4) + "ab");
  EXPECT_EQ(t.text(32, 1, 15), "Result of A * B");
  EXPECT_EQ(t.row(2).substr(0, 35), "   10.00    -4.00     4.00     6.00");
  EXPECT_EQ(t.row(3).substr(0, 35), "   22.00    -7.00    13.00    12.00");
  EXPECT_EQ(t.row(4), std::string(80, ' '));
  EXPECT_EQ(t.text(37, 2, 8), std::string(8, ' '));
}

}  // namespace
}  // namespace zyrak
