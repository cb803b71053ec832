#include "platform/pixels/console_font.h"

#include "platform/cp865.h"

namespace zyrak {
namespace {

using GlyphRows = std::array<uint8_t, kGlyphHeight>;

GlyphRows Rows(uint8_t top, uint8_t bottom, int split = kGlyphHeight / 2) {
  GlyphRows rows{};
  for (int y = 0; y < kGlyphHeight; ++y) rows[y] = y < split ? top : bottom;
  return rows;
}

// The block elements as geometry: halves of the cell, the full block, and
// the dark shade as the VGA draws it (three pixels of four set).
std::optional<GlyphRows> BlockElement(char32_t ch) {
  switch (ch) {
    case U'█':
      return Rows(0xFF, 0xFF);
    case U'▀':
      return Rows(0xFF, 0x00);
    case U'▄':
      return Rows(0x00, 0xFF);
    case U'▌':
      return Rows(0xF0, 0xF0);
    case U'▐':
      return Rows(0x0F, 0x0F);
    case U'▓': {
      GlyphRows rows{};
      for (int y = 0; y < kGlyphHeight; ++y) rows[y] = y % 2 == 0 ? 0xDD : 0x77;
      return rows;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<ConsoleFont> ConsoleFontFrom(const PsfFont& font) {
  if (font.width != kGlyphWidth || font.height != kGlyphHeight) return std::nullopt;
  ConsoleFont out;
  for (int code = 0; code < 256; ++code) {
    const char32_t ch = code == 0 ? U' ' : Cp865ToUnicode(static_cast<uint8_t>(code));
    auto& rows = out.rows[code];
    if (const auto glyph = font.GlyphFor(ch)) {
      for (int y = 0; y < kGlyphHeight; ++y)
        rows[y] = font.bitmaps[static_cast<size_t>(*glyph) * kGlyphHeight + y];
      continue;
    }
    out.missing[code] = true;
    if (const auto drawn = BlockElement(ch)) rows = *drawn;
  }
  return out;
}

}  // namespace zyrak
