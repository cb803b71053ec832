// Screen readers follow the cursor: shown or not, it sits on the focus at
// every kind of wait for a key, from the first frame of each.
#include <gtest/gtest.h>

#include <string>

#include "app/run.h"
#include "screen_checks.h"
#include "screen_test.h"
#include "started_program.h"

namespace zyrak {
namespace {

using test::Cells;
using test::ScreenTest;
using test::StartedProgram;

TEST(CursorFocus, LanguageMenuAtItsMarkedEntry) {
  ScreenTest t([](Program& p) { RunOnProgram(p, 1 << 30); });
  EXPECT_EQ(t.text(28, 12, 13), "Dansk version");
  EXPECT_EQ(t.bg(26, 12), Black);  // the marker
  EXPECT_EQ(t.cursorColumn(), 26);
  EXPECT_EQ(t.cursorRow(), 12);
  t.keys("<down>");
  EXPECT_EQ(t.cursorRow(), 13);
}

TEST(CursorFocus, MenusFieldsAndQuestionsEachWhereTheFocusIs) {
  StartedProgram t(Language::English);
  struct Wait {
    std::string keys;     // from the last wait
    std::string text;     // what the cursor follows: it ends right before the cursor
    int column, row;      // where that text starts
    bool atText = false;  // the cursor on the text's first cell (a menu's marker)
  };
  const Wait waits[] = {
      {"", " ", 3, 4, true},  // the main menu's first entry, its marker
      {"<down>", " ", 3, 5, true},
      {"<up>" + t.MainMenuKeys("2D - Vectors"), " ", 3, 4, true},  // the submenu
      {"<enter>3", "3", 0, 0},                                     // the field being typed
      {"4", "34", 0, 0},
      {"<enter>4<enter>-2<enter>-1<enter>", "Graphic (Y/N)?", 34, 23},
      {"n", "or return to the (S)ubmenu", 27, 23},  // the after-result question
  };
  for (const Wait& w : waits) {
    if (!w.keys.empty()) t.keys(w.keys);
    const int column = t.cursorColumn(), row = t.cursorRow();
    if (w.row == 0) {
      // A field: the typed text ends where the cursor is.
      EXPECT_EQ(t.text(column - Cells(w.text), row, Cells(w.text)), w.text) << "after " << w.keys;
    } else if (w.atText) {
      EXPECT_EQ(row, w.row) << "after " << w.keys;
      EXPECT_EQ(column, w.column) << "after " << w.keys;
      EXPECT_EQ(t.bg(column, row), Black) << "after " << w.keys;
    } else {
      EXPECT_EQ(t.text(w.column, w.row, Cells(w.text)), w.text) << "after " << w.keys;
      EXPECT_EQ(row, w.row) << "after " << w.keys;
      EXPECT_EQ(column, w.column + Cells(w.text)) << "after " << w.keys;
    }
  }
}

}  // namespace
}  // namespace zyrak
