/*
 * Runs the program against a simulated screen, types key scripts and checks the text, colours and
 * cursor that result. The start-up tests enter through RunOnProgram with an amount of memory; the
 * others begin at the main menu in a chosen language through StartedProgram. Positions are column
 * then row, counted from 1, and a black cell left of an entry marks it as selected. Main menu rows
 * are mostly computed from the table in MainMenu(). Within a test, keys() goes on from the state
 * the previous call left, so the order of calls matters.
 */
#include "app/main_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run.h"
#include "screen_checks.h"
#include "screen_test.h"
#include "shell/menu.h"
#include "started_program.h"

namespace zyrak {
namespace {

using test::Cells;
using test::Centred;
using test::ScreenTest;
using test::StartedProgram;

// Handed to RunOnProgram as the available memory, large enough to get past the check against
// kRequiredMemory.
constexpr size_t kPlenty = 1 << 30;

TEST(StartUp, TitleScreenThenLanguageMenuAfterTwoSeconds) {
  ScreenTest t([](Program& p) { RunOnProgram(p, kPlenty); });
  ASSERT_EQ(t.delays().size(), 1u);
  EXPECT_EQ(t.delays()[0].milliseconds, 2000);
  // This is the screen as it stood during the wait, whereas t.text() and t.fg() below read the
  // screen as it is now, with the language menu already drawn.
  const TextScreen title = t.screenDuringDelay(0);
  EXPECT_EQ(title.at(37, 11).ch, 'T');
  // An attribute holds the foreground in its low four bits and the background above them: White on
  // Blue is 15 | 1 << 4, or 0x1F.
  EXPECT_EQ(title.at(37, 11).attr, White | Blue << 4);
  EXPECT_EQ(title.at(36, 13).ch, 'P');
  EXPECT_EQ(title.at(43, 13).attr, Green | Blue << 4);
  EXPECT_EQ(title.at(36, 5).ch, ' ') << "the program's name comes after the wait";
  EXPECT_EQ(t.text(35, 5, 10), "Zyrak V4.1");
  EXPECT_EQ(t.fg(35, 5), LightGreen);
  EXPECT_EQ(t.text(33, 19, 14), "Programmed by:");
  EXPECT_EQ(t.fg(34, 21), White);
  // The language menu over it.
  EXPECT_EQ(t.text(31, 10, 19), "CHOICE OF LANGUAGE:");
  EXPECT_EQ(t.text(28, 12, 13), "Dansk version");
  EXPECT_EQ(t.text(28, 13, 15), "English version");
  EXPECT_EQ(t.text(34, 15, 12), "Your choice?");
  EXPECT_EQ(t.bg(25, 10), Cyan);
  EXPECT_EQ(t.bg(26, 12), Black);  // marker on entry 1
  EXPECT_FALSE(t.cursorVisible());
}

TEST(StartUp, LanguageMenuIgnoresEscAndFunctionKeys) {
  ScreenTest t([](Program& p) { RunOnProgram(p, kPlenty); });
  t.keys("<esc><f1><f2>x");
  EXPECT_EQ(t.text(31, 10, 19), "CHOICE OF LANGUAGE:");
  // Enter takes the entry under the marker. It gives Danish, entry 1, only if the keys before it
  // neither chose anything nor moved the marker.
  t.keys("<enter>");
  EXPECT_EQ(t.program().language, Language::Danish);
  // The Danish title is in capitals and the English one is not, so this text also shows which
  // language was drawn.
  EXPECT_EQ(t.text(35, 2, 10), "ZYRAK V4.1");
}

TEST(StartUp, NotEnoughMemoryEndsBeforeTheTitleScreen) {
  // One less than the requirement tests the exact limit. No key is typed, so the program has to
  // end by itself.
  ScreenTest t([](Program& p) { RunOnProgram(p, kRequiredMemory - 1); });
  EXPECT_TRUE(t.finished());
  EXPECT_EQ(t.text(1, 1, 27), "Not enough memory available");
  EXPECT_EQ(t.fg(1, 1), LightGray);
  EXPECT_EQ(t.bg(1, 1), Black);
  EXPECT_EQ(t.cursorRow(), 2);
}

// What one language's main menu should show. The footer columns belong to the case because they
// depend on text length: the 59-character English legend starts at column 11, the 50-character
// Danish one at 16, both centred in 80 columns.
struct MainMenuCase {
  Language language;
  std::string title, subtitle, helpLine, legend;
  int legendColumn;
  std::string f1, f2;
  int keysColumn;
  std::string entry3, entry7, lastEntry;
};

// The main menu's rows, from its table: entry k, the last entry and the
// box's bottom row (the help line).
int EntryRow(int k) { return MenuEntryRow(MainMenu().box, k); }
int EntryCount() { return static_cast<int>(MainMenu().entries.size()); }
// Entries are numbered from 1, so the count is also the number of the last one.
int LastEntryRow() { return EntryRow(EntryCount()); }
int BottomRow() { return MenuBottomRow(MainMenu().box, EntryCount()); }

class MainMenuTexts : public testing::TestWithParam<MainMenuCase> {};

TEST_P(MainMenuTexts, BoxEntriesAndFooter) {
  const MainMenuCase& c = GetParam();
  StartedProgram t(c.language);
  EXPECT_TRUE(Centred(t, 2, c.title, White));
  EXPECT_TRUE(Centred(t, 3, c.subtitle, LightBlue));
  EXPECT_EQ(t.fg(15, BottomRow()), Yellow);
  EXPECT_NE(t.row(BottomRow()).find(c.helpLine), std::string::npos);
  // A fixed row is needed here: the other rows come from the program's own table, and a shift
  // there would move screen and expectation together.
  EXPECT_EQ(EntryRow(1), 4);
  EXPECT_EQ(t.text(5, EntryRow(3), Cells(c.entry3)), c.entry3);
  EXPECT_EQ(t.text(5, EntryRow(7), Cells(c.entry7)), c.entry7);
  EXPECT_EQ(t.text(5, LastEntryRow(), Cells(c.lastEntry)), c.lastEntry);
  EXPECT_EQ(t.fg(5, LastEntryRow()), Blue);
  // One row separates the last entry from the help line.
  EXPECT_EQ(BottomRow(), LastEntryRow() + 2);
  // Every entry of the table, in the language's order.
  const std::vector<std::string> entries = test::MainMenuEntries(c.language);
  // The expected list needs an item for every entry in the table; entry 1 is entries[0].
  for (int k = 1; k <= EntryCount(); ++k)
    EXPECT_EQ(t.text(5, EntryRow(k), Cells(entries[k - 1])), entries[k - 1]) << "entry " << k;
  // Box columns 2..77, rows 2..the help line; shadow columns 78-79 and the row below.
  EXPECT_EQ(t.bg(2, 2), Cyan);
  EXPECT_EQ(t.bg(77, BottomRow()), Cyan);
  EXPECT_EQ(t.bg(78, 3), Black);
  EXPECT_EQ(t.bg(79, BottomRow() + 1), Black);
  // The shadow is the box moved two columns right and one row down. It therefore misses column 78
  // on the box's top row and, in the row below the box, begins at column 4, not 3.
  EXPECT_EQ(t.bg(78, 2), Blue);
  EXPECT_EQ(t.bg(4, BottomRow() + 1), Black);
  EXPECT_EQ(t.bg(3, BottomRow() + 1), Blue);
  EXPECT_EQ(t.bg(3, 4), Black);  // marker on entry 1
  // Footer.
  EXPECT_EQ(t.text(c.legendColumn, 22, Cells(c.legend)), c.legend);
  EXPECT_EQ(t.fg(c.legendColumn, 22), LightGray);
  EXPECT_EQ(t.text(c.keysColumn, 23, 4), "F1: ");
  EXPECT_EQ(t.fg(c.keysColumn, 23), Magenta);
  // Widths are in screen cells, not bytes: "On-line hjælp" fills 13 cells but takes 14 bytes in
  // UTF-8.
  EXPECT_EQ(t.text(c.keysColumn + 4, 23, Cells(c.f1)), c.f1);
  EXPECT_EQ(t.fg(c.keysColumn + 4, 24), LightBlue);
  EXPECT_EQ(t.text(c.keysColumn, 24, 4), "F2: ");
  EXPECT_EQ(t.text(c.keysColumn + 4, 24, Cells(c.f2)), c.f2);
  EXPECT_FALSE(t.cursorVisible());
}

// Runs the same test body once for each language. The function at the end names the cases after
// their language, where gtest would otherwise number them.
INSTANTIATE_TEST_SUITE_P(
    BothLanguages, MainMenuTexts,
    testing::Values(MainMenuCase{Language::English, "Zyrak V4.1", "main menu",
                                 "Choose one of the functions above using cursor keys",
                                 "The following keys can be used at any point in the program:", 11,
                                 "On-line help", "Simple calculator", 30, "Linear algebra",
                                 "Computation of interest", "End program"},
                    MainMenuCase{Language::Danish, "ZYRAK V4.1", "hovedmenu",
                                 "Vælg en af ovenstående funktioner med cursortasterne",
                                 "Følgende taster kan benyttes overalt i programmet:", 16, "On-line hjælp",
                                 "Simpel regnemaskine", 28, "Rentesregning", "Sandsynlighedsregning",
                                 "Afslut program"}),
    [](const testing::TestParamInfo<MainMenuCase>& c) { return test::LanguageName(c.param.language); });

TEST(MainMenu, WrapsAroundAndEndsWithTheLastEntry) {
  StartedProgram t(Language::English);
  t.keys("<up>");
  EXPECT_EQ(t.bg(3, LastEntryRow()), Black);
  t.keys("<down>");
  EXPECT_EQ(t.bg(3, 4), Black);
  // Up from entry 1 wraps to the last entry again, and Enter there ends the program.
  t.keys("<up><enter>");
  EXPECT_TRUE(t.finished());
  // Ending leaves a blank screen in light gray on black with the cursor back on, so nothing of the
  // blue background or the box remains.
  EXPECT_EQ(t.bg(40, 12), Black);
  EXPECT_EQ(t.fg(40, 12), LightGray);
  EXPECT_EQ(t.row(2), std::string(80, ' '));
  EXPECT_TRUE(t.cursorVisible());
}

TEST(MainMenu, ReturnFromASubmenuRedrawsWithEntryOneSelected) {
  StartedProgram t(Language::English);
  t.keys(t.MainMenuKeys("3D - Vectors"));
  EXPECT_EQ(t.text(34, 2, 12), "3D - VECTORS");
  t.keys(test::MenuItem(7));  // Return to main menu
  EXPECT_FALSE(t.finished());
  EXPECT_EQ(t.text(35, 2, 10), "Zyrak V4.1");
  EXPECT_EQ(t.bg(3, 4), Black);
  EXPECT_EQ(t.bg(3, 5), Cyan);
}

TEST(MainMenu, FunctionKeysOpenHelpTopic1AndTheCalculatorAndKeepTheSelection) {
  StartedProgram t(Language::Danish);
  // Two steps down from entry 1 on row 4 put the marker on entry 3, row 6, where the checks below
  // expect it to stay.
  t.keys("<down><down><f1>");
  EXPECT_NE(t.screenText().find("  Hovedmenu  "), std::string::npos) << t.screenText();
  EXPECT_FALSE(t.cursorVisible());
  EXPECT_EQ(t.bg(3, 6), Black);
  t.keys("<f2>");  // closes the help window only
  // The search is case-sensitive: the menu's own subtitle "hovedmenu" is still on the screen and
  // does not match the help window's title.
  EXPECT_EQ(t.screenText().find("Hovedmenu"), std::string::npos);
  EXPECT_EQ(t.bg(3, 6), Black);
  EXPECT_EQ(t.bg(3, 4), Cyan);
  EXPECT_FALSE(t.cursorVisible()) << "hidden again after F1";
  // With no window open, the same key now reaches the menu and opens the calculator.
  t.keys("<f2>");
  EXPECT_EQ(t.text(29, 9, 23), "  Simpel Regnemaskine  ");
  t.keys("<esc>");
  EXPECT_EQ(t.text(5, 10, 21), "Sandsynlighedsregning");  // put back under the window
  EXPECT_EQ(t.bg(3, 6), Black);
  t.keys("<esc>a<f3>");  // ignored
  EXPECT_EQ(t.bg(3, 6), Black);
}

// Help and the calculator put the cursor back as they found it: hidden in the
// menus, shown in a number field.
TEST(MainMenu, CursorStaysHiddenAfterF1AndF2InThisAndLaterMenus) {
  StartedProgram t(Language::English);
  t.keys("<f1><esc>");
  EXPECT_FALSE(t.cursorVisible());
  // Leaves the calculator after a finished calculation; the next round leaves it without typing
  // anything.
  t.keys("<f2>1<enter><esc>");
  EXPECT_FALSE(t.cursorVisible());
  t.keys("<f2><esc>");
  EXPECT_FALSE(t.cursorVisible());
  t.keys(t.MainMenuKeys("Linear algebra"));
  EXPECT_EQ(t.text(33, 2, 14), "LINEAR ALGEBRA");
  EXPECT_FALSE(t.cursorVisible());
  // Up and Enter leave the submenu by its last entry. The digit then puts the program in the
  // middle of a number field before help opens, the case where the cursor has to come back
  // visible.
  t.keys("<up><enter>" + t.MainMenuKeys("Quadratic equation") + "1<f1><esc>");
  EXPECT_EQ(t.text(31, 2, 18), "QUADRATIC EQUATION");
  EXPECT_TRUE(t.cursorVisible());
  t.keys("<f2><esc>");
  EXPECT_TRUE(t.cursorVisible());
}

TEST(MainMenu, QuadraticScreenReturnsToAFreshMenu) {
  StartedProgram t(Language::English);
  t.keys(t.MainMenuKeys("Quadratic equation"));
  EXPECT_EQ(t.text(31, 2, 18), "QUADRATIC EQUATION");
  // Enter ends each of the three numbers, while m acts at once as a single key and leads back to
  // the main menu.
  t.keys("1<enter>-3<enter>2<enter>m");
  EXPECT_EQ(t.text(36, 3, 9), "main menu");
  EXPECT_EQ(t.bg(3, 4), Black);
  EXPECT_FALSE(t.cursorVisible());
}

}  // namespace
}  // namespace zyrak
