/*
 * Runs menu screens from tables of entries. Each pass clears the screen, builds the list in the
 * program's language, lets the user choose and acts on the chosen entry. Submenus run by
 * recursion, so their leaving entry returns to the loop of the menu above.
 */
#include "shell/menu_screen.h"

namespace zyrak {

const MenuEntry& MenuEntryAt(Language language, const Menu& menu, int choice) {
  const size_t index = static_cast<size_t>(choice - 1);
  if (language == Language::English || menu.danishOrder.empty()) return menu.entries[index];
  // With danishOrder {2, 0, 1}, choice 1 shows entries[2]. The choice is not checked here and must
  // be in 1..count.
  return menu.entries[menu.danishOrder[index]];
}

const MenuEntry& MenuEntryAt(const Program& program, const Menu& menu, int choice) {
  return MenuEntryAt(program.language, menu, choice);
}

int MenuChoiceOf(Language language, const Menu& menu, std::string_view text) {
  const int count = static_cast<int>(menu.entries.size());
  for (int k = 1; k <= count; ++k) {
    const MenuEntry& entry = MenuEntryAt(language, menu, k);
    if ((language == Language::English ? entry.english : entry.danish) == text) return k;
  }
  return 0;
}

void RunMenuScreen(Program& program, const Menu& menu) {
  const MenuTexts& t = TextsFor(program, menu.texts);
  Console& console = program.console;
  // May not exceed kMaxMenuItems, the size of list.items.
  const int count = static_cast<int>(menu.entries.size());
  for (;;) {
    int selection = 1;
    console.TextBackground(Blue);
    console.ClrScr();
    MenuList list = StandardMenuList(t.title, t.subtitle, t.helpLine);
    for (int k = 1; k <= count; ++k) {
      const MenuEntry& entry = MenuEntryAt(program, menu, k);
      list.items[k - 1] = program.english() ? entry.english : entry.danish;
    }
    // Drawn before RunMenu, so the box and its shadow cover any extras beneath them.
    if (menu.drawExtras) menu.drawExtras(program);
    for (int k = 1; k <= 12; ++k)
      if (menu.functionKeys[k - 1]) EnableMenuHotKey(k, list);

    uint8_t choice = RunMenu(console, menu.box, count, selection, list);
    while (choice > count) {  // a function key: entries are 1..count, keys 59 and up
      // Code 60 runs functionKeys[1]. The function must leave the menu on the screen, since
      // ResumeMenu repaints only the marker.
      menu.functionKeys[choice - scan::kF1](program);
      choice = ResumeMenu(console, menu.box, count, selection, list);
    }
    const MenuEntry& entry = MenuEntryAt(program, menu, choice);
    if (entry.leaves) return;
    if (entry.guard && !entry.guard(program)) continue;
    if (entry.submenu) {
      RunMenuScreen(program, entry.submenu());
    } else if (entry.run) {
      entry.run(program);
    }
  }
}

}  // namespace zyrak
