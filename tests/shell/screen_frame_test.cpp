/*
 * Checks what CalculatorFrame puts on the screen, the number of intro lines it returns and where
 * it leaves the cursor. Each program stops in ReadKey after the call, so the expectations see the
 * finished frame.
 */
#include "shell/screen_frame.h"

#include <gtest/gtest.h>

#include "screen_test.h"

namespace zyrak {
namespace {

using test::ScreenTest;

TEST(CalculatorFrame, ClearsDrawsTheHeadingAndIntroUpToTheFirstEmptyLine) {
  int written = -1;
  ScreenTest t([&](Program& p) {
    p.console.HideCursor();
    p.console.TextBackground(Red);
    p.console.ClrScr();
    written = CalculatorFrame(p.console, "TITLE", {"first line", "second", "", "never"});
    p.console.ReadKey();
  });
  // Two lines on rows 4 and 5 give a count of 2 and a cursor on row 6.
  EXPECT_EQ(written, 2);
  EXPECT_TRUE(t.cursorVisible());
  EXPECT_EQ(t.bg(1, 25), Blue);
  EXPECT_EQ(t.text(38, 2, 5), "TITLE");
  EXPECT_EQ(t.fg(1, 3), Red);  // separator below the title
  EXPECT_EQ(t.text(35, 4, 10), "first line");
  EXPECT_EQ(t.fg(35, 4), Yellow);
  EXPECT_EQ(t.text(37, 5, 6), "second");
  EXPECT_EQ(t.row(6), std::string(80, ' '));
  EXPECT_EQ(t.cursorColumn(), 1);
  EXPECT_EQ(t.cursorRow(), 6);
}

TEST(CalculatorFrame, WithoutIntroTheCursorEndsBelowTheHeading) {
  ScreenTest t([](Program& p) {
    CalculatorFrame(p.console, "T");
    p.console.ReadKey();
  });
  // Without intro the cursor stays on row 5, although a first intro line would go on row 4.
  EXPECT_EQ(t.cursorRow(), 5);
  EXPECT_EQ(t.row(4), std::string(80, ' '));
}

}  // namespace
}  // namespace zyrak
