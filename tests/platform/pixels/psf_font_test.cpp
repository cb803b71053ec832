#include "platform/pixels/psf_font.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace zyrak {
namespace {

// A PSF 1 font of 256 glyphs, 4 rows high, glyph g's rows all g, with a
// Unicode table naming glyph 1 'A' and U+0391, glyph 2 'B' and a sequence
// (which names nothing), glyph 3 'A' again (the first one wins).
std::string Psf1Fixture() {
  std::string bytes = {'\x36', '\x04', '\x02', '\x04'};
  for (int g = 0; g < 256; ++g) bytes.append(4, static_cast<char>(g));
  auto add16 = [&](uint16_t v) {
    bytes += static_cast<char>(v & 0xFF);
    bytes += static_cast<char>(v >> 8);
  };
  for (int g = 0; g < 256; ++g) {
    if (g == 1) add16('A'), add16(0x0391);
    if (g == 2) add16('B'), add16(0xFFFE), add16('C'), add16(0x0301);
    if (g == 3) add16('A');
    add16(0xFFFF);
  }
  return bytes;
}

// A PSF 2 font of 3 glyphs, 10 x 2 pixels (two bytes a row): glyph 1 has
// its leftmost and its tenth pixel set in row 0; 'Ø' names glyph 1, "é" as
// a sequence names nothing.
std::string Psf2Fixture() {
  std::string bytes = "\x72\xb5\x4a\x86";
  auto add32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  for (uint32_t v : {0u, 32u, 1u, 3u, 4u, 2u, 10u}) add32(v);
  bytes += std::string(4, '\0');
  bytes += std::string("\x80\x40\x00\x00", 4);
  bytes += std::string(4, '\0');
  bytes += "\xff";
  bytes +=
      "\xc3\x98\xfe"
      "e\xcc\x81\xff";
  bytes += "\xff";
  return bytes;
}

TEST(PsfFont, Version1GlyphsAndTable) {
  const auto font = ParsePsfFont(Psf1Fixture());
  ASSERT_TRUE(font);
  EXPECT_EQ(font->width, 8);
  EXPECT_EQ(font->height, 4);
  EXPECT_EQ(font->glyphCount, 256);
  EXPECT_EQ(font->GlyphFor(U'A'), 1);
  EXPECT_EQ(font->GlyphFor(U'\u0391'), 1);
  EXPECT_EQ(font->GlyphFor(U'B'), 2);
  EXPECT_FALSE(font->GlyphFor(U'C'));  // only in a sequence
  EXPECT_FALSE(font->GlyphFor(U'Z'));
  // Glyph 0x81: rows 1000 0001.
  EXPECT_TRUE(font->Pixel(0x81, 0, 3));
  EXPECT_FALSE(font->Pixel(0x81, 1, 3));
  EXPECT_TRUE(font->Pixel(0x81, 7, 0));
}

TEST(PsfFont, Version2WideGlyphsAndUtf8Table) {
  const auto font = ParsePsfFont(Psf2Fixture());
  ASSERT_TRUE(font);
  EXPECT_EQ(font->width, 10);
  EXPECT_EQ(font->height, 2);
  EXPECT_EQ(font->GlyphFor(U'Ø'), 1);
  EXPECT_FALSE(font->GlyphFor(U'e'));
  EXPECT_TRUE(font->Pixel(1, 0, 0));
  EXPECT_TRUE(font->Pixel(1, 9, 0));
  EXPECT_FALSE(font->Pixel(1, 8, 0));
  EXPECT_FALSE(font->Pixel(1, 0, 1));
}

TEST(PsfFont, BrokenFontsAreRefused) {
  const std::string one = Psf1Fixture(), two = Psf2Fixture();
  std::string noTable = one;
  noTable[2] = 0;
  const std::string cases[] = {"",
                               "\x36",
                               "not a font",
                               one.substr(0, 4 + 256 * 4),  // table cut off
                               one.substr(0, 100),
                               two.substr(0, 40),
                               two.substr(0, two.size() - 1),
                               noTable};
  for (const std::string& bytes : cases) EXPECT_FALSE(ParsePsfFont(bytes)) << bytes.size() << " bytes";
}

TEST(PsfFont, ReadsPlainAndCompressedFiles) {
  const std::string dir = testing::TempDir();
  const std::string plain = dir + "/fixture.psf", packed = dir + "/fixture.psf.gz";
  std::ofstream(plain, std::ios::binary) << Psf1Fixture();
  gzFile out = gzopen(packed.c_str(), "wb");
  const std::string bytes = Psf1Fixture();
  gzwrite(out, bytes.data(), static_cast<unsigned>(bytes.size()));
  gzclose(out);
  for (const std::string& path : {plain, packed}) {
    const auto font = ReadPsfFont(path);
    ASSERT_TRUE(font) << path;
    EXPECT_EQ(font->GlyphFor(U'B'), 2) << path;
  }
  EXPECT_FALSE(ReadPsfFont(dir + "/no-such-font.psf.gz"));
  std::remove(plain.c_str());
  std::remove(packed.c_str());
}

}  // namespace
}  // namespace zyrak
