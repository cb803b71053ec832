/*
 * Checks the two halves of choosing a colour depth: turning TERM, COLORTERM and terminfo facts
 * into a depth, and reading those facts from the system's terminfo database. The first test uses
 * facts written by hand, so it gives the same result on every machine; the second depends on the
 * installed entries. In both, std::nullopt stands for a terminal without an entry.
 */
#include "platform/terminal/colour_depth.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/terminfo.h"

namespace zyrak {
namespace {

TEST(ColourDepth, FromEnvironmentAndTerminfo) {
  struct Case {
    std::string_view term, colorterm;
    std::optional<TerminfoFacts> terminfo;
    ColourDepth depth;
  };
  const TerminfoFacts k8{.placesCursor = true, .colours = 8};
  const TerminfoFacts k256{.placesCursor = true, .colours = 256};
  const TerminfoFacts kDirect{.placesCursor = true, .colours = 16777216, .directColour = true};
  // The rows fix the precedence: a COLORTERM of "truecolor" or "24bit" beats even an entry with 8
  // colours, while "yes" changes nothing. Next comes the entry, where directColour is enough with
  // only 256 colours.
  const Case kCases[] = {
      {"xterm-256color", "truecolor", k256, ColourDepth::kTrueColour},
      {"xterm", "24bit", k8, ColourDepth::kTrueColour},
      {"xterm-256color", "", k256, ColourDepth::kIndexed256},
      {"xterm-direct", "", kDirect, ColourDepth::kTrueColour},
      {"tmux-256color", "", TerminfoFacts{.colours = 256, .directColour = true}, ColourDepth::kTrueColour},
      {"screen", "", k8, ColourDepth::kAnsi16},
      {"linux", "", k8, ColourDepth::kAnsi16},
      {"xterm-256color", "", k8, ColourDepth::kAnsi16},  // terminfo has the last word over the name
      {"screen-256color", "", std::nullopt, ColourDepth::kIndexed256},  // no entry: the name
      {"foot-direct", "", std::nullopt, ColourDepth::kTrueColour},
      {"vt100", "", std::nullopt, ColourDepth::kAnsi16},
      {"xterm", "yes", k8, ColourDepth::kAnsi16},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(DetectColourDepth(c.term, c.colorterm, c.terminfo), c.depth) << c.term << " " << c.colorterm;
  }
}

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
    // Ends the test on a missing entry, because the checks below dereference facts.
    ASSERT_TRUE(facts) << c.term;
    EXPECT_EQ(facts->placesCursor, c.placesCursor) << c.term;
    EXPECT_EQ(facts->colours, c.colours) << c.term;
    EXPECT_EQ(facts->directColour, c.directColour) << c.term;
  }
  EXPECT_EQ(ReadTerminfo("no-such-terminal"), std::nullopt);
  // Terminfo folders are commonly named by first letter, as in x/xterm, so used as a path this
  // name could reach a real entry.
  EXPECT_EQ(ReadTerminfo("../x/xterm"), std::nullopt);
  EXPECT_EQ(ReadTerminfo(""), std::nullopt);
}

}  // namespace
}  // namespace zyrak
