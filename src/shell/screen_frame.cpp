/*
 * Paints the common opening of a calculator pass: background first, then heading, then intro
 * lines.
 */
#include "shell/screen_frame.h"

#include "shell/heading.h"

namespace zyrak {

int CalculatorFrame(Console& console, std::string_view title, std::initializer_list<std::string_view> intro) {
  console.ShowCursor();
  console.TextBackground(Blue);
  console.ClrScr();
  TitleBox(console, title);
  int written = 0;
  for (const std::string_view line : intro) {
    if (line.empty()) break;
    // The count doubles as row offset: lines land on rows 4, 5 and so on.
    CentredLine(console, Yellow, 4 + written++, line);
  }
  return written;
}

}  // namespace zyrak
