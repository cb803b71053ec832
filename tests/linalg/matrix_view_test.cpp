// The matrix browser and the result display, narrow and wide.
#include <gtest/gtest.h>

#include "linalg_screens.h"

namespace zyrak {
namespace {

using test::MenuItem;
using test::MenuWith;
using test::ScreenTest;

const std::string kBrowser = MenuItem(2);
// Multiply the matrix in A by the number k: its result display follows.
std::string ScaleA(const std::string& k) { return MenuItem(3) + MenuItem(3) + "a" + k + "<enter>"; }

// One row of `columns` elements 1, 2, 3, ...
Matrix Counting(int columns) {
  // An element equals its column number, so the values at the edges of the window tell which
  // columns are shown.
  Matrix m;
  m.rows = 1;
  m.columns = static_cast<uint8_t>(columns);
  for (int j = 1; j <= columns; ++j) m.at(j, 1) = j;
  return m;
}

// The first and last visible elements of screen row 2.
std::pair<std::string, std::string> Window(ScreenTest& t) { return {t.text(1, 2, 8), t.text(64, 2, 8)}; }

// The hints of the two views, each with the column it starts at.
struct ViewTexts {
  Language language;
  std::string letterHint, browserEsc, scrollHint, pressAKey, displayEsc, resultOf, saveQuestion;
};

const ViewTexts kViewTexts[] = {
    {Language::English, "Press the letter of the matrix you wish to see.", "Press ESC to return to submenu.",
     "Use the cursor keys to move left and right in the matrix.", "Press a key to return!",
     "Press ESC to return.", "Result of ", "Save matrix (Y/N)?"},
    {Language::Danish, "Tryk på bogstavet for matricen du vil se.",
     "Tryk ESC for at returnere til undermenuen.",
     "Brug piletasterne til at flytte til højre og venstre i matricen.", "Tryk en tast for at returnere!",
     "Tryk ESC for at returnere.", "Resultat af ", "Gem matrix (J/N)?"},
};

// A text centred by CentredText on `row`, in Yellow.
void ExpectHint(ScreenTest& t, int row, const std::string& text) {
  EXPECT_TRUE(test::Centred(t, row, text, Yellow));
}

TEST(MatrixBrowser, StartsAtTheLowestLetterAndSwitchesToStoredOnes) {
  for (const ViewTexts& v : kViewTexts) {
    SCOPED_TRACE(v.letterHint);
    // D is given before B, so opening at B shows that the letter decides and not the order of
    // filling.
    ScreenTest t(MenuWith({{4, test::FromRows({{4, 4, 4}})}, {2, test::FromRows({{2}, {-2.5}})}}),
                 v.language);
    const std::string menu = t.screenText();
    t.keys(kBrowser);
    EXPECT_EQ(t.text(36, 1, 8), "Matrix B");
    EXPECT_EQ(t.fg(36, 1), White);
    EXPECT_EQ(t.text(1, 2, 8), "    2.00");
    EXPECT_EQ(t.text(1, 3, 8), "   -2.50");
    EXPECT_EQ(t.fg(5, 2), LightGreen);
    ExpectHint(t, 24, v.letterHint);
    ExpectHint(t, 25, v.browserEsc);
    // Row 23 holds the scroll hint when a matrix is wide; for a narrow one it must be blank.
    EXPECT_EQ(t.row(23), std::string(80, ' '));

    t.keys("d");
    EXPECT_EQ(t.text(36, 1, 8), "Matrix D");
    EXPECT_EQ(t.row(2).substr(0, 26), "    4.00     4.00     4.00");
    // D has one row, so the second row of B must have been wiped.
    EXPECT_EQ(t.text(1, 3, 8), std::string(8, ' '));
    t.keys("C<f1>");  // C is free: D stays
    EXPECT_EQ(t.text(36, 1, 8), "Matrix D");
    EXPECT_EQ(t.bg(40, 12), LightGray) << "F1 opens help in a narrow view";
    // x closes the help, and <esc> then leaves the browser.
    t.keys("x<esc>");
    EXPECT_EQ(t.screenText(), menu);
  }
}

// Elements are 8 cells wide with a blank between them, so eight fit: the eighth starts at 7 * 9 +
// 1 = 64. With 12 columns the window can start no further right than 12 - 8 + 1 = 5.
TEST(MatrixBrowser, WideMatrixScrollsInsideItsColumns) {
  for (const ViewTexts& v : kViewTexts) {
    SCOPED_TRACE(v.scrollHint);
    ScreenTest t(MenuWith({{1, Counting(12)}, {3, Counting(2)}}), v.language);
    t.keys(kBrowser);
    EXPECT_EQ(Window(t), std::make_pair(std::string("    1.00"), std::string("    8.00")));
    ExpectHint(t, 23, v.scrollHint);
    ExpectHint(t, 24, v.letterHint);
    ExpectHint(t, 25, v.browserEsc);
    t.keys("<left>");
    EXPECT_EQ(Window(t), std::make_pair(std::string("    1.00"), std::string("    8.00")));
    // Four steps take the window from columns 1-8 to 5-12; the fifth one below finds no more
    // columns and changes nothing.
    t.keys("<right><right><right><right>");
    EXPECT_EQ(Window(t), std::make_pair(std::string("    5.00"), std::string("   12.00")));
    t.keys("<right>");
    EXPECT_EQ(Window(t), std::make_pair(std::string("    5.00"), std::string("   12.00")));
    const std::string scrolled = t.screenText();
    t.keys("<f1><f2>x");  // read straight from the console: nothing happens
    EXPECT_EQ(t.screenText(), scrolled);
    t.keys("a");  // its own letter starts again at column 1
    EXPECT_EQ(Window(t), std::make_pair(std::string("    1.00"), std::string("    8.00")));
    t.keys("<right>c");  // a narrow one drops the scroll hint
    EXPECT_EQ(t.text(36, 1, 8), "Matrix C");
    EXPECT_EQ(t.row(23), std::string(80, ' '));
    // C has two columns, so the cells of the eighth must have been cleared.
    EXPECT_EQ(t.text(64, 2, 8), std::string(8, ' '));
    EXPECT_EQ(t.text(1, 2, 8), "    1.00");
  }
}

TEST(MatrixDisplay, NarrowWaitsForAnyKeyWithHelp) {
  for (const ViewTexts& v : kViewTexts) {
    SCOPED_TRACE(v.pressAKey);
    // Eight columns are the most that fit without scrolling.
    ScreenTest t(MenuWith({{1, Counting(8)}}), v.language);
    // The factor 1 keeps the values 1 to 8, so Window still shows column numbers.
    t.keys(ScaleA("1"));
    const std::string title = v.resultOf + "    1.00 * A";
    EXPECT_EQ(t.text((80 - test::Cells(title)) / 2, 1, test::Cells(title)), title);
    EXPECT_EQ(Window(t), std::make_pair(std::string("    1.00"), std::string("    8.00")));
    ExpectHint(t, 25, v.pressAKey);
    EXPECT_EQ(t.row(24), std::string(80, ' '));
    const std::string display = t.screenText();
    t.keys("<f1>");
    EXPECT_EQ(t.bg(40, 12), LightGray);
    // This x closes the help and must not count as the key that ends the display.
    t.keys("x");
    EXPECT_EQ(t.screenText(), display);
    t.keys("<right>x");  // a cursor key is not an answer; x is
    // The question is centred around column 40: the English one is 18 cells wide and starts at 40
    // - 9 = 31.
    const int question = test::Cells(v.saveQuestion);
    EXPECT_EQ(t.text(40 - question / 2, 23, question), v.saveQuestion);
  }
}

TEST(MatrixDisplay, WideScrollsAndLeavesOnlyWithEsc) {
  for (const ViewTexts& v : kViewTexts) {
    SCOPED_TRACE(v.displayEsc);
    // One column more than fits, which leaves a single step: columns 1-8 or 2-9.
    ScreenTest t(MenuWith({{1, Counting(9)}}), v.language);
    t.keys(ScaleA("1"));
    ExpectHint(t, 24, v.scrollHint);
    ExpectHint(t, 25, v.displayEsc);
    t.keys("<right>");
    EXPECT_EQ(Window(t), std::make_pair(std::string("    2.00"), std::string("    9.00")));
    t.keys("<right>");
    EXPECT_EQ(Window(t), std::make_pair(std::string("    2.00"), std::string("    9.00")));
    // The first <left> goes back to column 1, and the second has nowhere to go.
    t.keys("<left><left>");
    EXPECT_EQ(Window(t), std::make_pair(std::string("    1.00"), std::string("    8.00")));
    const std::string display = t.screenText();
    // Unlike in the narrow display, other keys don't end the view and F1 opens no help.
    t.keys("<f1><f2>xy<enter>");
    EXPECT_EQ(t.screenText(), display);
    t.keys("<esc>");
    const int question = test::Cells(v.saveQuestion);
    EXPECT_EQ(t.text(40 - question / 2, 23, question), v.saveQuestion);
  }
}

// With two decimals 2000000 needs ten cells, but the second element starts at column 10 and covers
// the last digit, which leaves 2000000.0.
TEST(MatrixDisplay, LongValuesRunIntoTheNextColumn) {
  ScreenTest t(MenuWith({{1, test::FromRows({{1e6, 1}})}}));
  t.keys(MenuItem(3) + MenuItem(1) + "aa");  // A + A
  EXPECT_EQ(t.text(32, 1, 15), "Result of A + A");
  EXPECT_EQ(t.row(2).substr(0, 17), "2000000.0    2.00");
}

// 1e308 + 1e308 passes the largest double, about 1.8e308, and becomes infinite. The mark is 8
// cells wide, so the next column keeps its place, and it is the same for the negative overflow on
// row 3.
TEST(MatrixDisplay, ElementsBeyondTheDoubleRangeSaySoInTheirColumns) {
  for (Language language : {Language::English, Language::Danish}) {
    ScreenTest t(MenuWith({{1, test::FromRows({{1e308, 1}, {-1e308, 2}})}}), language);
    t.keys(MenuItem(3) + MenuItem(1) + "aa");  // A + A overflows in column 1
    const std::string mark = language == Language::English ? " too big" : "for stor";
    EXPECT_EQ(t.row(2).substr(0, 17), mark + "     2.00");
    EXPECT_EQ(t.row(3).substr(0, 17), mark + "     4.00");
    // The mark has a colour of its own, while the finite element beside it keeps the usual one.
    EXPECT_EQ(t.fg(8, 2), LightRed);
    EXPECT_EQ(t.fg(17, 2), LightGreen);
  }
}

}  // namespace
}  // namespace zyrak
