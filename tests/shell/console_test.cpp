/*
 * Runs small programs against the console on a ScreenTest and checks the cells, colours, cursor
 * and key codes that result. A program waits at ReadKey, so checks made before a key is sent see
 * the screen as it stood there.
 */
#include "shell/console.h"

#include <gtest/gtest.h>

#include "screen_test.h"

namespace zyrak {
namespace {

using test::ScreenTest;

TEST(Console, WrapScrollAndIgnoredPositions) {
  ScreenTest t([](Program& p) {
    Console& c = p.console;
    c.TextBackground(Blue);
    c.ClrScr();
    c.GotoXY(79, 3);
    // Columns 79 and 80 take a and b, and c wraps to column 1 of row 4.
    c.Write("abc");
    c.GotoXY(5, 5);
    c.GotoXY(0, 9);   // ignored
    c.GotoXY(81, 9);  // ignored
    c.GotoXY(5, 26);  // ignored
    c.Write("x");
    c.ReadKey();
    c.GotoXY(1, 25);
    c.Write("bottom");
    c.GotoXY(80, 25);
    c.TextBackground(Red);
    c.Write("Z");
    c.ReadKey();
  });
  EXPECT_EQ(t.text(79, 3, 2), "ab");
  EXPECT_EQ(t.text(1, 4, 1), "c");
  EXPECT_EQ(t.text(5, 5, 1), "x");
  t.keys("k");
  // Writing the last cell moved everything up one row; the new row has the current colours.
  EXPECT_EQ(t.text(79, 2, 2), "ab");
  EXPECT_EQ(t.text(1, 24, 6), "bottom");
  EXPECT_EQ(t.text(80, 24, 1), "Z");
  EXPECT_EQ(t.bg(1, 25), Red);
  EXPECT_EQ(t.cursorColumn(), 1);
  EXPECT_EQ(t.cursorRow(), 25);
}

TEST(Console, ColoursBlinkAndClearToEndOfRow) {
  ScreenTest t([](Program& p) {
    Console& c = p.console;
    c.TextBackground(Cyan);
    c.ClrScr();
    c.Write("0123456789");
    c.GotoXY(4, 1);
    c.TextBackground(Red);
    // Clears columns 4 to 80 to Red and leaves 1 to 3 Cyan; the cursor stays at column 4, where
    // the ! then lands.
    c.ClrEol();
    c.TextColor(LightRed + kBlink);
    c.Write("!");
    EXPECT_EQ(c.CurrentTextColour(), LightRed + kBlink);
    EXPECT_EQ(c.CurrentBackgroundColour(), Red);
    c.ReadKey();
  });
  EXPECT_EQ(t.row(1).substr(0, 4), "012!");
  EXPECT_EQ(t.bg(2, 1), Cyan);
  EXPECT_EQ(t.bg(80, 1), Red);
  EXPECT_EQ(t.fg(4, 1), LightRed);
  EXPECT_TRUE(t.blink(4, 1));
  EXPECT_FALSE(t.blink(3, 1));
}

TEST(Console, ExtendedKeysArriveAsZeroThenScanCode) {
  std::vector<int> codes;
  ScreenTest t([&](Program& p) {
    // The three keys make five codes, 0 59 a 0 72, so the fourth read gets only the first half of
    // the up arrow.
    for (int i = 0; i < 4; ++i) codes.push_back(p.console.ReadKey());
  });
  t.keys("<f1>a<up>");
  EXPECT_EQ(codes, (std::vector<int>{0, 59, 'a', 0}));
}

TEST(Console, DanishLettersAndBoxDrawingBecomeCodePage865) {
  ScreenTest t([](Program& p) {
    p.console.Write("æøåÆØÅ╔═²");
    p.console.ReadKey();
  });
  const uint8_t expected[] = {145, 155, 134, 146, 157, 143, 201, 205, 253};
  // Each character takes one cell, though it is two or three bytes long in UTF-8.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(t.ch(i + 1, 1), expected[i]) << i;
  EXPECT_EQ(t.text(1, 1, 9), "æøåÆØÅ╔═²");
}

}  // namespace
}  // namespace zyrak
