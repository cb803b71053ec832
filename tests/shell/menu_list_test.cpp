/*
 * Builds a small three-level menu tree at compile time and checks how it is listed and how that
 * list is printed as text. ListMenu turns the tree into nested ListedEntry values for one
 * language; JoinedSubmenu and MenuListText then make text from those. The inner menus are reached
 * through functions that return them, so each table is defined before the one that refers to it.
 */
#include "shell/menu_list.h"

#include <gtest/gtest.h>

#include <string>

namespace zyrak {
namespace {

void Nothing(Program&) {}

// Each entry that runs something has a help number of its own across the three tables, so a test
// can tell by it which entry a listed one points to.
constexpr MenuEntry kInner[] = {
    {.english = "Add, subtract", .danish = "Læg til, træk fra", .run = Nothing, .help = 7},
    {.english = "Scale", .danish = "Gang", .run = Nothing, .help = 8},
    {.english = "Return to submenu", .danish = "Tilbage", .leaves = true},
};
constexpr Menu kInnerMenu{.texts = {}, .entries = kInner};
const Menu& InnerMenu() { return kInnerMenu; }

constexpr MenuEntry kOuter[] = {
    {.english = "Matrices", .danish = "Matricer", .submenu = InnerMenu},
    {.english = "Circle", .danish = "Cirkel", .run = Nothing, .help = 9},
    {.english = "End program", .danish = "Afslut", .leaves = true},
};
// Swaps the first two entries for Danish, giving Cirkel before Matricer; the other two menus set
// no order and list alike in both languages.
constexpr uint8_t kOuterDanish[] = {1, 0, 2};
constexpr Menu kOuterMenu{.texts = {}, .entries = kOuter, .danishOrder = kOuterDanish};
const Menu& OuterMenu() { return kOuterMenu; }

constexpr MenuEntry kTop[] = {
    {.english = "Linear algebra", .danish = "Lineær algebra", .submenu = OuterMenu},
    {.english = "Quadratic equation", .danish = "Andengradsligning", .run = Nothing, .help = 5},
    {.english = "End program", .danish = "Afslut program", .leaves = true},
};
constexpr Menu kTopMenu{.texts = {}, .entries = kTop};

TEST(MenuList, ListsEverySubmenuInTheLanguagesOrderWithoutTheEntriesThatLeave) {
  const std::vector<ListedEntry> english = ListMenu(kTopMenu, Language::English);
  // Three entries less the one that leaves; asserted, since the indexing below would otherwise run
  // past the end.
  ASSERT_EQ(english.size(), 2u);
  EXPECT_EQ(english[1].name, "Quadratic equation");
  EXPECT_EQ(english[1].entry->help, 5);
  ASSERT_EQ(english[0].submenu.size(), 2u);
  // Linear algebra, then Matrices, then Scale: the nesting goes down to the third level.
  EXPECT_EQ(english[0].submenu[0].submenu[1].entry->help, 8);
  EXPECT_EQ(JoinedSubmenu(english[0].submenu), "Matrices (Add, subtract; Scale); Circle");
  EXPECT_EQ(JoinedSubmenu(ListMenu(kTopMenu, Language::Danish)[0].submenu),
            "Cirkel; Matricer (Læg til, træk fra; Gang)");
}

// At width 30 the longest line, "(Add, subtract; Scale);" after six blanks, is 29 wide.
TEST(MenuList, TextWrapsEachEntryBeforeTheWidthAtBlanks) {
  const std::vector<ListedEntry> english = ListMenu(kTopMenu, Language::English);
  EXPECT_EQ(MenuListText(english, 2, 80),
            "  Linear algebra: Matrices (Add, subtract; Scale); Circle\n"
            "  Quadratic equation\n");
  // Lines stay below the width; the lines that go on are four blanks further in.
  EXPECT_EQ(MenuListText(english, 2, 30),
            "  Linear algebra: Matrices\n"
            "      (Add, subtract; Scale);\n"
            "      Circle\n"
            "  Quadratic equation\n");
  // The width counts characters, not bytes: "Lineær algebra:" is 15 wide.
  EXPECT_EQ(MenuListText(ListMenu(kTopMenu, Language::Danish), 0, 25),
            "Lineær algebra: Cirkel;\n"
            "    Matricer (Læg til,\n"
            "    træk fra; Gang)\n"
            "Andengradsligning\n");
}

}  // namespace
}  // namespace zyrak
