/*
 * Operates the arithmetic submenu and its four screens by keystrokes: adding, subtracting, scaling
 * by a number and multiplying two matrices. Each test stores matrices in lettered slots, walks
 * through the menus, types the operands and reads the screen. Accepted operands lead to a result
 * display on row 1 and below, from which keys go on to saving and to the question of staying or
 * leaving. Refused operands lead to a red message and straight to that question, without a
 * display.
 */
#include "linalg/arithmetic_screens.h"

#include <gtest/gtest.h>

#include <vector>

#include "linalg_screens.h"

namespace zyrak {
namespace {

using test::FromRows;
using test::MenuItem;
using test::MenuWith;
using test::ScreenTest;

// Item 3 of the outer menu opens the arithmetic submenu, and the second choice is made there. A
// test that is already in the submenu sends the inner MenuItem alone.
std::string Arithmetic(int item) { return MenuItem(3) + MenuItem(item); }

TEST(ArithmeticMenu, DrawsFiveItemsInBothLanguages) {
  struct Case {
    Language language;
    std::string title, subtitle, helpLine, items[5];
  };
  const Case cases[] = {
      {Language::English,
       "ADDITION, SUBTRACTION OG MULTIPLICATION",
       "submenu",
       "Choose one of the functions above using cursor keys",
       {"Add two matrixes", "Subtract one matrix from another", "Multiply a matrix by a number",
        "Multiply a matrix by a matrix", "Return to submenu"}},
      {Language::Danish,
       "ADDITION, SUBTRAKTION OG MULTIPLIKATION",
       "undermenu",
       "Vælg en af ovenstående funktioner med cursortasterne",
       {"Adder to matricer", "Træk en matrix fra en anden", "Multiplicer en matrix med et tal",
        "Multiplicer to matricer", "Tilbage til undermenu"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // A single 1x1 matrix in slot A is enough here, since this test never enters one of the
    // arithmetic screens.
    ScreenTest t(MenuWith({{1, FromRows({{1}})}}), c.language);
    t.keys(MenuItem(3));
    EXPECT_TRUE(test::Centred(t, 2, c.title, White, Cyan));
    EXPECT_TRUE(test::Centred(t, 3, c.subtitle, LightBlue, Cyan));
    EXPECT_TRUE(test::Centred(t, 10, c.helpLine, Yellow, Cyan));
    // The five items stand on rows 4 to 8, which leaves row 9 between the last item and the help
    // line.
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(t.text(5, 4 + k, test::Cells(c.items[k])), c.items[k]);
      EXPECT_EQ(t.fg(5, 4 + k), Blue);
    }
    // The box covers rows 2 to 10, columns 2 to 77; its shadow is row 11
    // and columns 78-79.
    EXPECT_EQ(t.bg(77, 10), Cyan);
    EXPECT_EQ(t.bg(4, 11), Black);
    EXPECT_EQ(t.bg(79, 3), Black);
    EXPECT_EQ(t.bg(77, 12), Blue);
    EXPECT_EQ(t.bg(3, 4), Black);  // the marker on item 1
    // The last item goes back to the outer menu, whose third item is then found on row 6. Its
    // first 20 characters are enough to tell the language.
    t.keys(MenuItem(5));
    EXPECT_EQ(t.text(5, 6, 20),
              c.language == Language::English ? "Addition, subtractio" : "Addition, subtraktio");
  }
}

// What one screen shows from its heading to its result title. The tests choose C as the first
// operand, so the expected titles name C, with A as the second operand where it is a matrix.
struct FrameCase {
  Language language;
  int item;
  std::string title;
  std::vector<std::string> intro;  // from row 4
  int listRow, firstPromptRow;
  std::string firstPrompt, secondPrompt;
  std::string secondKeys;  // the second operand after C
  std::string resultTitle;
};

// Where each screen puts its heading, intro, slot list and prompts, and the
// title of its result.
TEST(ArithmeticScreens, FrameOfEachScreen) {
  const std::string sameSize = "The two matrixes must have the same size.";
  // The layout follows the number of intro lines: the slot list is on row 6 plus that number, and
  // the first prompt two rows below the list. The English product screen has two lines, hence 8
  // and 10; its Danish counterpart has one, hence 7 and 9.
  const FrameCase cases[] = {
      {Language::English,
       1,
       "ADD TWO MATRIXES",
       {sameSize},
       7,
       9,
       "State memory field of matrix 1: ",
       "State memory field of matrix 2: ",
       "a",
       "Result of C + A"},
      {Language::English,
       2,
       "SUBTRACT ONE MATRIX FROM ANOTHER",
       {sameSize},
       7,
       9,
       "State memory field of matrix 1: ",
       "State memory field of matrix to subtract: ",
       "a",
       "Result of C - A"},
      {Language::English,
       3,
       "MULTIPLY A MATRIX BY A NUMBER",
       {},
       6,
       8,
       "State memory field of matrix: ",
       "State the number to multiply the matrix by: ",
       "3<enter>",
       "Result of     3.00 * C"},
      {Language::English,
       4,
       "MULTIPLY MATRIX BY MATRIX",
       {"The 1st matrixs' number of columns (n) must be the same as the 2nd matrixs'",
        "as the 2nd matrixs' number of rows (m)"},
       8,
       10,
       "State memory field of matrix 1: ",
       "State memory field of matrix 2: ",
       "a",
       "Result of C * A"},
      {Language::Danish,
       1,
       "ADDER TO MATRICER",
       {"Matricerne der adderes skal have samme størrelse."},
       7,
       9,
       "Angiv lagerfelt for 1. matrix: ",
       "Angiv lagerfelt for 2. matrix: ",
       "a",
       "Resultat af C + A"},
      {Language::Danish,
       2,
       "TRÆK EN MATRIX FRA EN ANDEN",
       {"Matricerne der indgår i subtraktionen skal have samme størrelse."},
       7,
       9,
       "Angiv lagerfelt for 1. matrix: ",
       "Angiv lagerfelt for matrix der skal trækkes fra: ",
       "a",
       "Resultat af C - A"},
      {Language::Danish,
       3,
       "MULTIPLICER EN MATRIX MED ET TAL",
       {},
       6,
       8,
       "Angiv lagerfelt for matrix: ",
       "Angiv tallet matricen skal ganges med: ",
       "-1<enter>",
       "Resultat af    -1.00 * C"},
      {Language::Danish,
       4,
       "MULTIPLICER TO MATRICER",
       {"1. matrix skal have samme antal søjler (n) som 2. matrix har rækker (m)."},
       7,
       9,
       "Angiv lagerfelt for 1. matrix: ",
       "Angiv lagerfelt for 2. matrix: ",
       "a",
       "Resultat af C * A"},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.title);
    // Slots 1 and 3 are the letters A and C. B and D stay empty, so that typing them can show that
    // free slots are not accepted. Both matrices are 1x1, which suits every one of the operations.
    ScreenTest t(MenuWith({{1, FromRows({{1}})}, {3, FromRows({{2}})}}), c.language);
    t.keys(Arithmetic(c.item));
    const int length = test::Cells(c.title);
    EXPECT_EQ(t.text(40 - length / 2, 2, length), c.title);
    // Both possible intro rows are checked in every case, so a screen with fewer lines must leave
    // the rest blank.
    for (size_t line = 0; line < 2; ++line) {
      const int row = 4 + static_cast<int>(line);
      if (line < c.intro.size()) {
        EXPECT_TRUE(test::Centred(t, row, c.intro[line], Yellow));
      } else {
        EXPECT_EQ(t.row(row), std::string(80, ' ')) << "row " << row;
      }
    }
    const std::string list =
        c.language == Language::English ? "Saved matrixes: A,C " : "Lagrede matricer: A,C ";
    EXPECT_EQ(t.text(1, c.listRow, test::Cells(list)), list);
    const int prompt = test::Cells(c.firstPrompt);
    EXPECT_EQ(t.text(1, c.firstPromptRow, prompt), c.firstPrompt);
    EXPECT_EQ(t.fg(1, c.firstPromptRow), LightGray);
    EXPECT_EQ(t.cursorColumn(), prompt + 1);
    EXPECT_TRUE(t.cursorVisible());
    // If b or d were taken, the prompt would show that letter instead of C and the keys after it
    // would go to the wrong prompt.
    t.keys("bdc");  // only stored letters are taken
    EXPECT_EQ(t.text(prompt + 1, c.firstPromptRow, 1), "C");
    EXPECT_EQ(t.fg(prompt + 1, c.firstPromptRow), LightGreen);
    const int second = test::Cells(c.secondPrompt);
    // The second prompt appears one row below the first, once the first operand has been accepted.
    EXPECT_EQ(t.text(1, c.firstPromptRow + 1, second), c.secondPrompt);
    EXPECT_EQ(t.fg(1, c.firstPromptRow + 1), LightGray);
    EXPECT_EQ(t.cursorColumn(), second + 1);

    t.keys(c.secondKeys);
    const int titleCells = test::Cells(c.resultTitle);
    // This centring rounds differently from the heading's 40 - length / 2. A title of 15 cells
    // starts at (80 - 15) / 2 = 32 here, where the other formula would give 33.
    EXPECT_EQ(t.text((80 - titleCells) / 2, 1, titleCells), c.resultTitle);
    EXPECT_EQ(t.fg((80 - titleCells) / 2, 1), White);
    EXPECT_FALSE(t.cursorVisible());
  }
}

// Operands that a screen must turn down. The matrices a and b go into slots A and B, and keys
// decides their order, so "ba" makes B matrix 1. Scaling needs no second matrix and leaves b
// empty.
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
  // As matrix 1 of a product with the 2x3 matrix it has n = 4 against m = 2, so the sizes do not
  // match.
  const Matrix k3x4 = FromRows({{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}});
  const std::string range = "One or more values are outside the interval -9999 til 9999.";
  // The range cases miss the limit by one: 5000 * 2 and 100 * 100 are both 10000, and -5000 * 2 is
  // -10000. The message stands on row 12 except for the English size error of the product, which
  // is on row 14.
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
    EXPECT_TRUE(test::Centred(t, c.row, c.message, LightRed));
    // No display: the pass ends in the prompt, and staying starts over.
    EXPECT_EQ(t.bg(27, 22), Cyan);
    // The letter for staying depends on the language: h for (H)ere, b for (B)live.
    t.keys(c.language == Language::English ? "h" : "b");
    // Staying begins a new pass with a cleared screen, so nothing of the message may be left.
    EXPECT_EQ(t.text(40 - length / 2, c.row, length), std::string(length, ' '));
  }
}

