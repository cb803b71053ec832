/*
 * Draws a menu box and runs the choice of an entry in it. RunMenu paints the box, shadow, headings
 * and entries once, then hands over to ResumeMenu, which only moves a marker and reads keys. The
 * caller's selection carries the position between the two, so a menu still on the screen can be
 * resumed without redrawing.
 */
#include "shell/menu.h"

#include "platform/cp865.h"
#include "shell/box.h"

namespace zyrak {
namespace {

// Headings are centred on the screen, not on the box.
void WriteCentredInBox(Console& console, int row, int colour, const std::string& utf8) {
  const std::string text = Utf8ToCp865(utf8);
  console.TextColor(colour);
  console.GotoXY(40 - static_cast<int>(text.size()) / 2, row);
  console.WriteCp865(text);
}

}  // namespace

MenuList StandardMenuList(std::string_view title, std::string_view subtitle, std::string_view helpLine) {
  MenuList list;
  list.title = title;
  list.subtitle = subtitle;
  list.helpLine = helpLine;
  list.titleColour = White;
  list.subtitleColour = LightBlue;
  list.helpColour = Yellow;
  ClearMenuHotKeys(list);
  return list;
}

void ClearMenuHotKeys(MenuList& list) { list.hotKeys.fill(false); }

void EnableMenuHotKey(int k, MenuList& list) {
  if (k >= 1 && k <= 12) list.hotKeys[k - 1] = true;
}

uint8_t RunMenu(Console& console, const MenuBox& box, int count, int& selection, const MenuList& list) {
  const int left = box.left, top = box.top, right = box.right;
  // With the default box and 5 entries, the headings take rows 2 and 3, the entries rows 4-8 and
  // the help line row 10, the last of the box.
  const Rect area{left, top, right, MenuBottomRow(box, count)};
  console.TextBackground(box.background);
  FillBox(console, area);
  DropShadow(console, area);

  // DropShadow leaves Black as the background, so the box colour is set again before the text.
  console.TextBackground(box.background);
  WriteCentredInBox(console, top, list.titleColour, list.title);
  WriteCentredInBox(console, top + 1, list.subtitleColour, list.subtitle);
  WriteCentredInBox(console, MenuBottomRow(box, count), list.helpColour, list.helpLine);
  console.TextColor(box.itemColour);
  for (int k = 1; k <= count; ++k) {
    console.GotoXY(left + 3, MenuEntryRow(box, k));
    console.Write(list.items[k - 1]);
  }
  return ResumeMenu(console, box, count, selection, list);
}

uint8_t ResumeMenu(Console& console, const MenuBox& box, int count, int& selection, const MenuList& list) {
  const int left = box.left;
  int current = selection;
  // Entries count from 1, so 0 means nothing is marked yet. On resuming, selection must still name
  // the entry marked on the screen, or its old marker would stay.
  int marked = 0;
  for (;;) {
    if (marked != 0) {
      console.TextBackground(box.background);
      console.GotoXY(left + 1, MenuEntryRow(box, marked));
      console.WriteChar(' ');
    }
    console.TextColor(Black);
    console.TextBackground(Black);
    console.GotoXY(left + 1, MenuEntryRow(box, current));
    console.WriteChar(' ');
    // WriteChar moved the cursor on, so it is put back on the marker while waiting.
    console.GotoXY(left + 1, MenuEntryRow(box, current));
    marked = current;

    const uint8_t key = console.ReadKey();
    if (key == keycode::kEnter) {
      selection = current;
      return static_cast<uint8_t>(current);
    }
    // Only a 0 announces an extended key, whose scan code the next ReadKey returns.
    if (key != 0) continue;
    const uint8_t scan = console.ReadKey();
    if (scan == scan::kUp) {
      current = current == 1 ? count : current - 1;
    } else if (scan == scan::kDown) {
      current = current == count ? 1 : current + 1;
    } else if (scan >= scan::kF1 && scan < scan::kF1 + 12 && list.hotKeys[scan - scan::kF1]) {
      // The scan code, 59 or more, cannot be mistaken for an entry number, as a menu has at most
      // 18 entries.
      selection = current;
      return scan;
    }
  }
}

}  // namespace zyrak
