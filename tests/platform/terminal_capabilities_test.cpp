// What the terminal can do, resolved from the environment, terminfo and the
// terminal's answers: one table of real terminals and a few that lie.
#include "platform/terminal/terminal_capabilities.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/terminal/key_decoder.h"

namespace zyrak {
namespace {

// The two smaller tables leave directColour unset, so their colour count decides: with silent
// replies and no COLORTERM, 8 resolves to kAnsi16 and 256 to kIndexed256. Table rows share these
// values, so a change here moves many expectations at once.
const TerminfoFacts k8{.placesCursor = true, .colours = 8};
const TerminfoFacts k256{.placesCursor = true, .colours = 256};
// 16777216 is 256 * 256 * 256, one entry for each 24-bit colour. The flag is set beside the count
// because a terminfo entry may carry either; a row further down pairs the flag with only 256
// colours.
const TerminfoFacts kDirect{.placesCursor = true, .colours = 16777216, .directColour = true};

// Only TERM and COLORTERM are set; the other fields keep the defaults of TerminalEnvironment, so a
// row shows everything that sets it apart.
TerminalEnvironment Env(std::string term, std::string colorterm = "") {
  TerminalEnvironment environment;
  environment.term = std::move(term);
  environment.colorterm = std::move(colorterm);
  return environment;
}

// `environment` with one more thing set.
template <class Field, class Value>
TerminalEnvironment With(TerminalEnvironment environment, Field TerminalEnvironment::*field, Value value) {
  // `environment` came in by value, so the caller's base is left as it was and calls can be
  // nested. Field and Value are deduced separately, which lets a string literal be assigned to a
  // std::string member.
  environment.*field = value;
  return environment;
}

// The answers in `bytes`, as the key decoder finds them among the keys.
TerminalAnswers Answers(std::string_view bytes) {
  KeyDecoder decoder;
  // The bytes go in as one piece at time 0, so these tests don't cover a reply that arrives split.
  decoder.Feed(bytes, 0);
  TerminalAnswers answers;
  // Replies are kept in the order they arrive, and the result of KeepAnswer is ignored on purpose:
  // some rows send replies it turns down, such as a mode report without its ?.
  for (const TerminalReply& reply : decoder.TakeReplies()) KeepAnswer(reply, answers);
  // A reply the decoder took for typing would show up as a key, so this check covers every row
  // that passes through here.
  EXPECT_FALSE(decoder.HasKey()) << testing::PrintToString(std::string(bytes));
  return answers;
}

// Each row pairs an environment and terminfo facts with the raw bytes a terminal sends back, and
// gives the capabilities that should follow. In the byte strings a \x escape takes in all hex
// digits after it, so the character following \x1b must not be one of 0-9, a-f or A-F, or the
// literal has to be split.
TEST(ResolveCapabilities, WhatEachTerminalTells) {
  struct Case {
    std::string_view name;
    TerminalEnvironment environment;
    std::optional<TerminfoFacts> terminfo;
    std::string_view replies;
    ColourDepth depth;
    PictureMode pictures;
    // The reply gives height before width: CSI 6;17;9t is a cell 9 wide and 17 high. Both are 0
    // when no size came or the one that came is unusable, as with 6;0;99999.
    int cellWidth, cellHeight;
    // Taken from the first value after item and status: ?2;0;1000;1000S gives 1000. It is 0 when
    // no limit is known.
    int sixelMaxWidth;
    // Synchronized output needs mode 2026 reported as 2 here; the rows with 0 and 4 stay false. A
    // key flags reply alone does not give key events, since tmux sends ?0u and still expects
    // false.
    bool keyEvents, synchronizedOutput;
  };
  const TerminalEnvironment xterm = Env("xterm");
  // Has both a tmux TERM and the tmux flag. The row using it sends a DA1 with a 4 and still
  // expects kSymbols, so being inside tmux outweighs what the DA1 claims about sixel.
  const TerminalEnvironment inTmux = With(Env("tmux-256color"), &TerminalEnvironment::tmux, true);
  // In a DA1 the first number is the class and only the later ones are features: ?63;1;2;4 offers
  // sixel, while ?4;6 does not. Sources also outrank each other: the iTerm2 row has a DA1 with a 4
  // but expects kIterm2, and the kitty row reaches true colour from a terminfo entry of 256.
  const Case cases[] = {
      {"xterm -ti vt340", xterm, k8,
       "\x1bP>|XTerm(379)\x1b\\\x1b[>41;379;0c\x1b[6;17;9t\x1b[?80;2$y\x1b[?2026;0$y\x1b[?2;0;1000;1000S"
       "\x1b[?63;1;2;4;6;9;15;16;22;28c",
       ColourDepth::kTrueColour, PictureMode::kSixel, 9, 17, 1000, false, false},
      {"plain xterm", xterm, k8,
       "\x1bP>|XTerm(379)\x1b\\\x1b[>41;379;0c\x1bP1$r0;38:2::1:2:3m\x1b\\\x1b[?64;1;2;6;9;15;18;21;22c",
       ColourDepth::kTrueColour, PictureMode::kSymbols, 0, 0, 0, false, false},
      {"old xterm by DA2 alone", xterm, k8, "\x1b[>41;280;0c\x1b[?1;2c", ColourDepth::kAnsi16,
       PictureMode::kSymbols, 0, 0, 0, false, false},
      {"tmux, which passes on a sixel DA1 and key flags", inTmux, k256,
       "\x1bP>|tmux 3.3a\x1b\\\x1b[>84;0;0c\x1b[?0u\x1b[?2026;2$y\x1b[?1;2;4c", ColourDepth::kIndexed256,
       PictureMode::kSymbols, 0, 0, 0, false, true},
      {"kitty", Env("xterm-kitty"), k256,
       "\x1bP>|kitty(0.26.5)\x1b\\\x1b[>1;4000;21c\x1b[6;17;8t\x1b[?0u\x1b[?2026;2$y\x1b[?62;c",
       ColourDepth::kTrueColour, PictureMode::kKitty, 8, 17, 0, true, true},
      {"kitty under another TERM names itself", xterm, k8, "\x1bP>|kitty(0.26.5)\x1b\\\x1b[?62;c",
       ColourDepth::kTrueColour, PictureMode::kKitty, 0, 0, 0, false, false},
      {"VTE", Env("xterm-256color"), k256, "\x1b[>65;6800;1c\x1b[?65;1;9c", ColourDepth::kTrueColour,
       PictureMode::kSymbols, 0, 0, 0, false, false},
      {"DECRQSS that kept the colour", xterm, k8, "\x1bP1$r38;2;1;2;3m\x1b\\\x1b[?6c",
       ColourDepth::kTrueColour, PictureMode::kSymbols, 0, 0, 0, false, false},
      {"DECRQSS refused", xterm, k8, "\x1bP0$r\x1b\\\x1b[?6c", ColourDepth::kAnsi16, PictureMode::kSymbols, 0,
       0, 0, false, false},
      {"a DA1 whose 4 is the class", xterm, k8, "\x1b[?4;6c", ColourDepth::kAnsi16, PictureMode::kSymbols, 0,
       0, 0, false, false},
      {"silly cell size and image limit", xterm, k8, "\x1b[6;0;99999t\x1b[?2;0;0;0S\x1b[?6c",
       ColourDepth::kAnsi16, PictureMode::kSymbols, 0, 0, 0, false, false},
      {"the larger of two image sizes", xterm, k8, "\x1b[?2;0;720;475S\x1b[?2;0;1000;1000S\x1b[?2;0;720;475S",
       ColourDepth::kAnsi16, PictureMode::kSymbols, 0, 0, 1000, false, false},
      {"a permanently reset ?2026 is no synchronized output", xterm, k8, "\x1b[?2026;4$y",
       ColourDepth::kAnsi16, PictureMode::kSymbols, 0, 0, 0, false, false},
      {"a mode report without its ? is no mode asked about", xterm, k8, "\x1b[2026;2$y", ColourDepth::kAnsi16,
       PictureMode::kSymbols, 0, 0, 0, false, false},
      {"silent", xterm, k8, "", ColourDepth::kAnsi16, PictureMode::kSymbols, 0, 0, 0, false, false},
      {"COLORTERM inside tmux", Env("screen", "truecolor"), k8, "", ColourDepth::kTrueColour,
       PictureMode::kSymbols, 0, 0, 0, false, false},
      {"iTerm2 over ssh", With(Env("xterm-256color"), &TerminalEnvironment::lcTerminal, "iTerm2"), k256,
       "\x1b[?62;4c", ColourDepth::kIndexed256, PictureMode::kIterm2, 0, 0, 0, false, false},
      {"WezTerm", With(Env("xterm-256color"), &TerminalEnvironment::termProgram, "WezTerm"), k256, "",
       ColourDepth::kIndexed256, PictureMode::kIterm2, 0, 0, 0, false, false},
      {"foot", Env("foot"), kDirect, "", ColourDepth::kTrueColour, PictureMode::kSixel, 0, 0, 0, false,
       false},
      {"Konsole", With(Env("xterm-256color"), &TerminalEnvironment::konsole, true), k256, "",
       ColourDepth::kIndexed256, PictureMode::kSixel, 0, 0, 0, false, false},
      {"kitty's window id", With(Env("xterm-256color"), &TerminalEnvironment::kittyWindow, true), k256, "",
       ColourDepth::kIndexed256, PictureMode::kKitty, 0, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    // Answers are parsed afresh for each row, so nothing one terminal said carries over to the
    // next.
    const TerminalCapabilities r = ResolveCapabilities(c.environment, c.terminfo, Answers(c.replies));
    // EXPECT rather than ASSERT lets the remaining fields and rows run after a mismatch, and the
    // Why text prints what the resolver based its choice on.
    EXPECT_EQ(r.colourDepth, c.depth) << c.name << ": " << r.colourDepthWhy;
    EXPECT_EQ(r.pictures, c.pictures) << c.name << ": " << r.picturesWhy;
    EXPECT_EQ(r.cellWidth, c.cellWidth) << c.name;
    EXPECT_EQ(r.cellHeight, c.cellHeight) << c.name;
    EXPECT_EQ(r.sixelMaxWidth, c.sixelMaxWidth) << c.name;
    EXPECT_EQ(r.keyEvents, c.keyEvents) << c.name << ": " << r.keyEventsWhy;
    EXPECT_EQ(r.synchronizedOutput, c.synchronizedOutput) << c.name << ": " << r.synchronizedOutputWhy;
  }
}

// Each field names the reply that decided it, as a bug report needs it.
TEST(ResolveCapabilities, SaysWhichReplyDecidedEachField) {
  const TerminalCapabilities r = ResolveCapabilities(
      Env("xterm"), k8,
      Answers(
          "\x1bP>|XTerm(379)\x1b\\\x1b[6;17;9t\x1b[?80;1$y\x1b[?2026;2$y\x1b[?2;0;1000;1000S\x1b[?63;4c"));
  EXPECT_EQ(r.name, "XTerm(379)");
  // Searched for rather than compared whole, so the explanation may hold more words than the
  // reply. The cell, limit and synchronized output reasons below must equal the reply exactly.
  EXPECT_NE(r.colourDepthWhy.find("DCS >|XTerm(379) ST"), std::string::npos) << r.colourDepthWhy;
  EXPECT_NE(r.picturesWhy.find("CSI ?63;4c"), std::string::npos) << r.picturesWhy;
  EXPECT_EQ(r.cellWhy, "CSI 6;17;9t");
  EXPECT_EQ(r.sixelLimitWhy, "CSI ?2;0;1000;1000S");
  EXPECT_EQ(r.synchronizedOutputWhy, "CSI ?2026;2$y");
  // Mode 80 was reported as 1, which means set; the first row of the table above sends 2, which
  // means reset.
  EXPECT_EQ(r.sixelDisplayMode, true);
  const std::string text = DescribeCapabilities(r, Env("xterm"), true);
  // The spaces are part of the match. Values start after 21 characters, one past "Synchronized
  // output:", the longest label, so a longer label would shift every line here.
  for (std::string_view line : {"Colours:             24-bit colour", "Pictures:            sixel",
                                "Cell:                9 x 17 pixels", "Synchronized output: yes",
                                "Console font:        any character"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// Shows the order of the sources when no terminal answers. COLORTERM of truecolor or 24bit wins,
// then terminfo, and the TERM name counts only where there is no entry: xterm-256color with 8
// colours gives kAnsi16, while screen-256color without an entry gives kIndexed256. Another
// COLORTERM value, such as yes, changes nothing.
TEST(ResolveCapabilities, ColoursFromEnvironmentAndTerminfo) {
  struct Case {
    std::string term, colorterm;
    std::optional<TerminfoFacts> terminfo;
    ColourDepth depth;
  };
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
    // The empty braces are a TerminalAnswers with no reply in it, so only the environment and
    // terminfo can decide.
    EXPECT_EQ(ResolveCapabilities(Env(c.term, c.colorterm), c.terminfo, {}).colourDepth, c.depth)
        << c.term << " " << c.colorterm;
  }
}

TEST(ReadTerminalEnvironment, TheVariablesThatTell) {
  // Variables of several terminals are set at once, since reading only records them; choosing
  // between them is left to ResolveCapabilities.
  const std::map<std::string, std::string> variables = {
      {"TERM", "xterm-kitty"},
      {"COLORTERM", "truecolor"},
      {"TERM_PROGRAM", "WezTerm"},
      {"LC_TERMINAL", "iTerm2"},
      {"KITTY_WINDOW_ID", "1"},
      {"KONSOLE_VERSION", "230804"},
      {"TMUX", ""},  // an empty TMUX is not tmux
  };
  // Stands in for getenv, with a null pointer for an unset variable. The pointers it returns point
  // into `variables`, which therefore has to outlive the call.
  const TerminalEnvironment found = ReadTerminalEnvironment([&](const char* name) -> const char* {
    const auto it = variables.find(name);
    return it == variables.end() ? nullptr : it->second.c_str();
  });
  EXPECT_EQ(found.term, "xterm-kitty");
  EXPECT_EQ(found.colorterm, "truecolor");
  EXPECT_EQ(found.termProgram, "WezTerm");
  EXPECT_EQ(found.lcTerminal, "iTerm2");
  // Only presence is kept for the window id and the Konsole version, not the text: "1" and
  // "230804" both become true.
  EXPECT_TRUE(found.kittyWindow);
  EXPECT_TRUE(found.konsole);
  EXPECT_FALSE(found.tmux);
}

}  // namespace
}  // namespace zyrak
