#include "platform/pixels/psf_font.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace zyrak {
namespace {

// A PSF 1 font of 256 glyphs, 4 rows high, glyph g's rows all g, as the
// code page fonts are: no Unicode table.
std::string Psf1Fixture() {
  std::string bytes = {'\x36', '\x04', '\x00', '\x04'};
  for (int g = 0; g < 256; ++g) bytes.append(4, static_cast<char>(g));
  return bytes;
}

// A PSF 2 font of 3 glyphs, 10 x 2 pixels (two bytes a row): glyph 1 has
// its leftmost and its tenth pixel set in row 0; a Unicode table follows,
// which is passed over.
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

TEST(PsfFont, Version1Glyphs) {
  const auto font = ParsePsfFont(Psf1Fixture());
  ASSERT_TRUE(font);
  EXPECT_EQ(font->width, 8);
  EXPECT_EQ(font->height, 4);
  EXPECT_EQ(font->glyphCount, 256);
  // Glyph 0x81: rows 1000 0001.
  EXPECT_TRUE(font->Pixel(0x81, 0, 3));
  EXPECT_FALSE(font->Pixel(0x81, 1, 3));
  EXPECT_TRUE(font->Pixel(0x81, 7, 0));
}

TEST(PsfFont, Version2WideGlyphs) {
  const auto font = ParsePsfFont(Psf2Fixture());
  ASSERT_TRUE(font);
  EXPECT_EQ(font->width, 10);
  EXPECT_EQ(font->height, 2);
  EXPECT_TRUE(font->Pixel(1, 0, 0));
  EXPECT_TRUE(font->Pixel(1, 9, 0));
  EXPECT_FALSE(font->Pixel(1, 8, 0));
  EXPECT_FALSE(font->Pixel(1, 0, 1));
}

TEST(PsfFont, BrokenFontsAreRefused) {
  const std::string one = Psf1Fixture(), two = Psf2Fixture();
  std::string noHeight = one;
  noHeight[3] = 0;
  const std::string cases[] = {"",
                               "\x36",
                               "not a font",
                               one.substr(0, 4 + 256 * 4 - 1),  // glyphs cut off
                               one.substr(0, 100),
                               two.substr(0, 40),
                               noHeight};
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
    EXPECT_EQ(font->glyphCount, 256) << path;
    EXPECT_TRUE(font->Pixel(2, 6, 0)) << path;
  }
  EXPECT_FALSE(ReadPsfFont(dir + "/no-such-font.psf.gz"));
  std::remove(plain.c_str());
  std::remove(packed.c_str());
}

}  // namespace
}  // namespace zyrak
