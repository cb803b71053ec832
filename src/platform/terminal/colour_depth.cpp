#include "platform/terminal/colour_depth.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace zyrak {
namespace {

constexpr std::array<Rgb, 16> kVga = {{{0x00, 0x00, 0x00},
                                       {0x00, 0x00, 0xaa},
                                       {0x00, 0xaa, 0x00},
                                       {0x00, 0xaa, 0xaa},
                                       {0xaa, 0x00, 0x00},
                                       {0xaa, 0x00, 0xaa},
                                       {0xaa, 0x55, 0x00},
                                       {0xaa, 0xaa, 0xaa},
                                       {0x55, 0x55, 0x55},
                                       {0x55, 0x55, 0xff},
                                       {0x55, 0xff, 0x55},
                                       {0x55, 0xff, 0xff},
                                       {0xff, 0x55, 0x55},
                                       {0xff, 0x55, 0xff},
                                       {0xff, 0xff, 0x55},
                                       {0xff, 0xff, 0xff}}};

// The ANSI colour number of each console colour (the console counts blue as
// 1, ANSI counts red as 1).
constexpr std::array<int, 8> kAnsiOrder = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr int kTerminfoColoursIndex = 13;  // "colors" among the numeric capabilities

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

int ReadLe(std::string_view bytes, size_t at, size_t size) {
  uint32_t value = 0;
  for (size_t i = 0; i < size; ++i)
    value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  if (size == 2) return static_cast<int16_t>(value);
  return static_cast<int32_t>(value);
}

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
        AppendNumber(out, 40 + (ansi & 7));
      } else {
        AppendNumber(out, ansi < 8 ? 30 + ansi : 90 + ansi - 8);
      }
      return;
    }
  }
}

}  // namespace

Rgb VgaColour(int colour) { return kVga[colour & 15]; }

int Nearest256(int colour) {
  const Rgb want = VgaColour(colour);
  int best = 16;
  int bestDistance = 1 << 30;
  for (int index = 16; index < 256; ++index) {
    const Rgb c = Entry256(index);
    const int d =
        (c.r - want.r) * (c.r - want.r) + (c.g - want.g) * (c.g - want.g) + (c.b - want.b) * (c.b - want.b);
    if (d < bestDistance) {
      bestDistance = d;
      best = index;
    }
  }
  return best;
}

std::optional<int> TerminfoColours(std::string_view entry) {
  if (entry.size() < 12) return std::nullopt;
  const int magic = ReadLe(entry, 0, 2);
  size_t numberSize = 0;
  if (magic == 0432) {
    numberSize = 2;
  } else if (magic == 01036) {  // the format with 32-bit numbers
    numberSize = 4;
  } else {
    return std::nullopt;
  }
  const int namesSize = ReadLe(entry, 2, 2);
  const int booleanCount = ReadLe(entry, 4, 2);
  const int numberCount = ReadLe(entry, 6, 2);
  if (namesSize < 0 || booleanCount < 0 || numberCount < 0) return std::nullopt;
  size_t at = 12 + static_cast<size_t>(namesSize) + static_cast<size_t>(booleanCount);
  at += at % 2;  // numbers start on an even byte
  if (numberCount <= kTerminfoColoursIndex) return 0;
  at += kTerminfoColoursIndex * numberSize;
  if (at + numberSize > entry.size()) return std::nullopt;
  const int colours = ReadLe(entry, at, numberSize);
  return colours < 0 ? 0 : colours;  // -1 absent, -2 cancelled
}

std::optional<std::string> ReadTerminfoEntry(std::string_view term) {
  if (term.empty() || term.find('/') != std::string_view::npos || term[0] == '.') return std::nullopt;
  std::vector<std::string> folders;
  if (const char* dir = std::getenv("TERMINFO")) folders.emplace_back(dir);
  if (const char* home = std::getenv("HOME")) folders.push_back(std::string(home) + "/.terminfo");
  if (const char* dirs = std::getenv("TERMINFO_DIRS")) {
    std::string_view list = dirs;
    while (!list.empty()) {
      const size_t colon = list.find(':');
      if (colon != 0) folders.emplace_back(list.substr(0, colon));
      if (colon == std::string_view::npos) break;
      list.remove_prefix(colon + 1);
    }
  }
  for (const char* dir : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"}) folders.emplace_back(dir);

  static constexpr char kHex[] = "0123456789abcdef";
  const auto first = static_cast<uint8_t>(term[0]);
  const std::string subfolders[2] = {std::string(1, term[0]), {kHex[first >> 4], kHex[first & 15]}};
  for (const std::string& folder : folders) {
    for (const std::string& sub : subfolders) {
      std::ifstream file(folder + "/" + sub + "/" + std::string(term), std::ios::binary);
      if (file) return std::string(std::istreambuf_iterator<char>(file), {});
    }
  }
  return std::nullopt;
}

ColourDepth DetectColourDepth(std::string_view term, std::string_view colorterm,
                              std::optional<int> terminfoColours) {
  if (colorterm == "truecolor" || colorterm == "24bit") return ColourDepth::kTrueColour;
  if (terminfoColours) return *terminfoColours >= 256 ? ColourDepth::kIndexed256 : ColourDepth::kAnsi16;
  if (term.find("256color") != std::string_view::npos || term.find("direct") != std::string_view::npos)
    return ColourDepth::kIndexed256;
  return ColourDepth::kAnsi16;
}

ColourDepth DetectColourDepth() {
  const char* term = std::getenv("TERM");
  const char* colorterm = std::getenv("COLORTERM");
  std::optional<int> colours;
  if (term) {
    if (const auto entry = ReadTerminfoEntry(term)) colours = TerminfoColours(*entry);
  }
  return DetectColourDepth(term ? term : "", colorterm ? colorterm : "", colours);
}

void AppendForeground(std::string& out, ColourDepth depth, int colour) {
  AppendColour(out, depth, colour, false);
}

void AppendBackground(std::string& out, ColourDepth depth, int colour) {
  AppendColour(out, depth, colour, true);
}

}  // namespace zyrak
