// A console font in the PC Screen Font format that the Linux console uses
// (version 1 or 2, plain or gzip-compressed): the glyphs as rows of bits.
// A Unicode table after them is left unread: the fonts the program draws
// with hold their glyphs in code page order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyrak {

struct PsfFont {
  int width = 0;
  int height = 0;
  int glyphCount = 0;
  std::vector<uint8_t> bitmaps;  // glyph after glyph, each `height` rows of `RowBytes()` bytes

  int RowBytes() const { return (width + 7) / 8; }
  // Pixel (x, y) of a glyph; bit 7 of a row's first byte is its leftmost pixel.
  bool Pixel(int glyph, int x, int y) const;
};

// Reads a font from its bytes (uncompressed); nothing when they are not a
// whole PSF 1 or 2 font.
std::optional<PsfFont> ParsePsfFont(std::string_view bytes);

// Reads a font file, gzip-compressed or not; nothing when it cannot be read
// or is no such font (not in the web page, which has no zlib).
std::optional<PsfFont> ReadPsfFont(const std::string& path);

}  // namespace zyrak
