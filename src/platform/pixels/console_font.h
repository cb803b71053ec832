// The 256 glyphs of code page 865 at 8 x 16 pixels, as the window draws the
// text screen: taken from a console font through its Unicode table, with the
// block elements the font lacks drawn as the shapes they are.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/pixels/psf_font.h"

namespace zyrak {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;

struct ConsoleFont {
  // Glyph of each code, row by row from the top; bit 7 is the leftmost pixel.
  std::array<std::array<uint8_t, kGlyphHeight>, 256> rows{};
  // Codes whose character the font did not have (drawn, or left blank).
  std::array<bool, 256> missing{};
};

// The code-page-865 glyphs of an 8 x 16 font; nothing for a font of another
// size.
std::optional<ConsoleFont> ConsoleFontFrom(const PsfFont& font);

// Debian's console fonts (console-setup-linux) that have the glyphs:
// Uni2-VGA16 has the VGA's own shapes and every character of the upper half
// of code page 865 but five block elements; Lat15-VGA16 lacks the Greek
// letters and some mathematical signs besides.
inline constexpr const char* kConsoleFontPaths[] = {
    "/usr/share/consolefonts/Uni2-VGA16.psf.gz",
    "/usr/share/consolefonts/Lat15-VGA16.psf.gz",
};

struct LoadedConsoleFont {
  ConsoleFont font;
  std::string path;
};

// The first of kConsoleFontPaths that reads as an 8 x 16 font; nothing
// when none does (not in the web page, which has no font files).
std::optional<LoadedConsoleFont> LoadConsoleFont();

}  // namespace zyrak
