// A menu screen: a table of entries run by one loop. The screen is cleared
// in Blue, the menu drawn with its first entry selected, and the chosen entry
// run; when it returns the menu is drawn afresh. An entry that leaves ends
// the loop.
//
// A submenu is its texts, its entries and the menu:
//
//   constexpr MenuEntry kEntries[] = {
//       {.english = "Add two matrixes", .danish = "Adder to matricer", .run = RunAddMatrices},
//       {.english = "Return to submenu", .danish = "Tilbage til undermenu", .leaves = true},
//   };
//   constexpr Menu kArithmeticMenu{.texts = {{.title = "...", ...}, {.title = "...", ...}},
//                                  .entries = kEntries};
//   void RunArithmeticMenu(Program& program) { RunMenuScreen(program, kArithmeticMenu); }
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "shell/menu.h"
#include "shell/program.h"

namespace zyrak {

struct Menu;

using MenuAction = void (*)(Program&);
// A submenu's table, for an entry that opens one.
using SubmenuTable = const Menu& (*)();
// Decides whether an entry may run; when not, it tells the user why itself.
using MenuGuard = bool (*)(Program&);

struct MenuEntry {
  std::string_view english, danish;
  MenuAction run = nullptr;  // none: the entry is still to come and leads straight back
  // The help topic (topic::k...) of the screen `run` opens, which that screen
  // shows on F1; the help test, --help and the manual's list read it here.
  int help = 0;
  SubmenuTable submenu = nullptr;  // instead of run: the submenu the entry opens
  MenuGuard guard = nullptr;
  bool leaves = false;  // "Return to ..." and "End program"
};

struct MenuTexts {
  std::string_view title, subtitle, helpLine;
};

struct Menu {
  MenuTexts texts[2];  // {English, Danish}
  std::span<const MenuEntry> entries;
  // The Danish menu shows entries[danishOrder[0]], entries[danishOrder[1]], ...;
  // empty when both languages show the same order.
  std::span<const uint8_t> danishOrder = {};
  MenuBox box = kFullWidthMenuBox;
  // Function key k runs functionKeys[k - 1] over the menu, which then goes
  // on with its selection kept (the main menus: F1 help, F2 calculator).
  std::array<MenuAction, 12> functionKeys = {};
  // Draws what the screen shows besides the menu, after it is cleared.
  MenuAction drawExtras = nullptr;
};

// Runs the menu until an entry that leaves is chosen.
void RunMenuScreen(Program& program, const Menu& menu);

// The entry that number `choice` (1..count) shows in `language`.
const MenuEntry& MenuEntryAt(Language language, const Menu& menu, int choice);
// The same in the program's language.
const MenuEntry& MenuEntryAt(const Program& program, const Menu& menu, int choice);

// The number (1..count) of the entry that reads `text` in `language`; 0 when
// no entry does.
int MenuChoiceOf(Language language, const Menu& menu, std::string_view text);

}  // namespace zyrak
