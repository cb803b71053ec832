// Drawing on the Linux console with what its font has, against the maps of
// three of Debian's console fonts.
#include "platform/terminal/console_font_map.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/terminal/screen_painter.h"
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
