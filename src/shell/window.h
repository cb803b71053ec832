// A framed pop-up window; also used just to save and restore a rectangle of
// the screen (bounds 1,1-80,25 keep the whole screen around a picture).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/console.h"

namespace zyrak {

class PopupWindow {
 public:
  explicit PopupWindow(Console& console) : console_(console) {}

  void SetWindowBounds(int left, int top, int right, int bottom);
  void SetFrameColours(int colour, int background);
  void SetWindowTitle(std::string_view utf8);  // keeps at most 80 characters
  void SetTitleColours(int colour, int background);

  void SaveWindowArea();
  void RestoreWindowArea();
  void DrawWindowFrame();
  void DrawWindowTitle();

  int left() const { return left_; }
  int top() const { return top_; }
  int right() const { return right_; }
  int bottom() const { return bottom_; }
  Rect bounds() const { return {left_, top_, right_, bottom_}; }

 private:
  Console& console_;
  int left_ = 1, top_ = 1, right_ = 80, bottom_ = 25;
  int frameColour_ = White, frameBackground_ = Black;
  std::string title_;  // code page 865
  int titleColour_ = White, titleBackground_ = Black;
  std::vector<Cell> savedCells_;
  bool saved_ = false;
};

}  // namespace zyrak
