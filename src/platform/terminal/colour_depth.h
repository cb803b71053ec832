// How many colours the terminal shows, and the SGR codes for the console's
// 16 colours at that depth.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zyrak {

enum class ColourDepth {
  kAnsi16,      // SGR 30-37 / 90-97 / 40-47: the terminal's own 16 colours
  kIndexed256,  // SGR 38;5;n: nearest entries of the 6 x 6 x 6 cube and grey ramp
  kTrueColour,  // SGR 38;2;r;g;b: the exact VGA palette
};

struct Rgb {
  int r, g, b;
};

// The VGA palette of the 16 console colours.
Rgb VgaColour(int colour);

// The xterm 256-colour entry (16..255) nearest to a console colour. Entries
// 0-15 are left out: each terminal has its own idea of them.
int Nearest256(int colour);

// The number of colours terminfo gives for a compiled entry, or nothing when
// the bytes are not one.
std::optional<int> TerminfoColours(std::string_view entry);

// Reads the compiled terminfo entry of `term` from the usual places.
std::optional<std::string> ReadTerminfoEntry(std::string_view term);

// COLORTERM truecolor/24bit means 24-bit colour; otherwise 256 colours when
// terminfo says so (or, without a terminfo entry, when the name says so);
// else the 16 ANSI colours.
ColourDepth DetectColourDepth(std::string_view term, std::string_view colorterm,
                              std::optional<int> terminfoColours);

// The same, from the environment and the terminfo files.
ColourDepth DetectColourDepth();

// Adds to a list of SGR parameters (the part between "ESC [" and "m",
// separated by ";") the ones that set the text colour (0..15) or the
// background colour (0..7).
void AppendForeground(std::string& out, ColourDepth depth, int colour);
void AppendBackground(std::string& out, ColourDepth depth, int colour);

}  // namespace zyrak
