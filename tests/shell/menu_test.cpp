#include "shell/menu.h"

#include <gtest/gtest.h>

#include "screen_test.h"

namespace zyrak {
namespace {

using test::ScreenTest;

MenuList ThreeItems() {
  MenuList list;
  list.items[0] = "One";
  list.items[1] = "Two";
  list.items[2] = "Three";
  list.title = "TITLE";
  list.helpLine = "help";
  return list;
}

// Runs a 3-entry menu at (10,5)-(50) and records what it returned.
struct MenuRun {
  int result = -1;
  int selection = 2;
  MenuList list = ThreeItems();
  ScreenTest t{[this](Program& p) {
    p.console.TextBackground(Blue);
    p.console.ClrScr();
    result = RunMenu(p.console, {.left = 10, .top = 5, .right = 50}, 3, selection, list);
  }};
};

TEST(Menu, DrawsBoxShadowHeadingsAndEntries) {
  MenuRun m;
  ScreenTest& t = m.t;
  // Box rows 5..11 (top .. top+n+3), columns 10..50.
  EXPECT_EQ(t.bg(10, 5), Cyan);
  EXPECT_EQ(t.bg(50, 11), Cyan);
  EXPECT_EQ(t.bg(9, 5), Blue);
  EXPECT_EQ(t.bg(10, 12), Blue);
  // Shadow: columns 51-52 on rows 6..12, row 12 from column 12 to 52.
  EXPECT_EQ(t.bg(51, 5), Blue);
  for (int row = 6; row <= 12; ++row) EXPECT_EQ(t.bg(51, row), Black) << row;
  EXPECT_EQ(t.bg(52, 12), Black);
  EXPECT_EQ(t.bg(12, 12), Black);
  EXPECT_EQ(t.bg(11, 12), Blue);
  // Headings centred on the screen: column 40 - length div 2.
  EXPECT_EQ(t.text(38, 5, 5), "TITLE");
  EXPECT_EQ(t.fg(38, 5), White);
  EXPECT_EQ(t.text(38, 11, 4), "help");
  EXPECT_EQ(t.fg(38, 11), Yellow);
  EXPECT_EQ(t.text(13, 7, 3), "One");
  EXPECT_EQ(t.text(13, 9, 5), "Three");
  EXPECT_EQ(t.fg(13, 9), Blue);
  // The marker is a black cell in column left+1 on the selected entry, the cursor on it.
  EXPECT_EQ(t.bg(11, 8), Black);
  EXPECT_EQ(t.bg(11, 7), Cyan);
  EXPECT_EQ(t.cursorColumn(), 11);
  EXPECT_EQ(t.cursorRow(), 8);
}

TEST(Menu, UpAndDownWrapAround) {
  MenuRun m;
  m.t.keys("<up><up>");
  EXPECT_EQ(m.t.bg(11, 9), Black);
  EXPECT_EQ(m.t.bg(11, 7), Cyan);
  m.t.keys("<down>");
  EXPECT_EQ(m.t.bg(11, 7), Black);
  EXPECT_EQ(m.t.bg(11, 9), Cyan);
  m.t.keys("<enter>");
  EXPECT_TRUE(m.t.finished());
  EXPECT_EQ(m.result, 1);
  EXPECT_EQ(m.selection, 1);
}

TEST(Menu, EscLettersAndDisabledFunctionKeysChangeNothing) {
  MenuRun m;
  m.t.keys("<esc>aT1 <f1><f2><left><pgdn>");
  EXPECT_FALSE(m.t.finished());
  EXPECT_EQ(m.t.bg(11, 8), Black);
  m.t.keys("<enter>");
  EXPECT_EQ(m.result, 2);
}

TEST(Menu, EnabledFunctionKeyReturnsItsCodeAndKeepsTheSelection) {
  MenuRun m;
  EnableMenuHotKey(2, m.list);
  EnableMenuHotKey(13, m.list);  // out of range: nothing
  m.t.keys("<down><f1>");
  EXPECT_FALSE(m.t.finished());
  m.t.keys("<f2>");
  EXPECT_TRUE(m.t.finished());
  EXPECT_EQ(m.result, 60);
  EXPECT_EQ(m.selection, 3);
}

TEST(Menu, EmptySubtitleLeavesItsRowInTheBoxColour) {
  MenuRun m;
  EXPECT_EQ(m.t.text(10, 6, 41), std::string(41, ' '));
  EXPECT_EQ(m.t.bg(40, 6), Cyan);
}

}  // namespace
}  // namespace zyrak
