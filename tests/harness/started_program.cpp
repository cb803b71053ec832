/*
 * Runs the whole program under the test harness and lists its menu tree for tests. Construction
 * answers the language menu, so a test starts from whatever screen follows. MenuScreens flattens
 * the nested menus into paths with their actions, and MenuScreenAt searches that list.
 */
#include "started_program.h"

#include <gtest/gtest.h>

#include "app/main_menu.h"
#include "app/run.h"
#include "input/help_file.h"
#include "screen_checks.h"

namespace zyrak::test {

// Memory enough for the start-up check.
constexpr size_t kPlenty = 1 << 30;

StartedProgram::StartedProgram(Language language)
    : ScreenTest([](Program& p) {
        p.State<HelpState>().path = ShippedHelpFile();
        RunOnProgram(p, kPlenty);
      }),
      language_(language) {
  keys(LanguageChoice(language));
}

std::string StartedProgram::MainMenuKeys(std::string_view text) const {
  const int choice = MenuChoiceOf(language_, MainMenu(), text);
  if (choice == 0) ADD_FAILURE() << "no main-menu entry reads \"" << text << "\"";
  return MenuItem(choice);
}

std::vector<std::string> MainMenuEntries(Language language) {
  std::vector<std::string> out;
  const Menu& menu = MainMenu();
  // Entries count from 1, as in MenuItem.
  for (int k = 1; k <= static_cast<int>(menu.entries.size()); ++k) {
    const MenuEntry& entry = MenuEntryAt(language, menu, k);
    out.emplace_back(language == Language::English ? entry.english : entry.danish);
  }
  return out;
}

namespace {

// Depth first, with one `path` shared by all levels: each entry pushes its text and pops it again,
// so after {A, B} is stored the path is back to {A} for B's sibling.
void CollectScreens(const Menu& menu, std::vector<std::string>& path, std::vector<MenuScreen>& out) {
  for (const MenuEntry& entry : menu.entries) {
    if (entry.leaves) continue;
    path.emplace_back(entry.english);
    // A submenu takes precedence over `run`; an entry with neither adds nothing.
    if (entry.submenu) {
      CollectScreens(entry.submenu(), path, out);
    } else if (entry.run) {
      out.push_back({path, entry.run, entry.guard, entry.help});
    }
    path.pop_back();
  }
}

}  // namespace

std::vector<MenuScreen> MenuScreens() {
  std::vector<MenuScreen> out;
  std::vector<std::string> path;
  CollectScreens(MainMenu(), path, out);
  return out;
}

// Paths hold English texts whatever the language. Without an exact match the test fails and the
// result is null.
MenuAction MenuScreenAt(const std::vector<std::string>& path) {
  for (const MenuScreen& screen : MenuScreens())
    if (screen.path == path) return screen.run;
  std::string shown;
  for (const std::string& text : path) shown += " > " + text;
  ADD_FAILURE() << "no menu entry at" << shown;
  return nullptr;
}

}  // namespace zyrak::test
