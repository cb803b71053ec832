// Boxes drawn straight on the screen, and the shadows they cast.
#pragma once

#include "shell/console.h"

namespace zyrak {

// Fills the box with spaces in the current colours.
void FillBox(Console& console, const Rect& box);

// The shadow of the menus and question boxes, in spaces on Black (the text
// colour is left as it is): two columns right of the box from its second row
// down to the row below it, and the row below it from the box's third column.
// Leaves Black as the background and the cursor where it was.
void DropShadow(Console& console, const Rect& box);

// The thin shadow of the one-line questions, Black on `background`: "▀" under
// the box from its second column to one past its right side, "▄" right of
// its last row. Leaves those colours current and the cursor where it was.
void HalfBlockShadow(Console& console, const Rect& box, int background);

}  // namespace zyrak
