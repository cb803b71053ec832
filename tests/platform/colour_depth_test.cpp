/*
 * Checks what ReadTerminfo reports for known terminals (cursor placement, number of colours,
 * direct colour) and that unknown, path-like and empty names give nothing.
 */
#include "platform/terminal/colour_depth.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/terminfo.h"

namespace zyrak {
namespace {

// The entries of ncurses-base and ncurses-term, as libtinfo reads them.
TEST(Terminfo, ReadsTheSystemsEntries) {
  struct Case {
    std::string_view term;
    bool placesCursor;
    int colours;
    bool directColour;
  };
  const Case kCases[] = {
      {"xterm-256color", true, 256, false},
      {"screen", true, 8, false},
      {"linux", true, 8, false},
      {"dumb", false, 0, false},
      {"xterm-direct", true, 16777216, true},
  };
  for (const Case& c : kCases) {
    const std::optional<TerminfoFacts> facts = ReadTerminfo(c.term);
    if (!facts && c.term == "xterm-direct") continue;  // ncurses-term is not installed
    ASSERT_TRUE(facts) << c.term;
    EXPECT_EQ(facts->placesCursor, c.placesCursor) << c.term;
    EXPECT_EQ(facts->colours, c.colours) << c.term;
    EXPECT_EQ(facts->directColour, c.directColour) << c.term;
  }
  EXPECT_EQ(ReadTerminfo("no-such-terminal"), std::nullopt);
  // Used as part of a path, this name could climb out of its folder and still reach a real xterm
  // entry, so it must give nothing.
  EXPECT_EQ(ReadTerminfo("../x/xterm"), std::nullopt);
  EXPECT_EQ(ReadTerminfo(""), std::nullopt);
}

}  // namespace
}  // namespace zyrak
