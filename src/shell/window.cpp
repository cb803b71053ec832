/*
 * Draws a framed, titled box on the console and can put back the cells it covered. The usual order
 * is bounds, save, frame, title, restore. The title has to follow the frame, since it overwrites
 * part of the top border.
 */
#include "shell/window.h"

#include "platform/cp865.h"

namespace zyrak {

void PopupWindow::SetWindowBounds(int left, int top, int right, int bottom) {
  left_ = left, top_ = top, right_ = right, bottom_ = bottom;
}

void PopupWindow::SetFrameColours(int colour, int background) {
  frameColour_ = colour, frameBackground_ = background;
}

void PopupWindow::SetWindowTitle(std::string_view utf8) {
  title_ = Utf8ToCp865(utf8);
  // Code page 865 uses one byte per character, so cutting here cannot split one.
  if (title_.size() > 80) title_.resize(80);
}

void PopupWindow::SetTitleColours(int colour, int background) {
  titleColour_ = colour, titleBackground_ = background;
}

void PopupWindow::SaveWindowArea() {
  // RestoreWindowArea builds its rectangle from the bounds at that time, so they must not change
  // between the two calls.
  savedCells_ = console_.ReadCells({left_, top_, right_, bottom_});
  saved_ = true;
}

void PopupWindow::RestoreWindowArea() {
  // Without a pending save there is nothing to write back, which makes a repeated call harmless.
  if (!saved_) return;
  console_.WriteCells({left_, top_, right_, bottom_}, savedCells_);
  savedCells_.clear();
  savedCells_.shrink_to_fit();
  saved_ = false;
}

void PopupWindow::DrawWindowFrame() {
  console_.TextColor(frameColour_);
  console_.TextBackground(frameBackground_);
  auto row = [&](int y, uint8_t first, uint8_t fill, uint8_t last) {
    console_.GotoXY(left_, y);
    console_.WriteChar(first);
    for (int x = left_ + 1; x < right_; ++x) console_.WriteChar(fill);
    console_.WriteChar(last);
  };
  row(top_, 201, 205, 187);                                        // ╔═╗
  for (int y = top_ + 1; y < bottom_; ++y) row(y, 186, ' ', 186);  // ║ ║
  row(bottom_, 200, 205, 188);                                     // ╚═╝
}

void PopupWindow::DrawWindowTitle() {
  console_.TextColor(titleColour_);
  console_.TextBackground(titleBackground_);
  // Centres the title with one space on either side. With bounds 1 to 80 and 10 characters, 1 + 39
  // - 5 - 1 = 34: the spaces fall on columns 34 and 45, the title on 35 to 44.
  console_.GotoXY(left_ + (right_ - left_) / 2 - static_cast<int>(title_.size()) / 2 - 1, top_);
  console_.WriteChar(' ');
  console_.WriteCp865(title_);
  console_.WriteChar(' ');
}

}  // namespace zyrak
