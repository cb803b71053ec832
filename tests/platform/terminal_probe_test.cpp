// Reading what terminals answer to the start-up queries.
#include "platform/terminal/terminal_probe.h"

#include <gtest/gtest.h>

#include <string>

namespace zyrak {
namespace {

// Each row feeds one whole reply stream to the parser and compares every field listed in the row,
// so a row also proves which features a terminal must not be credited with.
TEST(ParseTerminalReplies, WhatEachTerminalTells) {
  struct Case {
    std::string_view name;
    std::string_view bytes;
    // answered follows the DA1 reply (CSI ? ... c): the "nothing yet" row has only a name, which
    // already gives directColour but leaves answered false. sixel needs a 4 among the DA1
    // parameters after the first: ?63;1;2;4 has it, while ?4;6 does not, as its 4 is the terminal
    // class.
    bool answered, sixel, directColour, kitty;
    // The size reply gives height before width: 6;17;8 becomes width 8 and height 17. With no
    // reply, or with an out-of-range one such as 0 by 99999, both stay 0.
    int cellWidth, cellHeight;
  };
  const Case cases[] = {
      {"xterm -ti vt340", "\x1bP>|XTerm(379)\x1b\\\x1b[>41;379;0c\x1b[?63;1;2;4;6;9;15;16;22;28c", true, true,
       true, false, 0, 0},
      {"plain xterm",
       "\x1bP>|XTerm(379)\x1b\\\x1b[>41;379;0c\x1bP1$r0;38:2::1:2:3m\x1b\\\x1b[?64;1;2;6;9;15;18;21;22c",
       true, false, true, false, 0, 0},
      {"old xterm by DA2 alone", "\x1b[>41;280;0c\x1b[?1;2c", true, false, false, false, 0, 0},
      {"tmux", "\x1bP>|tmux 3.3a\x1b\\\x1b[>84;0;0c\x1b[?1;2c", true, false, false, false, 0, 0},
      {"kitty", "\x1bP>|kitty(0.26.5)\x1b\\\x1b[>1;4000;21c\x1b[6;17;8t\x1b[?62;c", true, false, true, true,
       8, 17},
      {"VTE", "\x1b[>65;6800;1c\x1b[?65;1;9c", true, false, true, false, 0, 0},
      {"DECRQSS that kept the colour", "\x1bP1$r38;2;1;2;3m\x1b\\\x1b[?6c", true, false, true, false, 0, 0},
      {"DECRQSS refused", "\x1bP0$r\x1b\\\x1b[?6c", true, false, false, false, 0, 0},
      {"a DA1 whose 4 is the class", "\x1b[?4;6c", true, false, false, false, 0, 0},
      {"nothing yet", "\x1bP>|XTerm(379)\x1b\\", false, false, true, false, 0, 0},
      {"silly cell size", "\x1b[6;0;99999t\x1b[?6c", true, false, false, false, 0, 0},
      {"sixel display mode reported", "\x1b[?80;2$y\x1b[?6c", true, false, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    std::string keys;
    const TerminalReplies r = ParseTerminalReplies(c.bytes, keys);
    EXPECT_EQ(r.answered, c.answered) << c.name;
    EXPECT_EQ(r.sixel, c.sixel) << c.name;
    EXPECT_EQ(r.directColour, c.directColour) << c.name;
    EXPECT_EQ(r.kitty, c.kitty) << c.name;
    EXPECT_EQ(r.cellWidth, c.cellWidth) << c.name;
    EXPECT_EQ(r.cellHeight, c.cellHeight) << c.name;
    // Replies must be consumed whole, since bytes left in keys would be taken for typing.
    EXPECT_EQ(keys, "") << c.name;
  }
}

// A mode report has three outcomes: 1 is set, 2 is reset, and 0 (mode not recognised) gives no
// value, just as no report does.
TEST(ParseTerminalReplies, SixelDisplayModeAsTheTerminalHadIt) {
  const std::pair<std::string_view, std::optional<bool>> cases[] = {
      {"\x1b[?80;1$y", true}, {"\x1b[?80;2$y", false}, {"\x1b[?80;0$y", std::nullopt}, {"", std::nullopt}};
  for (const auto& [reply, want] : cases) {
    std::string keys;
    EXPECT_EQ(ParseTerminalReplies(reply, keys).sixelDisplayMode, want) << reply.substr(1);
    EXPECT_EQ(keys, "");
  }
}

// Replies are cut out from between the keys, and the typed bytes around them close up in their
// order.
TEST(ParseTerminalReplies, KeysTypedMeanwhileAreKeptInOrder) {
  std::string keys;
  const TerminalReplies r =
      ParseTerminalReplies("a\x1b[A\x1bP>|XTerm(379)\x1b\\\x1bOP\x1b[?1;2;4cz\x1b[1;5", keys);
  EXPECT_EQ(r.name, "XTerm(379)");
  EXPECT_TRUE(r.sixel);
  // Up and F1 pass through whole; a key cut off at the end is left for the
  // key decoder to finish.
  EXPECT_EQ(keys, "a\x1b[A\x1bOPz\x1b[1;5");
}

TEST(ProbeQueries, EndWithDa1AndLeaveTheStringQueryOutWhereAsked) {
  const std::string all = ProbeQueries(true), plain = ProbeQueries(false);
  EXPECT_EQ(all.substr(all.size() - 3), "\x1b[c");
  EXPECT_NE(all.find("\x1bP$qm\x1b\\"), std::string::npos);
  EXPECT_NE(all.find("\x1b[0m"), std::string::npos);  // the test colour is reset
  // ESC P opens any device control string, so this rules out all of them, not just the colour
  // query.
  EXPECT_EQ(plain.find("\x1bP"), std::string::npos);
  EXPECT_EQ(plain.substr(plain.size() - 3), "\x1b[c");
}

}  // namespace
}  // namespace zyrak

namespace zyrak {
namespace {

// Any flags report counts, even ?0u with no flag set: the reply itself shows that the protocol is
// known.
TEST(ParseTerminalReplies, KeyEventsWhereTheKeyboardProtocolTellsItsFlags) {
  std::string keys;
  EXPECT_TRUE(ParseTerminalReplies("\x1b[?0u\x1b[?62c", keys).keyEvents);
  EXPECT_FALSE(ParseTerminalReplies("\x1b[?62c", keys).keyEvents);
  EXPECT_EQ(keys, "");
  const std::string all = ProbeQueries(true), plain = ProbeQueries(false);
  // A query that was not sent would give npos, the largest size_t, and fail here too.
  EXPECT_LT(all.find("\x1b[?u"), all.find("\x1b[c"));
  EXPECT_EQ(plain.find("\x1b[?u"), std::string::npos);
}

}  // namespace
}  // namespace zyrak