TEST(ArithmeticScreens, ScalingByMinusOneAndByZero) {
  ScreenTest t(MenuWith({{1, FromRows({{1, -2.5}, {0, 9999}})}}));
  t.keys(Arithmetic(3) + "a-1<enter>");
  EXPECT_EQ(t.text(29, 1, 22), "Result of    -1.00 * A");
  // Each value takes 8 cells with one blank between, so two columns make 17. 0 * -1 keeps the
  // minus of a negative zero and is shown as -0.00.
  EXPECT_EQ(t.row(2).substr(0, 17), "   -1.00     2.50");
  EXPECT_EQ(t.row(3).substr(0, 17), "   -0.00 -9999.00");
  // x closes the display, n declines to save, h stays; then a and 0 are the operands of the next
  // pass. Matrix A is still unchanged, as -2.5 * 0 gives -0.00 and 1 * 0 gives 0.00.
  t.keys("xnha0<enter>");
  EXPECT_EQ(t.text(29, 1, 22), "Result of     0.00 * A");
  EXPECT_EQ(t.row(2).substr(0, 17), "    0.00    -0.00");
  EXPECT_EQ(t.row(3).substr(0, 17), "    0.00     0.00");
}

// Sums and differences are not held to -9999 to 9999, unlike the products in the refusal test:
// 9999 + 9999 = 19998 is shown and can also be saved.
TEST(ArithmeticScreens, SumsGoBeyondTheEntryRange) {
  ScreenTest t(MenuWith({{1, FromRows({{9999, -9999}})}, {2, FromRows({{1, 1}})}}));
  t.keys(Arithmetic(1) + "aa");
  EXPECT_EQ(t.text(32, 1, 15), "Result of A + A");
  // -19998.00 needs 9 cells, one more than the usual 8, and makes the row 18 cells long instead of
  // 17.
  EXPECT_EQ(t.row(2).substr(0, 18), "19998.00 -19998.00");
  t.keys("xycs");  // saved into C, back to the submenu
  // Slot 3 is letter C, and at counts rows and columns from 1. This shows that the value beyond
  // the entry range is stored as it is.
  EXPECT_EQ(t.program().State<MatrixStore>().slot(3).at(1, 1), 19998);
  // C was saved and s led back to the submenu, so item 2 is chosen directly. 9999 - 1 = 9998 and
  // -9999 - 1 = -10000.
  t.keys(MenuItem(2) + "ab");
  EXPECT_EQ(t.text(32, 1, 15), "Result of A - B");
  EXPECT_EQ(t.row(2).substr(0, 18), " 9998.00 -10000.00");
}

TEST(ArithmeticScreens, ProductOfTwoByThreeAndThreeByFour) {
  ScreenTest t(MenuWith(
      {{1, FromRows({{1, 2, 3}, {4, 5, 6}})}, {2, FromRows({{1, 0, 2, -1}, {0, 1, 1, 2}, {3, -2, 0, 1}})}}));
  t.keys(Arithmetic(4) + "ab");
  EXPECT_EQ(t.text(32, 1, 15), "Result of A * B");
  // The first element is 1*1 + 2*0 + 3*3 = 10, the second 1*0 + 2*1 + 3*(-2) = -4. Four columns
  // take 4 * 8 + 3 = 35 cells.
  EXPECT_EQ(t.row(2).substr(0, 35), "   10.00    -4.00     4.00     6.00");
  EXPECT_EQ(t.row(3).substr(0, 35), "   22.00    -7.00    13.00    12.00");
  EXPECT_EQ(t.row(4), std::string(80, ' '));
  // A fifth column would start at 37. Together with the blank row above this confirms a 2x4
  // result, with the rows of A and the columns of B.
  EXPECT_EQ(t.text(37, 2, 8), std::string(8, ' '));
}

}  // namespace
}  // namespace zyrak
