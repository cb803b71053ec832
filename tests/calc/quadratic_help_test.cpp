// F1 on the quadratic-equation screen: the screen's own topic from the help
// file that ships with the program, in the chosen language.
#include <gtest/gtest.h>

#include <string>

#include "calc/quadratic_screen.h"
#include "input/help_file.h"
#include "screen_checks.h"
#include "screen_test.h"

namespace zyrak {
namespace {

using test::ScreenTest;

TEST(QuadraticHelp, F1ShowsTopic5AndPutsTheScreenBack) {
  struct Case {
    Language language;
    std::string title, firstLine, bPrompt;
    int lines;  // the topic's text lines, which size the window
  };
  const Case cases[] = {
      {Language::English, "Quadratic equation", "Solves the equation  Ax² + Bx + C = 0  for real x.",
       "State B: ", 18},
      {Language::Danish, "Andengradsligning", "Løser ligningen  Ax² + Bx + C = 0  for reelle x.",
       "Angiv B: ", 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ScreenTest t(
        [](Program& p) {
          p.State<HelpState>().path = test::ShippedHelpFile();
          RunQuadraticEquation(p);
        },
        c.language);
    t.keys("1,5");  // part of A typed before F1
    const TextScreen before = t.backend().shown();
    ASSERT_EQ(t.cursorColumn(), 13);
    ASSERT_EQ(t.cursorRow(), 8);

    t.keys("<f1>");
    const int n = c.lines;
    const int top = 12 - n / 2;  // 3 for 18 lines
    EXPECT_EQ(t.text(4, top, 1), "╔");
    EXPECT_EQ(t.text(76, 13 + n / 2 + n % 2, 1), "╝");
    EXPECT_NE(t.row(top).find("  " + c.title + "  "), std::string::npos) << t.row(top);
    EXPECT_EQ(t.text(5, top + 1, 71).substr(0, c.firstLine.size()), c.firstLine);
    EXPECT_EQ(t.fg(5, top + 1), Yellow);
    EXPECT_EQ(t.bg(5, top + 1), LightGray);
    EXPECT_FALSE(t.cursorVisible());

    t.keys("<esc>");
    EXPECT_TRUE(t.backend().shown().cells == before.cells);
    EXPECT_EQ(t.cursorColumn(), 13);
    EXPECT_EQ(t.cursorRow(), 8);
    EXPECT_TRUE(t.cursorVisible());

    // The field goes on where it was: 1,5 and then Enter is A = 1.5.
    t.keys("<enter>");
    EXPECT_EQ(t.text(1, 10, 9), c.bPrompt);
  }
}

}  // namespace
}  // namespace zyrak
