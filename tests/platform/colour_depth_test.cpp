#include "platform/terminal/colour_depth.h"

#include <gtest/gtest.h>

#include <string>

namespace zyrak {
namespace {

TEST(ColourDepth, FromEnvironmentAndTerminfo) {
  struct Case {
    std::string_view term, colorterm;
    std::optional<int> terminfo;
    ColourDepth depth;
  };
  const Case kCases[] = {
      {"xterm-256color", "truecolor", 256, ColourDepth::kTrueColour},
      {"xterm", "24bit", 8, ColourDepth::kTrueColour},
      {"xterm-256color", "", 256, ColourDepth::kIndexed256},
      {"tmux-256color", "", 256, ColourDepth::kIndexed256},
      {"xterm-direct", "", 16777216, ColourDepth::kIndexed256},
      {"screen", "", 8, ColourDepth::kAnsi16},
      {"linux", "", 8, ColourDepth::kAnsi16},
      {"xterm-256color", "", 8, ColourDepth::kAnsi16},  // terminfo has the last word over the name
      {"screen-256color", "", std::nullopt, ColourDepth::kIndexed256},  // no entry: the name
      {"vt100", "", std::nullopt, ColourDepth::kAnsi16},
      {"xterm", "yes", 8, ColourDepth::kAnsi16},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(DetectColourDepth(c.term, c.colorterm, c.terminfo), c.depth) << c.term << " " << c.colorterm;
  }
}

// A compiled terminfo entry with `colours` as its 14th number.
std::string Entry(bool wideNumbers, int colours, int booleans) {
  std::string e;
  auto put16 = [&](int v) {
    e += static_cast<char>(v & 0xff);
    e += static_cast<char>((v >> 8) & 0xff);
  };
  put16(wideNumbers ? 01036 : 0432);
  const std::string names = "test|a test";
  put16(static_cast<int>(names.size() + 1));
  put16(booleans);
  put16(15);  // numbers
  put16(0);
  put16(0);
  e += names;
  e += '\0';
  e += std::string(static_cast<size_t>(booleans), '\1');
  if (e.size() % 2) e += '\0';
  for (int i = 0; i < 15; ++i) {
    const int v = i == 13 ? colours : 80;
    put16(v);
    if (wideNumbers) put16(v < 0 ? 0xffff : v >> 16);
  }
  return e;
}

TEST(ColourDepth, ReadsColoursFromTerminfoEntries) {
  EXPECT_EQ(TerminfoColours(Entry(false, 8, 3)), 8);
  EXPECT_EQ(TerminfoColours(Entry(false, 256, 4)), 256);
  EXPECT_EQ(TerminfoColours(Entry(true, 16777216, 5)), 16777216);
  EXPECT_EQ(TerminfoColours(Entry(false, -1, 2)), 0);  // no colours
  EXPECT_EQ(TerminfoColours("not a terminfo entry"), std::nullopt);
  EXPECT_EQ(TerminfoColours(Entry(false, 8, 3).substr(0, 30)), std::nullopt);
}

TEST(ColourDepth, ReadsTheSystemsEntries) {
  const auto xterm256 = ReadTerminfoEntry("xterm-256color");
  const auto screen = ReadTerminfoEntry("screen");
  if (!xterm256 || !screen) GTEST_SKIP() << "no terminfo entries installed";
  EXPECT_EQ(TerminfoColours(*xterm256), 256);
  EXPECT_EQ(TerminfoColours(*screen), 8);
  EXPECT_EQ(ReadTerminfoEntry("../x/xterm"), std::nullopt);
  EXPECT_EQ(ReadTerminfoEntry("no-such-terminal"), std::nullopt);
}

}  // namespace
}  // namespace zyrak
