#include "platform/pixels/psf_font.h"

#include <algorithm>
#include <cstring>

#include "platform/utf8.h"

namespace zyrak {
namespace {

uint32_t Le32(std::string_view bytes, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
  return v;
}

uint16_t Le16(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

// The first glyph named for a character wins, as in the console.
void Name(PsfFont& font, char32_t ch, int glyph) { font.glyphOf.emplace(ch, glyph); }

// Version 1: 8 pixels wide; the table gives each glyph 16-bit characters
// ended by 0xFFFF, with sequences of combining characters after 0xFFFE.
std::optional<PsfFont> ParsePsf1(std::string_view bytes) {
  if (bytes.size() < 4) return std::nullopt;
  const uint8_t mode = static_cast<uint8_t>(bytes[2]);
  PsfFont font;
  font.width = 8;
  font.height = static_cast<uint8_t>(bytes[3]);
  font.glyphCount = (mode & 0x01) ? 512 : 256;
  if (font.height == 0 || (mode & 0x02) == 0) return std::nullopt;
  const size_t glyphBytes = static_cast<size_t>(font.glyphCount) * font.height;
  if (bytes.size() < 4 + glyphBytes) return std::nullopt;
  font.bitmaps.assign(bytes.begin() + 4, bytes.begin() + 4 + static_cast<std::ptrdiff_t>(glyphBytes));
  size_t at = 4 + glyphBytes;
  for (int glyph = 0; glyph < font.glyphCount; ++glyph) {
    bool sequences = false;
    for (;;) {
      if (at + 2 > bytes.size()) return std::nullopt;
      const uint16_t value = Le16(bytes, at);
      at += 2;
      if (value == 0xFFFF) break;
      if (value == 0xFFFE) {
        sequences = true;
      } else if (!sequences) {
        Name(font, value, glyph);
      }
    }
  }
  return font;
}

// Version 2: any width; the table gives each glyph UTF-8 characters ended
// by 0xFF, with sequences after 0xFE.
std::optional<PsfFont> ParsePsf2(std::string_view bytes) {
  if (bytes.size() < 32) return std::nullopt;
  const uint32_t headerSize = Le32(bytes, 8), flags = Le32(bytes, 12), count = Le32(bytes, 16),
                 charSize = Le32(bytes, 20), height = Le32(bytes, 24), width = Le32(bytes, 28);
  if ((flags & 1) == 0 || width == 0 || height == 0 || width > 64 || height > 64 || count == 0 ||
      count > 65536 || charSize != height * ((width + 7) / 8) || headerSize < 32)
    return std::nullopt;
  PsfFont font;
  font.width = static_cast<int>(width);
  font.height = static_cast<int>(height);
  font.glyphCount = static_cast<int>(count);
  const size_t glyphBytes = static_cast<size_t>(count) * charSize;
  if (bytes.size() < headerSize || bytes.size() - headerSize < glyphBytes) return std::nullopt;
  font.bitmaps.assign(bytes.begin() + headerSize,
                      bytes.begin() + static_cast<std::ptrdiff_t>(headerSize + glyphBytes));
  std::string_view table = bytes.substr(headerSize + glyphBytes);
  for (int glyph = 0; glyph < font.glyphCount; ++glyph) {
    bool sequences = false;
    for (;;) {
      if (table.empty()) return std::nullopt;
      const uint8_t lead = static_cast<uint8_t>(table.front());
      if (lead == 0xFF) {
        table.remove_prefix(1);
        break;
      }
      if (lead == 0xFE) {
        sequences = true;
        table.remove_prefix(1);
        continue;
      }
      const Utf8Char decoded = DecodeUtf8Char(table);
      if (!sequences && decoded.status == Utf8Status::kOk) Name(font, decoded.ch, glyph);
      table.remove_prefix(std::max<size_t>(decoded.length, 1));
    }
  }
  return font;
}

}  // namespace

std::optional<int> PsfFont::GlyphFor(char32_t ch) const {
  const auto found = glyphOf.find(ch);
  if (found == glyphOf.end()) return std::nullopt;
  return found->second;
}

bool PsfFont::Pixel(int glyph, int x, int y) const {
  const size_t row = (static_cast<size_t>(glyph) * height + y) * RowBytes();
  return (bitmaps[row + x / 8] >> (7 - x % 8)) & 1;
}

std::optional<PsfFont> ParsePsfFont(std::string_view bytes) {
  if (bytes.size() >= 2 && static_cast<uint8_t>(bytes[0]) == 0x36 && static_cast<uint8_t>(bytes[1]) == 0x04)
    return ParsePsf1(bytes);
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "\x72\xb5\x4a\x86", 4) == 0) return ParsePsf2(bytes);
  return std::nullopt;
}

}  // namespace zyrak
