/*
 * Runs small drawing programs on a ScreenTest and checks the cells that title boxes, centred lines
 * and popup windows leave behind. Each lambda draws and then stops in ReadKey, and the
 * expectations read the screen at that pause. A lambda with a second ReadKey shows its next state
 * once t.keys has released the first. Columns and rows count from 1.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "screen_test.h"
#include "shell/heading.h"
#include "shell/window.h"

namespace zyrak {
namespace {

using test::ScreenTest;

TEST(Heading, TitleBoxAndCentredLines) {
  ScreenTest t([](Program& p) {
    Console& c = p.console;
    c.TextBackground(Blue);
    c.ClrScr();
    TitleBox(c, "QUADRATIC EQUATION");
    c.Write("@");
    CentredLine(c, Yellow, 10, std::string(80, 'x'));
    c.Write("#");
    CentredText(c, Yellow, 14, std::string(85, 'y'));
    c.ReadKey();
  });
  for (int col : {1, 80}) {
    EXPECT_EQ(t.text(col, 1, 1), "─");
    EXPECT_EQ(t.fg(col, 3), Red);
  }
  // Centring starts at column 40 - length div 2: the title has 18 characters, so 40 - 9 = 31.
  EXPECT_EQ(t.text(31, 2, 18), "QUADRATIC EQUATION");
  EXPECT_EQ(t.fg(31, 2), White);
  EXPECT_EQ(t.text(1, 5, 1), "@");  // TitleBox leaves the cursor at (1,5)
  EXPECT_EQ(t.text(1, 10, 80), std::string(80, 'x'));
  EXPECT_EQ(t.text(1, 12, 1), "#") << "an 80-character line wraps, then the new line";
  EXPECT_EQ(t.text(1, 14, 80), std::string(80, 'y')) << "cut to 80 from column 1";
  // The five characters beyond 80 must not spill onto the next row.
  EXPECT_EQ(t.text(1, 15, 1), " ");
}

TEST(PopupWindow, FrameTitleAndRestore) {
  ScreenTest t([](Program& p) {
    Console& c = p.console;
    c.TextBackground(Blue);
    c.ClrScr();
    c.GotoXY(6, 10);
    c.Write("under the window");
    PopupWindow w(c);
    w.SetWindowBounds(5, 9, 25, 12);
    w.SetFrameColours(White, Red);
    w.SetTitleColours(Blue, Red);
    w.SetWindowTitle(" Calc ");
    // Saved once the bounds are set and before anything is drawn: the text at (6,10) lies inside
    // the box and would be lost otherwise.
    w.SaveWindowArea();
    w.DrawWindowFrame();
    w.DrawWindowTitle();
    c.ReadKey();
    w.RestoreWindowArea();
    c.ReadKey();
  });
  EXPECT_EQ(t.text(5, 9, 4), "╔═══");
  EXPECT_EQ(t.text(25, 9, 1), "╗");
  EXPECT_EQ(t.text(5, 10, 2), "║ ");
  EXPECT_EQ(t.text(25, 11, 1), "║");
  EXPECT_EQ(t.text(5, 12, 2), "╚═");
  EXPECT_EQ(t.text(25, 12, 1), "╝");
  EXPECT_EQ(t.bg(10, 10), Red);
  // Title from column left + (right-left) div 2 - length div 2 - 1 = 11: a space, the title, a space.
  EXPECT_EQ(t.text(11, 9, 8), "  Calc  ");
  // Column 13 holds the C: 11 is the added space, 12 the title's own leading space.
  EXPECT_EQ(t.fg(13, 9), Blue);
  t.keys("x");
  EXPECT_EQ(t.text(6, 10, 16), "under the window");
  EXPECT_EQ(t.bg(5, 9), Blue);
}

TEST(PopupWindow, LongTitleIsCutTo80) {
  ScreenTest t([](Program& p) {
    PopupWindow w(p.console);
    w.SetWindowBounds(1, 1, 80, 3);
    w.SetWindowTitle(std::string(90, 't'));
    w.DrawWindowTitle();  // starts at column 40 - 40 - 1: ignored, so at the cursor
    p.console.ReadKey();
  });
  std::string all = t.screenText();
  EXPECT_EQ(std::count(all.begin(), all.end(), 't'), 80);
}

}  // namespace
}  // namespace zyrak
