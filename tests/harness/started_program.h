// The whole program from start-up, with the help file that ships with it,
// past the title screen and the language menu: the main menu is on screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screen_test.h"
#include "shell/menu_screen.h"
#include "shell/program.h"

namespace zyrak::test {

class StartedProgram : public ScreenTest {
 public:
  explicit StartedProgram(Language language);

  // The keys that choose the main-menu entry reading `text` (in the
  // language started with) from a fresh main menu; fails the test when no
  // entry reads so.
  std::string MainMenuKeys(std::string_view text) const;

 private:
  Language language_;
};

// The main menu's entries as shown in `language`, top to bottom.
std::vector<std::string> MainMenuEntries(Language language);

// A screen the menus offer: the English entry texts that lead to it from the
// main menu, what runs it, and the help topic its entry names.
struct MenuScreen {
  std::vector<std::string> path;
  MenuAction run = nullptr;
  MenuGuard guard = nullptr;
  int help = 0;
};
// Every screen reachable from the main menu, through its submenus, in menu
// order.
std::vector<MenuScreen> MenuScreens();
// What the entry at `path` runs; fails the test (and gives null) when the
// menus have no such entry.
MenuAction MenuScreenAt(const std::vector<std::string>& path);

}  // namespace zyrak::test
