// Keeping what a window or a full-screen view covers, to put it back when it
// closes: the cells, the cursor (position and visibility) and the colours.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/console.h"

namespace zyrak {

inline constexpr Rect kWholeScreen{1, 1, kScreenColumns, kScreenRows};

// The cursor's position and visibility and the current colours. The console
// has one cursor shape (the underline), so visibility is all it changes.
class SavedCursor {
 public:
  explicit SavedCursor(const Console& console);
  void Restore(Console& console) const;

 private:
  int column_, row_;
  bool visible_;
  uint8_t attribute_;
};

// The cells of an area (the whole screen unless told) with the cursor and
// colours. Restore puts them back once; a second call does nothing.
class SavedScreen {
 public:
  explicit SavedScreen(Console& console, const Rect& area = kWholeScreen);
  void Restore();

 private:
  Console& console_;
  Rect area_;
  std::vector<Cell> cells_;
  SavedCursor cursor_;
  bool restored_ = false;
};

}  // namespace zyrak
