// The vertical menu every menu screen uses.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/console.h"

namespace zyrak {

inline constexpr int kMaxMenuItems = 18;

struct MenuList {
  std::array<std::string, kMaxMenuItems> items;  // UTF-8; entries 1..count are items[0..count-1]
  std::string title, subtitle, helpLine;
  int titleColour = White, subtitleColour = LightBlue, helpColour = Yellow;
  std::array<bool, 12> hotKeys{};  // flag k-1 enables the key with extended code 58 + k
};

// Where a menu's box stands and its colours. The box is as wide as
// left..right and as high as its entries need (count + 4 rows from top).
struct MenuBox {
  int left = 2, top = 2, right = 77;
  int background = Cyan, itemColour = Blue;
};

// The box of the main menus and the submenus.
inline constexpr MenuBox kFullWidthMenuBox{};

// The rows of a menu of `count` entries in `box`: entry k (1..count), and
// the box's last row, which holds the help line.
constexpr int MenuEntryRow(const MenuBox& box, int k) { return box.top + k + 1; }
constexpr int MenuBottomRow(const MenuBox& box, int count) { return box.top + count + 3; }

// A menu with the program's heading colours (title White, subtitle
// LightBlue, help line Yellow), no items yet and no function key enabled.
MenuList StandardMenuList(std::string_view title, std::string_view subtitle, std::string_view helpLine);

void ClearMenuHotKeys(MenuList& list);
void EnableMenuHotKey(int k, MenuList& list);

// Draws the menu and lets the user choose. Returns the entry number (1..count)
// or the extended code of an enabled function key (59 = F1, ...). `selection`
// is read at the start and written back at the end.
uint8_t RunMenu(Console& console, const MenuBox& box, int count, int& selection, const MenuList& list);

// The choosing part of RunMenu alone, for a menu still on the screen.
uint8_t ResumeMenu(Console& console, const MenuBox& box, int count, int& selection, const MenuList& list);

}  // namespace zyrak
