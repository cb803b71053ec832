// Screen headings and centred lines.
#pragma once

#include <string_view>

#include "shell/console.h"

namespace zyrak {

// 80 "─" in `colour` from the cursor, then a new line.
void SeparatorLine(Console& console, int colour);
// The text (cut to 80 characters) centred on `row`, then a new line.
void CentredLine(Console& console, int colour, int row, std::string_view utf8);
// The same without the new line.
void CentredText(Console& console, int colour, int row, std::string_view utf8);
// A message centred on `row` in LightRed for two seconds with the cursor
// hidden, then wiped; the cursor is shown again.
void FlashMessage(Console& console, int row, std::string_view utf8);
// The heading of a calculator screen on rows 1-3; the cursor ends at (1,5).
void TitleBox(Console& console, std::string_view utf8);

}  // namespace zyrak
