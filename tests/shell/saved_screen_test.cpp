#include "shell/saved_screen.h"

#include <gtest/gtest.h>

#include "screen_test.h"

namespace zyrak {
namespace {

using test::ScreenTest;

// Saves with the cursor hidden at (7,3) in LightGreen on Blue, then changes
// cells, cursor and colours inside and outside the area, and restores.
TEST(SavedScreen, PutsBackTheAreaTheCursorAndTheColours) {
  ScreenTest t([](Program& p) {
    Console& c = p.console;
    c.TextBackground(Blue);
    c.ClrScr();
    c.Write("abcdefghij");
    c.TextColor(LightGreen);
    c.GotoXY(7, 3);
    c.HideCursor();
    SavedScreen saved(c, {1, 1, 5, 2});
    c.TextColor(Red);
    c.TextBackground(Cyan);
    c.GotoXY(1, 1);
    c.Write("XXXXXXXX");
    c.ShowCursor();
    saved.Restore();
    c.Write("+");
    saved.Restore();  // once only: the "+" at (7,3) stays
    c.ReadKey();
  });
  EXPECT_EQ(t.text(1, 1, 10), "abcdeXXXij");
  EXPECT_EQ(t.bg(1, 1), Blue);
  EXPECT_EQ(t.bg(6, 1), Cyan);
  EXPECT_FALSE(t.cursorVisible());
  EXPECT_EQ(t.text(7, 3, 1), "+");
  EXPECT_EQ(t.fg(7, 3), LightGreen);
  EXPECT_EQ(t.bg(7, 3), Blue);
  EXPECT_EQ(t.cursorColumn(), 8);
}

TEST(SavedScreen, WholeScreenWithAVisibleCursor) {
  ScreenTest t([](Program& p) {
    Console& c = p.console;
    c.GotoXY(20, 10);
    c.ShowCursor();
    SavedScreen saved(c);
    c.HideCursor();
    c.TextBackground(Red);
    c.ClrScr();
    saved.Restore();
    c.ReadKey();
  });
  EXPECT_EQ(t.bg(80, 25), Black);
  EXPECT_TRUE(t.cursorVisible());
  EXPECT_EQ(t.cursorColumn(), 20);
  EXPECT_EQ(t.cursorRow(), 10);
}

}  // namespace
}  // namespace zyrak
