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
  Matrix m;
  m.rows = 1;
  m.columns = static_cast<uint8_t>(columns);
  for (int j = 1; j <= columns; ++j) m.at(j, 1) = j;
  return m;
}

// The first and last visible elements of screen row 2.
std::pair<std::string, std::string> Window(ScreenTest& t) { return {t.text(1, 2, 8), t.text(64, 2, 8)}; }

TEST(MatrixBrowser, StartsAtTheLowestLetterAndSwitchesToStoredOnes) {
  ScreenTest t(MenuWith({{4, test::FromRows({{4, 4, 4}})}, {2, test::FromRows({{2}, {-2.5}})}}));
  const std::string menu = t.screenText();
  t.keys(kBrowser);
  EXPECT_EQ(t.text(36, 1, 8), "Matrix B");
  EXPECT_EQ(t.fg(36, 1), White);
  EXPECT_EQ(t.text(1, 2, 8), "    2.00");
  EXPECT_EQ(t.text(1, 3, 8), "   -2.50");
  EXPECT_EQ(t.fg(5, 2), LightGreen);
  EXPECT_EQ(t.text(17, 24, 47), "Press the letter of the matrix you wish to see.");
  EXPECT_EQ(t.text(25, 25, 31), "Press ESC to return to submenu.");
  EXPECT_EQ(t.fg(17, 24), Yellow);
  EXPECT_EQ(t.row(23), std::string(80, ' '));

  t.keys("d");
  EXPECT_EQ(t.text(36, 1, 8), "Matrix D");
  EXPECT_EQ(t.row(2).substr(0, 26), "    4.00     4.00     4.00");
  EXPECT_EQ(t.text(1, 3, 8), std::string(8, ' '));
  t.keys("C<f1>");  // C is free: D stays
  EXPECT_EQ(t.text(36, 1, 8), "Matrix D");
  EXPECT_EQ(t.bg(40, 12), LightGray) << "F1 opens help in a narrow view";
  t.keys("x<esc>");
  EXPECT_EQ(t.screenText(), menu);
}

TEST(MatrixBrowser, WideMatrixScrollsInsideItsColumns) {
  ScreenTest t(MenuWith({{1, Counting(12)}, {3, Counting(2)}}));
  t.keys(kBrowser);
  EXPECT_EQ(Window(t), std::make_pair(std::string("    1.00"), std::string("    8.00")));
  EXPECT_EQ(t.text(12, 23, 57), "Use the cursor keys to move left and right in the matrix.");
  t.keys("<left>");
  EXPECT_EQ(Window(t), std::make_pair(std::string("    1.00"), std::string("    8.00")));
  t.keys("<right><right><right><right>");
  EXPECT_EQ(Window(t), std::make_pair(std::string("    5.00"), std::string("   12.00")));
  t.keys("<right>");
  EXPECT_EQ(Window(t), std::make_pair(std::string("    5.00"), std::string("   12.00")));
  const std::string scrolled = t.screenText();
  t.keys("<f1><f2>x");  // read straight from the console: nothing happens
  EXPECT_EQ(t.screenText(), scrolled);
  t.keys("a");  // its own letter starts again at column 1
  EXPECT_EQ(Window(t), std::make_pair(std::string("    1.00"), std::string("    8.00")));
  t.keys("c");  // a narrow one drops the scroll hint
  EXPECT_EQ(t.text(36, 1, 8), "Matrix C");
  EXPECT_EQ(t.row(23), std::string(80, ' '));
  EXPECT_EQ(t.text(64, 2, 8), std::string(8, ' '));
}

TEST(MatrixDisplay, NarrowWaitsForAnyKeyWithHelp) {
  ScreenTest t(MenuWith({{1, Counting(8)}}));
  t.keys(ScaleA("1"));
  EXPECT_EQ(t.text(29, 1, 22), "Result of     1.00 * A");
  EXPECT_EQ(Window(t), std::make_pair(std::string("    1.00"), std::string("    8.00")));
  EXPECT_EQ(t.text(29, 25, 22), "Press a key to return!");
  EXPECT_EQ(t.fg(29, 25), Yellow);
  const std::string display = t.screenText();
  t.keys("<f1>");
  EXPECT_EQ(t.bg(40, 12), LightGray);
  t.keys("x");
  EXPECT_EQ(t.screenText(), display);
  t.keys("<right>x");  // a cursor key is not an answer; x is
  EXPECT_EQ(t.text(31, 23, 18), "Save matrix (Y/N)?");
}

TEST(MatrixDisplay, WideScrollsAndLeavesOnlyWithEsc) {
  ScreenTest t(MenuWith({{1, Counting(9)}}));
  t.keys(ScaleA("1"));
  EXPECT_EQ(t.text(12, 24, 57), "Use the cursor keys to move left and right in the matrix.");
  EXPECT_EQ(t.text(30, 25, 20), "Press ESC to return.");
  t.keys("<right>");
  EXPECT_EQ(Window(t), std::make_pair(std::string("    2.00"), std::string("    9.00")));
  t.keys("<right>");
  EXPECT_EQ(Window(t), std::make_pair(std::string("    2.00"), std::string("    9.00")));
  t.keys("<left><left>");
  EXPECT_EQ(Window(t), std::make_pair(std::string("    1.00"), std::string("    8.00")));
  const std::string display = t.screenText();
  t.keys("<f1><f2>xy<enter>");
  EXPECT_EQ(t.screenText(), display);
  t.keys("<esc>");
  EXPECT_EQ(t.text(31, 23, 18), "Save matrix (Y/N)?");
}

TEST(MatrixDisplay, LongValuesRunIntoTheNextColumn) {
  ScreenTest t(MenuWith({{1, test::FromRows({{1e6, 1}})}}));
  t.keys(MenuItem(3) + MenuItem(1) + "aa");  // A + A
  EXPECT_EQ(t.text(32, 1, 15), "Result of A + A");
  EXPECT_EQ(t.row(2).substr(0, 17), "2000000.0    2.00");
}

}  // namespace
}  // namespace zyrak
