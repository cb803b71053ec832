// The 8 x 8 font of the graphics surface: one byte a row, top row first,
// the leftmost pixel in the highest bit.
#pragma once

#include <cstdint>

namespace zyrak {

inline constexpr int kFontCellSize = 8;

// The eight rows of a code-page-865 character's glyph, or nullptr when the
// font has none (then nothing is drawn for it).
const uint8_t* Font8x8Glyph(uint8_t code);

}  // namespace zyrak
