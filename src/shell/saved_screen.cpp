/*
 * Takes its snapshot in the constructors, so an object must be built before the area is drawn
 * over; SavedScreen also keeps a reference to the console, which must outlive it.
 */
#include "shell/saved_screen.h"

namespace zyrak {

SavedCursor::SavedCursor(const Console& console)
    : column_(console.WhereX()),
      row_(console.WhereY()),
      visible_(console.CursorVisible()),
      attribute_(console.Attribute()) {}

void SavedCursor::Restore(Console& console) const {
  console.GotoXY(column_, row_);
  console.SetAttribute(attribute_);
  if (visible_) {
    console.ShowCursor();
  } else {
    console.HideCursor();
  }
}

SavedScreen::SavedScreen(Console& console, const Rect& area)
    : console_(console), area_(area), cells_(console.ReadCells(area)), cursor_(console) {}

void SavedScreen::Restore() {
  if (restored_) return;
  console_.WriteCells(area_, cells_);
  // Comes after the cells, so the saved position and colours are the ones left in force.
  cursor_.Restore(console_);
  restored_ = true;
}

}  // namespace zyrak
