/*
 * Draws boxes and two kinds of shadow on a Blue screen, then reads back cells inside the box, in
 * the shadow and just outside both.
 */
#include "shell/box.h"

#include <gtest/gtest.h>

#include "screen_test.h"

namespace zyrak {
namespace {

using test::ScreenTest;

// A box at (10,5)-(19,7) on a Blue screen.
ScreenTest BoxOnBlue(void (*draw)(Console&)) {
  return ScreenTest([draw](Program& p) {
    p.console.TextBackground(Blue);
    p.console.ClrScr();
    draw(p.console);
    p.console.ReadKey();
  });
}

TEST(Box, FillAndDropShadowCoverTheBoxAndTheCellsRightAndBelowIt) {
  ScreenTest t = BoxOnBlue([](Console& c) {
    c.TextColor(Yellow);
    c.TextBackground(Cyan);
    FillBox(c, {10, 5, 19, 7});
    DropShadow(c, {10, 5, 19, 7});
  });
  EXPECT_EQ(t.bg(10, 5), Cyan);
  EXPECT_EQ(t.bg(19, 7), Cyan);
  EXPECT_EQ(t.bg(20, 5), Blue);
  for (int row = 6; row <= 8; ++row) {
    EXPECT_EQ(t.bg(20, row), Black) << row;
    EXPECT_EQ(t.bg(21, row), Black) << row;
  }
  EXPECT_EQ(t.bg(22, 6), Blue);
  // The bottom shadow starts two columns in from the box's left edge: columns 12 to 21 for a box
  // that starts at column 10.
  EXPECT_EQ(t.bg(11, 8), Blue);
  EXPECT_EQ(t.bg(12, 8), Black);
  EXPECT_EQ(t.fg(12, 8), Yellow);  // the text colour is left alone
  EXPECT_EQ(t.text(10, 8, 12), "  " + std::string(10, ' '));
}

TEST(Box, HalfBlockShadowUnderAndBesideAOneRowBox) {
  ScreenTest t = BoxOnBlue([](Console& c) { HalfBlockShadow(c, {10, 5, 19, 5}, Blue); });
  EXPECT_EQ(t.ch(10, 6), ' ');
  // Code 223 is the upper half block and 220 the lower, so the shadow is half a row high both
  // below and beside the box.
  for (int column = 11; column <= 20; ++column) EXPECT_EQ(t.ch(column, 6), 223) << column;
  EXPECT_EQ(t.ch(21, 6), ' ');
  EXPECT_EQ(t.ch(20, 5), 220);
  EXPECT_EQ(t.fg(20, 5), Black);
  EXPECT_EQ(t.bg(20, 5), Blue);
}

}  // namespace
}  // namespace zyrak
