/*
 * Keeps the screen as cells, a cursor and a current attribute in memory. Text passes through Put,
 * which stores each character with the attribute, advances the cursor and lets NewLine wrap or
 * scroll. Waiting for a key, polling for one or pausing flushes the cells first, so the user sees
 * what was written.
 */
#include "shell/console.h"

#include <algorithm>

#include "platform/cp865.h"

namespace zyrak {

// The attribute holds the text colour in bits 0-3, the background in bits 4-6 and blink in bit 7,
// so each setter masks in the other's bits. White on Cyan gives 0x3F.
void Console::TextColor(int colour) { attr_ = static_cast<uint8_t>((attr_ & 0x70) | (colour & 0x8F)); }

void Console::TextBackground(int colour) {
  attr_ = static_cast<uint8_t>((attr_ & 0x8F) | ((colour & 7) << 4));
}

void Console::GotoXY(int column, int row) {
  if (column < 1 || column > kScreenColumns || row < 1 || row > kScreenRows) return;
  screen_.cursorColumn = column;
  screen_.cursorRow = row;
}

void Console::ClrScr() {
  screen_.cells.fill(Cell{' ', attr_});
  screen_.cursorColumn = 1;
  screen_.cursorRow = 1;
}

void Console::ClrEol() {
  for (int c = screen_.cursorColumn; c <= kScreenColumns; ++c)
    screen_.at(c, screen_.cursorRow) = {' ', attr_};
}

void Console::ScrollUp() {
  // The rows overlap, which std::copy allows here because the destination starts before the
  // source.
  std::copy(screen_.cells.begin() + kScreenColumns, screen_.cells.end(), screen_.cells.begin());
  std::fill(screen_.cells.end() - kScreenColumns, screen_.cells.end(), Cell{' ', attr_});
}

void Console::NewLine() {
  screen_.cursorColumn = 1;
  if (screen_.cursorRow == kScreenRows) {
    ScrollUp();
  } else {
    ++screen_.cursorRow;
  }
}

void Console::Put(uint8_t code) {
  screen_.at(screen_.cursorColumn, screen_.cursorRow) = {code, attr_};
  // Writing column 80 wraps at once, so filling the last cell of the bottom row scrolls the
  // screen.
  if (++screen_.cursorColumn > kScreenColumns) NewLine();
}

void Console::Write(std::string_view utf8) { WriteCp865(Utf8ToCp865(utf8)); }

void Console::WriteChar(uint8_t code) { Put(code); }

void Console::WriteCp865(std::string_view bytes) {
  for (char c : bytes) Put(static_cast<uint8_t>(c));
}

uint8_t Console::ReadKey() {
  // The second half of an extended key is handed out without waiting, then cleared so that the
  // next call reads a new key.
  if (pendingScan_ >= 0) {
    const auto scan = static_cast<uint8_t>(pendingScan_);
    pendingScan_ = -1;
    return scan;
  }
  Flush();
  const Key key = backend_.WaitKey();
  if (key.code == 0) pendingScan_ = key.scan;
  return key.code;
}

Key Console::ReadKeyWhole() {
  const uint8_t code = ReadKey();
  if (code != 0) return {code, 0};
  return {0, ReadKey()};
}

bool Console::KeyPressed() {
  if (pendingScan_ >= 0) return true;
  Flush();
  return backend_.KeyWaiting();
}

void Console::Delay(int milliseconds) {
  Flush();
  backend_.Delay(milliseconds);
}

std::vector<Cell> Console::ReadCells(const Rect& r) const {
  std::vector<Cell> cells;
  for (int row = r.top; row <= r.bottom; ++row)
    for (int col = r.left; col <= r.right; ++col) cells.push_back(screen_.at(col, row));
  return cells;
}

void Console::WriteCells(const Rect& r, const std::vector<Cell>& cells) {
  size_t i = 0;
  // Takes cells in the row-by-row order of ReadCells, so the same rectangle restores a saved area;
  // a short list leaves the remaining cells untouched.
  for (int row = r.top; row <= r.bottom; ++row)
    for (int col = r.left; col <= r.right && i < cells.size(); ++col) screen_.at(col, row) = cells[i++];
}

}  // namespace zyrak
