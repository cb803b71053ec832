// A console font in the PC Screen Font format that the Linux console uses
// (version 1 or 2, plain or gzip-compressed), with its Unicode table: the
// glyphs as rows of bits and which glyph each character is drawn with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zyrak {

struct PsfFont {
  int width = 0;
  int height = 0;
  int glyphCount = 0;
  std::vector<uint8_t> bitmaps;               // glyph after glyph, each `height` rows of `RowBytes()` bytes
  std::unordered_map<char32_t, int> glyphOf;  // from the Unicode table

  int RowBytes() const { return (width + 7) / 8; }
  // The glyph drawn for a character, or nothing when the font has none.
  std::optional<int> GlyphFor(char32_t ch) const;
  // Pixel (x, y) of a glyph; bit 7 of a row's first byte is its leftmost pixel.
  bool Pixel(int glyph, int x, int y) const;
};

// Reads a font from its bytes (uncompressed); nothing when they are not a
// whole PSF 1 or 2 font with a Unicode table.
std::optional<PsfFont> ParsePsfFont(std::string_view bytes);

// Reads a font file, gzip-compressed or not; nothing when it cannot be read
// or is no such font (not in the web page, which has no zlib).
std::optional<PsfFont> ReadPsfFont(const std::string& path);

}  // namespace zyrak
