// Drawing on the Linux console with what its font has, against the maps of
// three of Debian's console fonts.
#include "platform/terminal/console_font_map.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/terminal/picture_output.h"
#include "platform/terminal/screen_painter.h"
#include "platform/terminal/symbol_art.h"
#include "platform/terminal/terminal_capabilities.h"

namespace zyrak {
namespace {

// A font's map as stored in tests/platform/console_fonts: code points in
// hex, '#' starting a comment.
ConsoleFontMap Font(const std::string& name) {
  std::ifstream in(std::string(ZYRAK_SOURCE_DIR) + "/tests/platform/console_fonts/" + name + ".txt");
  EXPECT_TRUE(in) << name;
  std::vector<char32_t> characters;
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with('#')) continue;
    std::istringstream words(line);
    unsigned code = 0;
    while (words >> std::hex >> code) characters.push_back(static_cast<char32_t>(code));
  }
  return ConsoleFontMap(std::move(characters));
}

TEST(ConsoleFontMap, DrawsWithWhatEachFontHas) {
  struct Case {
    std::string font;
    char32_t wanted, drawn;
  };
  const Case kCases[] = {
      {"Uni2-VGA16", U'▄', U'█'},     // no half blocks: the full block
      {"Uni2-VGA16", U'▐', U'█'},     //
      {"Uni2-VGA16", U'▓', U'▒'},     // no dark shade: the medium one
      {"Uni2-VGA16", U'╔', U'╔'},     // mapped, if to a single-line glyph
      {"Uni2-VGA16", U'ø', U'ø'},     //
      {"Lat15-Fixed16", U'▀', U'█'},  //
      {"Lat15-Fixed16", U'σ', U'σ'},  // nothing near: the console's replacement glyph
      {"default8x16", U'▄', U'▄'},    // code page 437's 256 glyphs have the halves
      {"default8x16", U'ø', U'o'},    // but not ø and Ø
      {"default8x16", U'Ø', U'O'},    //
      {"default8x16", U'⣿', U'⣿'},    // no font has braille
  };
  for (const Case& c : kCases)
    EXPECT_EQ(Font(c.font).Drawable(c.wanted), c.drawn) << c.font << " U+" << std::hex << int(c.wanted);
  for (const std::string font : {"Uni2-VGA16", "Lat15-Fixed16", "default8x16"}) {
    EXPECT_FALSE(Font(font).Has(U'⠁')) << font;
    EXPECT_TRUE(Font(font).Has(U'█')) << font;
  }
}

// The text screen on the console: the window shadow's half blocks as full
// blocks where the font lacks them; elsewhere as they are.
TEST(ConsoleFontMap, TheTextScreenDrawsOnlyWithTheFontsCharacters) {
  TextScreen screen;
  screen.cells.fill(Cell{' ', 0x17});
  screen.at(1, 1) = {0xDC, 0x07};  // ▄
  screen.at(2, 1) = {0x9B, 0x07};  // ø
  for (const bool console : {true, false}) {
    ScreenPainter painter(ColourDepth::kAnsi16);
    if (console) painter.SetFontMap(Font("Uni2-VGA16"));
    std::string out;
    painter.Paint(screen, out);
    EXPECT_EQ(out.find("▄") == std::string::npos, console);
    EXPECT_EQ(out.find("█ø") != std::string::npos, console);
  }
}

