// How many colours the terminal shows, and the SGR codes for the console's
// 16 colours at that depth.
#pragma once

#include <string>

#include "platform/pixels/vga_palette.h"

namespace zyrak {

enum class ColourDepth {
  kAnsi16,      // SGR 30-37 / 90-97 / 40-47: the terminal's own 16 colours
  kIndexed256,  // SGR 38;5;n: nearest entries of the 6 x 6 x 6 cube and grey ramp
  kTrueColour,  // SGR 38;2;r;g;b: the exact VGA palette
};

// The xterm 256-colour entry (16..255) nearest to a console colour. Entries
// 0-15 are left out: each terminal has its own idea of them.
int Nearest256(int colour);

// NO_COLOR set and not empty: the user wants no colour on the text screens.
bool NoColourWanted();

// Adds to a list of SGR parameters (the part between "ESC [" and "m",
// separated by ";") the ones that set the text colour (0..15) or the
// background colour (0..7).
void AppendForeground(std::string& out, ColourDepth depth, int colour);
void AppendBackground(std::string& out, ColourDepth depth, int colour);

}  // namespace zyrak
