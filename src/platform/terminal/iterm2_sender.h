// Pictures in iTerm2's inline image protocol: the pixels as a PNG file with
// the 16 colours as its palette, stretched over a number of cells.
#pragma once

#include <string>

#include "platform/backend.h"

namespace zyrak {

// The picture as a PNG file: 8-bit palette indexes, the VGA palette.
std::string EncodePng(const Picture& picture);

// Appends the sequence that shows `picture` over `columns` x `rows` cells
// from the cursor.
void AppendIterm2Picture(const Picture& picture, int columns, int rows, std::string& out);

}  // namespace zyrak
