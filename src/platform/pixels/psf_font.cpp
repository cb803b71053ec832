/*
 * Parses console font bytes into glyph bitmaps and reads single pixels from them. ParsePsfFont
 * picks the version by the leading magic bytes; each version's parser then checks the header and
 * the length before copying, so a font cut short yields nothing.
 */
#include "platform/pixels/psf_font.h"

#include <algorithm>
#include <cstring>

namespace zyrak {
namespace {

uint32_t Le32(std::string_view bytes, size_t at) {
  uint32_t v = 0;
  // Goes from the highest byte down, so the bytes 0x20, 0, 0, 0 give 32 whatever the host's byte
  // order.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
  return v;
}

// Version 1: 8 pixels wide, 256 or 512 glyphs.
std::optional<PsfFont> ParsePsf1(std::string_view bytes) {
  if (bytes.size() < 4) return std::nullopt;
  const uint8_t mode = static_cast<uint8_t>(bytes[2]);
  PsfFont font;
  font.width = 8;
  font.height = static_cast<uint8_t>(bytes[3]);
  font.glyphCount = (mode & 0x01) ? 512 : 256;
  if (font.height == 0) return std::nullopt;
  const size_t glyphBytes = static_cast<size_t>(font.glyphCount) * font.height;
  if (bytes.size() < 4 + glyphBytes) return std::nullopt;
  font.bitmaps.assign(bytes.begin() + 4, bytes.begin() + 4 + static_cast<std::ptrdiff_t>(glyphBytes));
  return font;
}

// Version 2: any width and number of glyphs.
std::optional<PsfFont> ParsePsf2(std::string_view bytes) {
  if (bytes.size() < 32) return std::nullopt;
  const uint32_t headerSize = Le32(bytes, 8), count = Le32(bytes, 16), charSize = Le32(bytes, 20),
                 height = Le32(bytes, 24), width = Le32(bytes, 28);
  // The limits keep the int conversions and the size product in range. Rows are padded to whole
  // bytes, so a 12 x 24 glyph needs a charSize of 24 * 2 = 48.
  if (width == 0 || height == 0 || width > 64 || height > 64 || count == 0 || count > 65536 ||
      charSize != height * ((width + 7) / 8) || headerSize < 32)
    return std::nullopt;
  PsfFont font;
  font.width = static_cast<int>(width);
  font.height = static_cast<int>(height);
  font.glyphCount = static_cast<int>(count);
  const size_t glyphBytes = static_cast<size_t>(count) * charSize;
  // The header size is subtracted only once it is known to fit, so the unsigned difference cannot
  // wrap.
  if (bytes.size() < headerSize || bytes.size() - headerSize < glyphBytes) return std::nullopt;
  font.bitmaps.assign(bytes.begin() + headerSize,
                      bytes.begin() + static_cast<std::ptrdiff_t>(headerSize + glyphBytes));
  return font;
}

}  // namespace

bool PsfFont::Pixel(int glyph, int x, int y) const {
  const size_t row = (static_cast<size_t>(glyph) * height + y) * RowBytes();
  // For x = 10 this takes the row's second byte and shifts it by 7 - 2 = 5.
  return (bitmaps[row + x / 8] >> (7 - x % 8)) & 1;
}

std::optional<PsfFont> ParsePsfFont(std::string_view bytes) {
  if (bytes.size() >= 2 && static_cast<uint8_t>(bytes[0]) == 0x36 && static_cast<uint8_t>(bytes[1]) == 0x04)
    return ParsePsf1(bytes);
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "\x72\xb5\x4a\x86", 4) == 0) return ParsePsf2(bytes);
  return std::nullopt;
}

}  // namespace zyrak
