/*
 * Copies flat glyph bitmaps into a table by code and row.
 */
#include "platform/pixels/console_font.h"

namespace zyrak {

std::optional<ConsoleFont> ConsoleFontFrom(const PsfFont& font) {
  // The copy relies on this size: at 16 one-byte rows a glyph, code 65 starts at byte 1040.
  if (font.width != kGlyphWidth || font.height != kGlyphHeight || font.glyphCount < 256) return std::nullopt;
  ConsoleFont out;
  for (int code = 0; code < 256; ++code)
    for (int y = 0; y < kGlyphHeight; ++y)
      out.rows[code][y] = font.bitmaps[static_cast<size_t>(code) * kGlyphHeight + y];
  return out;
}

}  // namespace zyrak
