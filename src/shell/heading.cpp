/*
 * Draws separator lines, centred text and timed messages. Text is converted to code page 865
 * before it is measured, because there one byte fills one screen column, which UTF-8 does not
 * promise.
 */
#include "shell/heading.h"

#include <algorithm>
#include <string>

#include "platform/cp865.h"

namespace zyrak {
namespace {

constexpr int kFlashMilliseconds = 2000;

}  // namespace

void SeparatorLine(Console& console, int colour) {
  console.TextColor(colour);
  for (int i = 0; i < kScreenColumns; ++i) console.WriteChar(196);  // ─
  console.NewLine();
}

void CentredText(Console& console, int colour, int row, std::string_view utf8) {
  std::string text = Utf8ToCp865(utf8);
  if (text.size() > kScreenColumns) text.resize(kScreenColumns);
  console.TextColor(colour);
  // An 80-character text starts at column 1.
  console.GotoXY(std::max(1, 40 - static_cast<int>(text.size()) / 2), row);
  console.WriteCp865(text);
}

void CentredLine(Console& console, int colour, int row, std::string_view utf8) {
  CentredText(console, colour, row, utf8);
  console.NewLine();
}

void TitleBox(Console& console, std::string_view utf8) {
  // Relies on the cursor being at (1,1): the 80 characters wrap to row 2 and the new line goes on
  // to row 3, so the title has to go back to row 2 by itself.
  SeparatorLine(console, Red);
  CentredLine(console, White, 2, utf8);
  SeparatorLine(console, Red);
}

void FlashMessage(Console& console, int row, std::string_view utf8) {
  console.HideCursor();
  CentredLine(console, LightRed, row, utf8);
  console.Delay(kFlashMilliseconds);
  // Blanks are counted from the converted text, so they cover exactly the cells of the message.
  CentredLine(console, LightRed, row, std::string(Utf8ToCp865(utf8).size(), ' '));
  console.ShowCursor();
}

}  // namespace zyrak
