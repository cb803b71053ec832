// A menu's entries as a tree of names, read from its table: what --help,
// the README and the manual pages list as the program's calculators, and
// what the help test walks to press F1 on every screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/menu_screen.h"
#include "shell/program.h"

namespace zyrak {

struct ListedEntry {
  std::string_view name;             // in the language asked for (UTF-8)
  const MenuEntry* entry = nullptr;  // its line in the menu's table
  std::vector<ListedEntry> submenu;  // the entries of the submenu it opens
};

// The entries of `menu` in the order `language` shows them, and under each
// submenu its own; the entries that leave ("End program", "Return to ...")
// are left out.
std::vector<ListedEntry> ListMenu(const Menu& menu, Language language);

// The list as plain text, one line per entry of `menu` (a submenu's
// entries after a colon, a nested submenu's in brackets), each line
// `indent` blanks in and wrapped before `width` columns.
std::string MenuListText(const std::vector<ListedEntry>& entries, int indent, int width);

// A submenu's entries as one run of text: "A; B (C; D); E" (names may hold
// commas).
std::string JoinedSubmenu(const std::vector<ListedEntry>& submenu);

}  // namespace zyrak
