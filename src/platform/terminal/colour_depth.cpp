/*
 * Builds the SGR parameters that select a console colour at a given depth. AppendForeground and
 * AppendBackground share AppendColour, which writes the palette's exact RGB, the nearest
 * 256-colour entry or a code made from the reordered ANSI number.
 */
#include "platform/terminal/colour_depth.h"

#include <array>
#include <cstdlib>

namespace zyrak {
namespace {

// The ANSI colour number of each console colour (the console counts blue as
// 1, ANSI counts red as 1).
constexpr std::array<int, 8> kAnsiOrder = {0, 4, 2, 6, 1, 5, 3, 7};

// Takes an index from 16 up: 232 to 255 are greys in steps of 10, the rest a cube in which red
// changes slowest. Entry 130 has i = 114, so levels 3, 1 and 0, which are 175, 95 and 0.
Rgb Entry256(int index) {
  if (index >= 232) {
    const int level = 8 + 10 * (index - 232);
    return {level, level, level};
  }
  constexpr int kLevels[6] = {0, 95, 135, 175, 215, 255};
  const int i = index - 16;
  return {kLevels[i / 36], kLevels[(i / 6) % 6], kLevels[i % 6]};
}

int AnsiIndex(int colour) { return kAnsiOrder[colour & 7] + (colour & 8); }

void AppendNumber(std::string& out, int n) { out += std::to_string(n); }

void AppendColour(std::string& out, ColourDepth depth, int colour, bool background) {
  if (!out.empty()) out += ';';
  switch (depth) {
    case ColourDepth::kTrueColour: {
      const Rgb c = VgaColour(colour);
      out += background ? "48;2;" : "38;2;";
      AppendNumber(out, c.r);
      out += ';';
      AppendNumber(out, c.g);
      out += ';';
      AppendNumber(out, c.b);
      return;
    }
    case ColourDepth::kIndexed256:
      out += background ? "48;5;" : "38;5;";
      AppendNumber(out, Nearest256(colour));
      return;
    case ColourDepth::kAnsi16: {
      const int ansi = AnsiIndex(colour);
      if (background) {
        // The bright bit is dropped, as codes 40 to 47 cover only eight colours.
        AppendNumber(out, 40 + (ansi & 7));
      } else {
        // Console colour 12 becomes ANSI 1 + 8 = 9, which gives code 91.
        AppendNumber(out, ansi < 8 ? 30 + ansi : 90 + ansi - 8);
      }
      return;
    }
  }
}

}  // namespace

int Nearest256(int colour) {
  const Rgb want = VgaColour(colour);
  int best = 16;
  int bestDistance = 1 << 30;
  for (int index = 16; index < 256; ++index) {
    const Rgb c = Entry256(index);
    const int d =
        (c.r - want.r) * (c.r - want.r) + (c.g - want.g) * (c.g - want.g) + (c.b - want.b) * (c.b - want.b);
    // Strictly less, so a tie keeps the lowest index.
    if (d < bestDistance) {
      bestDistance = d;
      best = index;
    }
  }
  return best;
}

bool NoColourWanted() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && *value != '\0';
}

void AppendForeground(std::string& out, ColourDepth depth, int colour) {
  AppendColour(out, depth, colour, false);
}

void AppendBackground(std::string& out, ColourDepth depth, int colour) {
  AppendColour(out, depth, colour, true);
}

}  // namespace zyrak
