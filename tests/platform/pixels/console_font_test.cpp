#include "platform/pixels/console_font.h"

#include <gtest/gtest.h>

#include <string>

namespace zyrak {
namespace {

// An 8 x 16 font of `count` glyphs whose glyph g has every row g.
PsfFont Fixture(int count = 256) {
  PsfFont font;
  font.width = 8;
  font.height = 16;
  font.glyphCount = count;
  for (int g = 0; g < count; ++g) font.bitmaps.insert(font.bitmaps.end(), 16, static_cast<uint8_t>(g));
  return font;
}

TEST(ConsoleFont, CodeNIsGlyphN) {
  const auto font = ConsoleFontFrom(Fixture(512));
  ASSERT_TRUE(font);
  for (const int code : {0, int{'A'}, 146, 186, 219, 255}) {
    std::array<uint8_t, 16> want{};
    want.fill(static_cast<uint8_t>(code));
    EXPECT_EQ(font->rows[code], want) << code;
  }
}

TEST(ConsoleFont, OnlyEightBySixteenFontsOfAllTheCodesServe) {
  PsfFont font = Fixture();
  font.height = 14;
  EXPECT_FALSE(ConsoleFontFrom(font));
  EXPECT_FALSE(ConsoleFontFrom(Fixture(128)));
}

// The font the window and the page read: code page 865's own glyphs, the
// double box lines double (║ is ..##.##. on every row) and the half blocks
// halves.
TEST(ConsoleFont, DebiansCodePage865FontHasTheDoubleLines) {
  const auto psf = ReadPsfFont(kConsoleFontPaths[0]);
  if (!psf) GTEST_SKIP() << kConsoleFontPaths[0] << " is not installed (console-data)";
  const auto font = ConsoleFontFrom(*psf);
  ASSERT_TRUE(font);
  for (int y = 0; y < 16; ++y) {
    EXPECT_EQ(font->rows[186][y], 0b00110110) << "║ row " << y;
    EXPECT_EQ(font->rows[219][y], 0xFF) << "█ row " << y;
    EXPECT_EQ(font->rows[223][y], y < 7 ? 0xFF : 0x00) << "▀ row " << y;
  }
  EXPECT_NE(font->rows[201], font->rows[218]) << "╔ and ┌ differ";
}

}  // namespace
}  // namespace zyrak
