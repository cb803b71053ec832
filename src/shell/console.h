// The 80 x 25 text console the whole program writes to: cells, cursor and
// current colours in memory, shown by the back-end before every wait.
#pragma once

#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "shell/colours.h"

namespace zyrak {

struct Rect {
  int left, top, right, bottom;  // 1-based, inclusive
};

class Console {
 public:
  explicit Console(Backend& backend) : backend_(backend) {}

  // Colours. TextColor takes 0..15, plus kBlink to blink; TextBackground 0..7.
  void TextColor(int colour);
  void TextBackground(int colour);
  uint8_t Attribute() const { return attr_; }
  void SetAttribute(uint8_t attr) { attr_ = attr; }
  int CurrentTextColour() const { return attr_ & 0x8F; }  // colour with blink bit
  int CurrentBackgroundColour() const { return (attr_ >> 4) & 7; }

  // Cursor, 1-based; a position off the screen is ignored.
  void GotoXY(int column, int row);
  int WhereX() const { return screen_.cursorColumn; }
  int WhereY() const { return screen_.cursorRow; }
  void HideCursor() { screen_.cursorVisible = false; }
  void ShowCursor() { screen_.cursorVisible = true; }
  bool CursorVisible() const { return screen_.cursorVisible; }

  void ClrScr();
  void ClrEol();

  // Text is UTF-8 in the source and becomes code page 865 on the screen.
  void Write(std::string_view utf8);
  // One code-page-865 character, drawn as its glyph (never a control).
  void WriteChar(uint8_t code);
  // Code-page-865 bytes, each drawn as its glyph.
  void WriteCp865(std::string_view bytes);
  void NewLine();
  void WriteLine(std::string_view utf8) {
    Write(utf8);
    NewLine();
  }

  // Keys: an ordinary key yields its code; an extended key yields 0 and then
  // its scan code on the next call.
  uint8_t ReadKey();
  bool KeyPressed();
  // Reads one key whole, extended or not.
  Key ReadKeyWhole();
  void Delay(int milliseconds);
  uint64_t Milliseconds() { return backend_.Milliseconds(); }

  std::vector<Cell> ReadCells(const Rect& r) const;
  void WriteCells(const Rect& r, const std::vector<Cell>& cells);

  const TextScreen& Screen() const { return screen_; }
  // Sends the cells to the display now (done before every wait anyway).
  void Flush() { backend_.Show(screen_); }
  Backend& backend() { return backend_; }

 private:
  void Put(uint8_t code);
  void ScrollUp();

  Backend& backend_;
  TextScreen screen_;
  uint8_t attr_ = 0x07;
  int pendingScan_ = -1;
};

}  // namespace zyrak