// Symbol art on the console: braille as the quadrants its dots fall in,
// and those as the nearest half or full block the font has; a lit cell
// stays lit.
TEST(ConsoleFontMap, SymbolArtDrawsWithTheBlocksEachFontHas) {
  struct Case {
    std::string font;
    SymbolCell cell;
    SymbolKind kind;
    uint8_t pattern;
  };
  const SymbolCell leftDots{SymbolKind::kBraille, 0x47, 14, 0};        // the left column of dots
  const SymbolCell topLeftDot{SymbolKind::kBraille, 0x01, 14, 0};      // one dot
  const SymbolCell topLeft{SymbolKind::kQuadrants, 0b0001, 14, 0};     // ▘
  const SymbolCell bottomHalf{SymbolKind::kQuadrants, 0b1100, 14, 0};  // ▄
  const Case kCases[] = {
      {"default8x16", leftDots, SymbolKind::kQuadrants, 0b0101},    // ▌
      {"default8x16", topLeftDot, SymbolKind::kQuadrants, 0b0011},  // ▘ missing: ▀, the first nearest
      {"default8x16", topLeft, SymbolKind::kQuadrants, 0b0011},
      {"default8x16", bottomHalf, SymbolKind::kQuadrants, 0b1100},
      {"Uni2-VGA16", leftDots, SymbolKind::kQuadrants, 0b1111},  // no halves: █
      {"Uni2-VGA16", bottomHalf, SymbolKind::kQuadrants, 0b1111},
      {"Lat15-Fixed16", topLeftDot, SymbolKind::kQuadrants, 0b1111},
      {"Lat15-Fixed16", SymbolCell{}, SymbolKind::kBlank, 0},
  };
  for (const Case& c : kCases) {
    const SymbolCell drawn = DrawableSymbolCell(c.cell, Font(c.font));
    EXPECT_EQ(drawn.kind, c.kind) << c.font << " " << int(c.cell.pattern);
    EXPECT_EQ(drawn.pattern, c.pattern) << c.font << " " << int(c.cell.pattern);
    EXPECT_EQ(drawn.foreground, c.cell.foreground);
  }

  // A plot on the console in each font: every character drawn is one the
  // font has, and every cell with dots is drawn with some.
  Picture plot(640, 480);
  for (int x = 10; x <= 630; ++x) plot.at(x, 240) = 15;
  for (int i = 0; i < 200; ++i) plot.at(320 + i, 240 - i / 2) = 14;
  for (const std::string font : {"Uni2-VGA16", "Lat15-Fixed16", "default8x16"}) {
    PictureOutput output(PictureMode::kSymbols, ColourDepth::kAnsi16);
    output.SetFontMap(Font(font));
    std::string out;
    output.Append(plot, {80, 25, 8, 16}, std::nullopt, out);
    const ConsoleFontMap map = Font(font);
    int lit = 0;
    for (size_t i = 0; i < out.size();) {
      if (out[i] == '\x1b') {
        i = out.find_first_of("HmJlh", i + 2) + 1;
        continue;
      }
      size_t length = 1;
      while (i + length < out.size() && (static_cast<unsigned char>(out[i + length]) & 0xc0) == 0x80)
        ++length;
      char32_t c = static_cast<unsigned char>(out[i]);
      if (length > 1) {
        c &= 0xff >> (length + 1);
        for (size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(out[i + k]) & 0x3f);
      }
      EXPECT_TRUE(c == U' ' || map.Has(c)) << font << " U+" << std::hex << int(c);
      lit += c != U' ';
      i += length;
    }
    const SymbolArt art = DrawSymbolArt(plot, 67, 25);
    int want = 0;
    for (const SymbolCell& cell : art.cells) want += cell.kind != SymbolKind::kBlank;
    EXPECT_EQ(lit, want) << font;
  }
}

TEST(ConsoleFontMap, ARecordOfTheLinuxConsoleAlone) {
  const ConsoleFontMap font = Font("Uni2-VGA16");
  TerminalEnvironment console, xterm;
  console.term = "linux";
  xterm.term = "xterm";
  const TerminalCapabilities onConsole = ResolveCapabilities(console, std::nullopt, {}, font);
  ASSERT_TRUE(onConsole.consoleFont);
  EXPECT_NE(onConsole.consoleFontWhy.find("half blocks no, braille no"), std::string::npos)
      << onConsole.consoleFontWhy;
  EXPECT_FALSE(ResolveCapabilities(xterm, std::nullopt, {}, font).consoleFont);
  EXPECT_FALSE(ResolveCapabilities(console, std::nullopt, {}).consoleFont);
}

}  // namespace
}  // namespace zyrak
