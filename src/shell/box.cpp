/*
 * Paints boxes and shadows as horizontal runs of one character in the console's current colours;
 * the shadow functions set those colours first and do not restore them.
 */
#include "shell/box.h"

namespace zyrak {
namespace {

// The start must lie on the screen, because GotoXY ignores any other position and the run would go
// on from the old cursor.
void Run(Console& console, int column, int row, int length, uint8_t code) {
  console.GotoXY(column, row);
  for (int i = 0; i < length; ++i) console.WriteChar(code);
}

}  // namespace

void FillBox(Console& console, const Rect& box) {
  for (int row = box.top; row <= box.bottom; ++row)
    Run(console, box.left, row, box.right - box.left + 1, ' ');
}

void DropShadow(Console& console, const Rect& box) {
  console.TextBackground(Black);
  // For a box over columns 2-77 and rows 2-10, this darkens columns 78-79 of rows 3-11.
  for (int row = box.top + 1; row <= box.bottom + 1; ++row) Run(console, box.right + 1, row, 2, ' ');
  Run(console, box.left + 2, box.bottom + 1, box.right - box.left + 1, ' ');
}

void HalfBlockShadow(Console& console, const Rect& box, int background) {
  console.TextColor(Black);
  console.TextBackground(background);
  Run(console, box.left + 1, box.bottom + 1, box.right - box.left + 1, 223);  // ▀
  Run(console, box.right + 1, box.bottom, 1, 220);                            // ▄
}

}  // namespace zyrak
