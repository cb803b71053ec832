#include "platform/pixels/console_font.h"

#include <gtest/gtest.h>

#include <string>

namespace zyrak {
namespace {

// An 8 x 16 font whose glyph g has every row g, naming 'A' (glyph 10), 'Æ'
// (11), '░' (12) and the full block (13) and nothing else.
PsfFont Fixture() {
  PsfFont font;
  font.width = 8;
  font.height = 16;
  font.glyphCount = 16;
  for (int g = 0; g < 16; ++g) font.bitmaps.insert(font.bitmaps.end(), 16, static_cast<uint8_t>(g));
  font.glyphOf = {{U'A', 10}, {U'Æ', 11}, {U'░', 12}, {U'█', 13}, {U' ', 0}};
  return font;
}

std::array<uint8_t, 16> Rows(uint8_t top, uint8_t bottom) {
  std::array<uint8_t, 16> rows{};
  for (int y = 0; y < 16; ++y) rows[y] = y < 8 ? top : bottom;
  return rows;
}

TEST(ConsoleFont, CodesTakeTheFontsGlyphsThroughUnicode) {
  const auto font = ConsoleFontFrom(Fixture());
  ASSERT_TRUE(font);
  EXPECT_EQ(font->rows['A'], Rows(10, 10));
  EXPECT_EQ(font->rows[146], Rows(11, 11));  // Æ in code page 865
  EXPECT_EQ(font->rows[176], Rows(12, 12));  // ░
  EXPECT_EQ(font->rows[219], Rows(13, 13));  // the font's own full block wins
  EXPECT_FALSE(font->missing['A']);
  // Code 0 shows as a space.
  EXPECT_EQ(font->rows[0], Rows(0, 0));
  EXPECT_FALSE(font->missing[0]);
}

TEST(ConsoleFont, MissingBlockElementsAreDrawnOthersLeftBlank) {
  const auto font = ConsoleFontFrom(Fixture());
  ASSERT_TRUE(font);
  EXPECT_EQ(font->rows[223], Rows(0xFF, 0x00));  // ▀
  EXPECT_EQ(font->rows[220], Rows(0x00, 0xFF));  // ▄
  EXPECT_EQ(font->rows[221], Rows(0xF0, 0xF0));  // ▌
  EXPECT_EQ(font->rows[222], Rows(0x0F, 0x0F));  // ▐
  for (int y = 0; y < 16; ++y) EXPECT_EQ(font->rows[178][y], y % 2 ? 0x77 : 0xDD) << "▓ row " << y;
  EXPECT_TRUE(font->missing[223]);
  EXPECT_TRUE(font->missing['B']);
  EXPECT_EQ(font->rows['B'], Rows(0, 0));
}

TEST(ConsoleFont, OnlyEightBySixteenFontsServe) {
  PsfFont font = Fixture();
  font.height = 14;
  EXPECT_FALSE(ConsoleFontFrom(font));
}

// The font the window reads: of the upper half of code page 865 it lacks
// only five block elements, which are drawn.
TEST(ConsoleFont, DebiansVgaFontHasTheUpperHalf) {
  const auto psf = ReadPsfFont(kConsoleFontPaths[0]);
  if (!psf) GTEST_SKIP() << kConsoleFontPaths[0] << " is not installed (console-setup-linux)";
  const auto font = ConsoleFontFrom(*psf);
  ASSERT_TRUE(font);
  std::string missing;
  for (int code = 128; code < 256; ++code)
    if (font->missing[code]) missing += std::to_string(code) + " ";
  EXPECT_EQ(missing, "178 220 221 222 223 ");
  // The letters are the font's: Ø is its glyph for U+00D8, row for row.
  const int glyph = *psf->GlyphFor(U'Ø');
  for (int y = 0; y < 16; ++y) EXPECT_EQ(font->rows[157][y], psf->bitmaps[glyph * 16 + y]) << "row " << y;
}

}  // namespace
}  // namespace zyrak
