/*
 * Drives RunMenuScreen with a four-entry test menu and checks both what is drawn and which
 * callbacks ran. The callbacks append a mark to the Log kept in the program's state, so the string
 * ran gives their order across several key presses. A test sends keys, then reads the log or the
 * marker's black cell in column 3 while the menu waits for the next key.
 */
#include "shell/menu_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "screen_test.h"

namespace zyrak {
namespace {

using test::ScreenTest;

// What the entries and keys of the test menu ran, in order.
struct Log : ProgramState {
  std::string ran;
  bool allow = false;
};

void RunA(Program& p) { p.State<Log>().ran += "A"; }
void RunB(Program& p) { p.State<Log>().ran += "B"; }
void OnF2(Program& p) { p.State<Log>().ran += "2"; }
// Leaves a mark for refusal as well as consent, so a test can tell a guard that said no from one
// that was not asked.
bool Guard(Program& p) {
  p.State<Log>().ran += p.State<Log>().allow ? "+" : "-";
  return p.State<Log>().allow;
}
void Footer(Program& p) {
  p.console.GotoXY(1, 25);
  p.console.Write("footer");
}

constexpr MenuEntry kEntries[] = {
    {.english = "Alpha", .danish = "Alfa", .run = RunA},
    {.english = "Beta", .danish = "Beta", .run = RunB, .guard = Guard},
    {.english = "Later", .danish = "Senere"},
    {.english = "Leave", .danish = "Forlad", .leaves = true},
};
// Indexed by displayed row, giving the position in kEntries: row 0 shows entry 2 (Senere), row 1
// entry 0 (Alfa). Down and Enter in Danish therefore run RunA.
constexpr uint8_t kDanishOrder[] = {2, 0, 1, 3};

constexpr Menu kMenu{
    .texts = {{.title = "MENU", .subtitle = "sub", .helpLine = "help"},
              {.title = "MENU", .subtitle = "under", .helpLine = "hjælp"}},
    .entries = kEntries,
    .danishOrder = kDanishOrder,
    .functionKeys = {nullptr, OnF2},
    .drawExtras = Footer,
};

struct MenuScreenRun {
  explicit MenuScreenRun(Language language = Language::English)
      : t([](Program& p) { RunMenuScreen(p, kMenu); }, language) {}
  std::string ran() { return t.program().State<Log>().ran; }
  ScreenTest t;
};

TEST(MenuScreen, DrawsEntriesInTheBoxWithExtrasAndTheFirstEntryMarked) {
  MenuScreenRun m;
  EXPECT_EQ(m.t.text(5, 4, 5), "Alpha");
  EXPECT_EQ(m.t.text(5, 7, 5), "Leave");
  EXPECT_EQ(m.t.text(39, 3, 3), "sub");
  EXPECT_EQ(m.t.text(1, 25, 6), "footer");
  EXPECT_EQ(m.t.bg(3, 4), Black);
  EXPECT_EQ(m.t.bg(78, 5), Black);  // shadow of the full-width box
}

TEST(MenuScreen, DanishShowsItsOwnOrderAndRunsWhatItShows) {
  MenuScreenRun m(Language::Danish);
  EXPECT_EQ(m.t.text(5, 4, 6), "Senere");
  EXPECT_EQ(m.t.text(5, 5, 4), "Alfa");
  EXPECT_EQ(m.t.text(38, 3, 5), "under");
  m.t.keys("<down><enter>");
  EXPECT_EQ(m.ran(), "A");
}

TEST(MenuScreen, AnEntryRunsAndTheMenuComesBackWithTheFirstEntrySelected) {
  MenuScreenRun m;
  m.t.keys("<down><down><enter>");  // still to come: straight back
  EXPECT_EQ(m.ran(), "");
  EXPECT_EQ(m.t.bg(3, 4), Black);
  m.t.keys("<enter>");
  EXPECT_EQ(m.ran(), "A");
  EXPECT_EQ(m.t.bg(3, 4), Black);
  // Row 6 is where the marker stood when Later was chosen, so it must be back in the box colour.
  EXPECT_EQ(m.t.bg(3, 6), Cyan);
  // Up from the first entry wraps to Leave, whose leaves flag ends the menu.
  m.t.keys("<up><enter>");
  EXPECT_TRUE(m.t.finished());
}

TEST(MenuScreen, AGuardThatRefusesKeepsTheEntryFromRunning) {
  MenuScreenRun m;
  m.t.keys("<down><enter>");
  EXPECT_EQ(m.ran(), "-");
  m.t.program().State<Log>().allow = true;
  // Down is needed again because the menu came back on Alpha after the refusal.
  m.t.keys("<down><enter>");
  EXPECT_EQ(m.ran(), "-+B");
}

TEST(MenuScreen, AFunctionKeyRunsOverTheMenuWhichKeepsItsSelection) {
  MenuScreenRun m;
  m.t.keys("<down><f1><f2>");  // F1 has no action here: not enabled
  EXPECT_EQ(m.ran(), "2");
  EXPECT_EQ(m.t.bg(3, 5), Black);
  m.t.keys("<enter>");
  EXPECT_EQ(m.ran(), "2-");
}

}  // namespace
}  // namespace zyrak
