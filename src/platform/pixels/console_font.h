// The 256 glyphs of code page 865 at 8 x 16 pixels, as the window and the
// page draw the text screen: a console font in code page 865 order, glyph n
// for code n (the VGA's shapes: double box lines, the half blocks, the dark
// shade).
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
};

// The first 256 glyphs of an 8 x 16 font in code page 865 order; nothing for
// a font of another size or with fewer glyphs.
std::optional<ConsoleFont> ConsoleFontFrom(const PsfFont& font);

// Debian's code page 865 font (console-data): the 256 glyphs in code order.
inline constexpr const char* kConsoleFontPaths[] = {
    "/usr/share/consolefonts/cp865-8x16.psf.gz",
};

struct LoadedConsoleFont {
  ConsoleFont font;
  std::string path;
};

// The first of kConsoleFontPaths that reads as an 8 x 16 font; nothing
// when none does (not in the web page, which has no font files).
std::optional<LoadedConsoleFont> LoadConsoleFont();

}  // namespace zyrak
