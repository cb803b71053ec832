#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"

namespace zyrak {
namespace {

std::vector<Key> Drain(KeyDecoder& decoder) {
  std::vector<Key> keys;
  while (decoder.HasKey()) keys.push_back(decoder.TakeKey());
  return keys;
}

std::vector<std::string> Sequences(const std::vector<TerminalReply>& replies) {
  std::vector<std::string> sequences;
  for (const TerminalReply& reply : replies) sequences.push_back(reply.sequence);
  return sequences;
}

// Everything the bytes decode to, once the Esc wait has run out.
std::vector<Key> Decode(std::string_view bytes) {
  KeyDecoder decoder;
  decoder.Feed(bytes, 0);
  decoder.Expire(1000);
  return Drain(decoder);
}

struct Case {
  std::string_view bytes;
  std::string_view keys;  // a key script
};

// The sequences of xterm, tmux/screen, rxvt/urxvt, VT220 and the Linux console.
constexpr Case kSequences[] = {
    // Cursor keys: normal (CSI) and application (SS3) mode, with modifiers.
    {"\x1b[A", "<up>"},
    {"\x1b[B", "<down>"},
    {"\x1b[C", "<right>"},
    {"\x1b[D", "<left>"},
    {"\x1bOA", "<up>"},
    {"\x1bOB", "<down>"},
    {"\x1bOC", "<right>"},
    {"\x1bOD", "<left>"},
    {"\x1b[1;1A", "<up>"},  // modifier 1: none
    // Home and End in their many forms.
    {"\x1b[H", "<home>"},
    {"\x1b[F", "<end>"},
    {"\x1bOH", "<home>"},
    {"\x1bOF", "<end>"},
    {"\x1b[1~", "<home>"},
    {"\x1b[4~", "<end>"},
    {"\x1b[7~", "<home>"},
    {"\x1b[8~", "<end>"},
    // The editing block.
    {"\x1b[2~", "<ins>"},
    {"\x1b[3~", "<del>"},
    {"\x1b[5~", "<pgup>"},
    {"\x1b[6~", "<pgdn>"},
    // F1-F4: xterm/tmux SS3, VT220/rxvt, modified xterm, Linux console.
    {"\x1bOP", "<f1>"},
    {"\x1bOQ", "<f2>"},
    {"\x1bOR", "<f3>"},
    {"\x1bOS", "<f4>"},
    {"\x1b[11~", "<f1>"},
    {"\x1b[12~", "<f2>"},
    {"\x1b[13~", "<f3>"},
    {"\x1b[14~", "<f4>"},
    {"\x1b[[A", "<f1>"},
    {"\x1b[[B", "<f2>"},
    {"\x1b[[E", "<f5>"},
    // F5-F10.
    {"\x1b[15~", "<f5>"},
    {"\x1b[17~", "<f6>"},
    {"\x1b[18~", "<f7>"},
    {"\x1b[19~", "<f8>"},
    {"\x1b[20~", "<f9>"},
    {"\x1b[21~", "<f10>"},
    // The keypad in application mode.
    {"\x1bOM", "<enter>"},
    {"\x1bOp\x1bOy\x1bOn\x1bOk", "09.+"},
    // Ordinary keys.
    {"\r", "<enter>"},
    {"\n", "<enter>"},
    {"\x7f", "<bs>"},
    {"\x08", "<bs>"},
    {"\t", "<tab>"},
    {"aZ 9~", "aZ 9~"},
    {"æøåÆØÅ", "æøåÆØÅ"},
    {"½£§", "½£§"},
    // Several keys in one read.
    {"a\x1b[Ab\x1bOP", "a<up>b<f1>"},
    {"\x1b\x1b[A", "<esc><up>"},  // Esc, then an arrow
    {"\x1bx", "<esc>x"},
};

TEST(KeyDecoder, DecodesTheTerminalsKeys) {
  for (const Case& c : kSequences) {
    EXPECT_EQ(Decode(c.bytes), ParseKeyScript(c.keys))
        << "bytes: " << testing::PrintToString(std::string(c.bytes));
  }
}

// Shift, Ctrl and Alt make other keys of F1-F10 and the cursor and editing
// keys, in xterm's, rxvt's and VT220's forms.
TEST(KeyDecoder, ModifiedKeysAreKeysOfTheirOwn) {
  struct Modified {
    std::string_view bytes;
    uint8_t scan;
  };
  constexpr Modified kCases[] = {
      // F1 and F2 with each modifier.
      {"\x1b[1;2P", scan::kShiftF1},       // xterm
      {"\x1bO2P", scan::kShiftF1},         // older xterm, SS3 with a modifier
      {"\x1b[11;2~", scan::kShiftF1},      // VT220 form with a modifier
      {"\x1b[11$", scan::kShiftF1},        // rxvt
      {"\x1b[1;5P", scan::kCtrlF1},        //
      {"\x1bO5P", scan::kCtrlF1},          //
      {"\x1b[11^", scan::kCtrlF1},         // rxvt
      {"\x1b[11@", scan::kCtrlF1},         // rxvt Ctrl+Shift: Ctrl wins
      {"\x1b[1;3P", scan::kAltF1},         //
      {"\x1b[1;7Q", scan::kAltF1 + 1},     // Ctrl+Alt+F2: Alt wins
      {"\x1b[1;9Q", scan::kAltF1 + 1},     // Meta counts as Alt
      {"\x1b[12;6~", scan::kCtrlF1 + 1},   // Ctrl+Shift+F2
      {"\x1b[21;2~", scan::kShiftF1 + 9},  // Shift+F10
      // Cursor and editing keys with Ctrl and Alt.
      {"\x1b[1;5C", scan::kCtrlRight},
      {"\x1b[1;5D", scan::kCtrlLeft},
      {"\x1bO5A", scan::kCtrlUp},
      {"\x1bOb", scan::kCtrlDown},  // rxvt
      {"\x1b[1;3B", scan::kAltDown},
      {"\x1b[1;10B", scan::kAltDown},  // Shift+Meta
      {"\x1b[1;5H", scan::kCtrlHome},
      {"\x1b[1;3F", scan::kAltEnd},
      {"\x1b[3;5~", scan::kCtrlDel},
      {"\x1b[5^", scan::kCtrlPgUp},  // rxvt
      {"\x1b[6;3~", scan::kAltPgDn},
      {"\x1b[2@", scan::kCtrlIns},  // rxvt Ctrl+Shift
  };
  for (const Modified& c : kCases) {
    EXPECT_EQ(Decode(c.bytes), (std::vector<Key>{Key{0, c.scan}}))
        << "bytes: " << testing::PrintToString(std::string(c.bytes));
  }
}

// What the program has no key for is dropped whole, and what follows is read.
constexpr Case kDropped[] = {
    {"\x1b[23~x", "x"},                    // F11
    {"\x1b[24;5~x", "x"},                  // Ctrl-F12
    {"\x1b[Zx", "x"},                      // Shift-Tab
    {"\x1b[Ex\x1bOE", "x"},                // keypad 5
    {"\x1b[?1;2cx", "x"},                  // a device attributes reply
    {"\x1b[200~x", "x"},                   // bracketed paste start
    {"\x1b[27;5;13~x", "x"},               // modifyOtherKeys
    {"\x1b[1;5xy", "y"},                   // unknown final
    {"\x1b[99999999999999999999~x", "x"},  // a number too long for any key
    {"\x1b[[Zx", "x"},                     // unknown Linux console key
    {"\x1b[1;2Ax", "x"},                   // Shift with a cursor or editing key: the PC has no code
    {"\x1b[ax\x1bO2Dx", "xx"},             // the same from rxvt and in SS3 form
    {"\x1b[3$x", "x"},                     // rxvt Shift+Del
    {"\x1b[1;5;3Ax", "x"},                 // three parameters
    {"\x1b[1\rx", "<enter>x"},             // a control byte cuts the sequence and is read
    {"€x", "x"},                           // no code page 865 code
    {"\xffx", "x"},                        // not UTF-8
    {"\xc3x", "x"},                        // a broken character
    {"\xc0\xaf", ""},                      // overlong
    {"\xed\xa0\x80x", "x"},                // a surrogate
    {std::string_view("\0x", 2), "x"},
};

TEST(KeyDecoder, DropsWhatItDoesNotKnow) {
  for (const Case& c : kDropped) {
    EXPECT_EQ(Decode(c.bytes), ParseKeyScript(c.keys))
        << "bytes: " << testing::PrintToString(std::string(c.bytes));
  }
}

TEST(KeyDecoder, LoneEscWaitsForTheRestOfASequence) {
  KeyDecoder decoder;
  decoder.Feed("\x1b", 100);
  EXPECT_FALSE(decoder.HasKey());
  EXPECT_EQ(decoder.Deadline(), 100 + KeyDecoder::kEscWaitMilliseconds);
  decoder.Expire(100 + KeyDecoder::kEscWaitMilliseconds - 1);
  EXPECT_FALSE(decoder.HasKey());
  decoder.Expire(100 + KeyDecoder::kEscWaitMilliseconds);
  EXPECT_EQ(Drain(decoder), ParseKeyScript("<esc>"));
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
}

TEST(KeyDecoder, SequenceSplitAcrossReadsInTime) {
  KeyDecoder decoder;
  decoder.Feed("\x1b", 0);
  decoder.Feed("[", 10);
  decoder.Expire(39);
  decoder.Feed("1;5", 20);
  EXPECT_FALSE(decoder.HasKey());
  decoder.Feed("A", 30);
  EXPECT_EQ(Drain(decoder), (std::vector<Key>{Key{0, scan::kCtrlUp}}));

  decoder.Feed("\xc3", 50);
  decoder.Feed("\xa6", 60);
  EXPECT_EQ(Drain(decoder), ParseKeyScript("æ"));
}

TEST(KeyDecoder, WaitRestartsForBytesHeldAfterAKey) {
  KeyDecoder decoder;
  decoder.Feed("\x1b", 0);
  decoder.Feed("[Ax\x1b", 30);  // the held Esc ends in an arrow, a new Esc follows
  EXPECT_EQ(Drain(decoder), ParseKeyScript("<up>x"));
  EXPECT_EQ(decoder.Deadline(), 30 + KeyDecoder::kEscWaitMilliseconds);
  decoder.Expire(45);
  EXPECT_FALSE(decoder.HasKey());
}

TEST(KeyDecoder, WhatIsHeldWhenTheWaitRunsOut) {
  struct Expiry {
    std::string_view held, keys;
  };
  constexpr Expiry kCases[] = {
      {"\x1b", "<esc>"},   {"\x1b[", "<esc>["},  // typed: Esc, then "["
      {"\x1bO", "<esc>O"}, {"\x1b[1;", ""},      // a sequence cut off
      {"\x1b[[", ""},      {"\xe2\x82", ""},     // a character cut off
  };
  for (const Expiry& c : kCases) {
    KeyDecoder decoder;
    decoder.Feed(c.held, 0);
    EXPECT_FALSE(decoder.HasKey());
    decoder.Expire(KeyDecoder::kEscWaitMilliseconds);
    decoder.Feed("z", 60);  // read afresh afterwards
    EXPECT_EQ(Drain(decoder), ParseKeyScript(std::string(c.keys) + "z"))
        << "held: " << testing::PrintToString(std::string(c.held));
  }
}

// What terminals answer to the start-up queries, arriving late or among
// keys, never becomes a key.
TEST(KeyDecoder, TerminalRepliesAreSwallowed) {
  const std::string_view replies[] = {
      "\x1b[?63;1;2;4;6;9;15;16;22;28c",              // DA1 (xterm -ti vt340)
      "\x1b[?65;1;2;3;4;6;7;8;9;15;18;21;22;28;29c",  // a long DA1
      "\x1b[>41;379;0c",                              // DA2
      "\x1b[?80;2$y",                                 // DECRQM
      "\x1b[6;19;9t",                                 // cell size
      "\x1bP>|XTerm(379)\x1b\\",                      // XTVERSION
      "\x1bP1$r0;38:2::1:2:3m\x1b\\",                 // DECRQSS
      "\x1b_Gi=4117;OK\x1b\\",                        // kitty graphics
      "\x1b]11;rgb:0000/0000/0000\x07",               // OSC, ended by BEL
  };
  for (std::string_view reply : replies) {
    std::string among = "a";
    among.append(reply);
    among += 'b';
    EXPECT_EQ(Decode(among), ParseKeyScript("ab")) << reply.substr(1);
    // In two reads, the second after a pause shorter than the Esc wait.
    KeyDecoder decoder;
    decoder.Feed(reply.substr(0, 5), 0);
    decoder.Expire(KeyDecoder::kEscWaitMilliseconds - 1);
    std::string rest(reply.substr(5));
    rest += 'x';
    decoder.Feed(rest, KeyDecoder::kEscWaitMilliseconds - 1);
    EXPECT_EQ(Drain(decoder), ParseKeyScript("x")) << reply.substr(1);
  }
}

// A reply cut in pieces far apart is waited for however long: nothing of it
// is typed, and what follows its end is. Only what no key starts with counts
// as a reply (ESC [ ?, ESC [ >, a string); ESC P alone is Alt-P, dropped.
TEST(KeyDecoder, ARepliesPiecesAreJoinedHoweverLateTheyCome) {
  struct Split {
    std::string_view first, rest;
  };
  constexpr Split kCases[] = {
      {"\x1b[?63;1;", "2;4c"},                 // DA1
      {"\x1b[?", "63;1;2;4c"},                 // DA1, cut after its marker
      {"\x1b[>41;", "379;0c"},                 // DA2
      {"\x1b[?2;0;10", "00;1000S"},            // XTSMGRAPHICS
      {"\x1bP>|XTer", "m(379)\x1b\\"},         // XTVERSION
      {"\x1bP>|XTerm(379)\x1b", "\\"},         // cut inside its ST
      {"\x1b]11;rgb:00", "00/0000/0000\x07"},  // OSC, ended by BEL
  };
  for (const Split& c : kCases) {
    KeyDecoder decoder;
    decoder.Feed(c.first, 0);
    decoder.Expire(KeyDecoder::kEscWaitMilliseconds);
    EXPECT_FALSE(decoder.HasKey());
    EXPECT_EQ(decoder.Deadline(), std::nullopt) << "nothing to wait for: " << c.first.substr(1);
    decoder.Expire(10000);
    std::string rest(c.rest);
    rest += 'q';
    decoder.Feed(rest, 10000);
    EXPECT_EQ(Drain(decoder), ParseKeyScript("q")) << c.first.substr(1);
    EXPECT_EQ(Sequences(decoder.TakeReplies()),
              std::vector<std::string>{std::string(c.first) + std::string(c.rest)});
  }
  KeyDecoder decoder;
  decoder.Feed("\x1bP", 0);  // Alt-P
  decoder.Expire(KeyDecoder::kEscWaitMilliseconds);
  decoder.Feed("q", 100);
  EXPECT_EQ(Drain(decoder), ParseKeyScript("q"));
}

// Replies among keys are handed over whole, in order; keys are not.
TEST(KeyDecoder, HandsOverTheRepliesAndNoKeys) {
  KeyDecoder decoder;
  decoder.Feed("a\x1b[6;17;9t\x1b[A\x1bP>|XTerm(379)\x1b\\\x1b[?0u\x1b[?80;2$yb", 0);
  EXPECT_EQ(Drain(decoder), ParseKeyScript("a<up>b"));
  const std::vector<TerminalReply> replies = decoder.TakeReplies();
  EXPECT_EQ(Sequences(replies), (std::vector<std::string>{"\x1b[6;17;9t", "\x1bP>|XTerm(379)\x1b\\",
                                                          "\x1b[?0u", "\x1b[?80;2$y"}));
  ASSERT_EQ(replies.size(), 4u);
  EXPECT_TRUE(std::holds_alternative<CellSize>(replies[0].what));
  EXPECT_TRUE(std::holds_alternative<TerminalName>(replies[1].what));
  EXPECT_TRUE(std::holds_alternative<KeyboardFlags>(replies[2].what));
  EXPECT_TRUE(std::holds_alternative<ModeReport>(replies[3].what));
  EXPECT_TRUE(decoder.TakeReplies().empty());
}

// While the program waits for replies, an ESC [ sequence is held to its
// final byte however slowly it comes (a cell size and a PgDn begin alike);
// a lone Esc is still a key after its wait, and keys before and after are
// kept in order. A mode report without its "?" is no rxvt key either.
TEST(KeyDecoder, RepliesOfAnyIntroducerAreHeldWhileExpected) {
  struct Split {
    std::vector<std::string_view> pieces;
    std::string_view keys, reply;
  };
  const Split kCases[] = {
      {{"7\x1b[6", ";16;8t", "8"}, "78", "\x1b[6;16;8t"},
      {{"7\x1b[", "6;16;8t", "8"}, "78", "\x1b[6;16;8t"},
      {{"7\x1b[6;1", "6;8", "t8"}, "78", "\x1b[6;16;8t"},
      {{"7\x1b[80;2$y8"}, "78", "\x1b[80;2$y"},  // forged, whole
      {{"7\x1b[80;2", "$", "y8"}, "78", "\x1b[80;2$y"},
      {{"\x1b[6", "~x"}, "<pgdn>x", ""},  // a key after all
  };
  for (const Split& c : kCases) {
    KeyDecoder decoder;
    decoder.ExpectReplies(true);
    uint64_t now = 0;
    for (std::string_view piece : c.pieces) {
      decoder.Feed(piece, now);
      now += 1000;  // far longer than any Esc wait
      decoder.Expire(now);
    }
    const std::string what = testing::PrintToString(std::string(c.pieces[0]));
    EXPECT_EQ(Drain(decoder), ParseKeyScript(c.keys)) << what;
    std::vector<std::string> replies;
    if (!c.reply.empty()) replies.emplace_back(c.reply);
    EXPECT_EQ(Sequences(decoder.TakeReplies()), replies) << what;
  }

  // A lone Esc keeps its meaning.
  KeyDecoder decoder;
  decoder.ExpectReplies(true);
  decoder.Feed("7\x1b", 0);
  EXPECT_EQ(decoder.Deadline(), KeyDecoder::kEscWaitMilliseconds);
  decoder.Expire(KeyDecoder::kEscWaitMilliseconds);
  EXPECT_EQ(Drain(decoder), ParseKeyScript("7<esc>"));

  // Once no reply is expected, what was held is a reply cut off: dropped.
  decoder.Feed("\x1b[6;1", 100);
  decoder.Expire(10000);
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
  decoder.ExpectReplies(false);
  decoder.Expire(10000);
  decoder.Feed("8", 10001);
  EXPECT_EQ(Drain(decoder), ParseKeyScript("8"));
  EXPECT_TRUE(decoder.TakeReplies().empty());

  // Not expected: cut off after the Esc wait, as before.
  decoder.Feed("\x1b[6", 20000);
  decoder.Expire(20000 + KeyDecoder::kEscWaitMilliseconds);
  decoder.Feed("x", 30000);
  EXPECT_EQ(Drain(decoder), ParseKeyScript("x"));
}

TEST(KeyDecoder, EndlessSequenceIsNotHeldForever) {
  KeyDecoder decoder;
  decoder.Feed("\x1b[" + std::string(100, '1') + "Ax", 0);
  EXPECT_EQ(Drain(decoder), ParseKeyScript("x"));  // dropped up to its final byte, the rest read

  // In pieces, as a terminal may send it: nothing of it is typed.
  decoder.Feed("\x1b[" + std::string(40, '2'), 10);
  decoder.Feed(std::string(40, '3'), 12);
  decoder.Feed(";5~y", 14);
  EXPECT_EQ(Drain(decoder), ParseKeyScript("y"));

  // One that stops without a final byte: a key typed after the wait is read.
  decoder.Feed("\x1b[" + std::string(80, '4'), 20);
  decoder.Feed("5", 30);
  EXPECT_EQ(decoder.Deadline(), 30 + KeyDecoder::kEscWaitMilliseconds);
  decoder.Expire(30 + KeyDecoder::kEscWaitMilliseconds);
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
  decoder.Feed("5", 100);
  EXPECT_EQ(Drain(decoder), ParseKeyScript("5"));
}

// Whatever arrives, only keys the console knows come out, and nothing is
// held for ever.
TEST(KeyDecoder, NoiseGivesOnlyValidKeys) {
  std::mt19937 random(865);
  const std::string alphabet = "\x1b[O;~$^@0123456789ABCDPQRSHFa\r\x7f\xc3\xa6\xe2\x82\xac\xff";
  KeyDecoder decoder;
  uint64_t now = 0;
  for (int chunk = 0; chunk < 20000; ++chunk) {
    std::string bytes;
    const int length = static_cast<int>(random() % 8);
    for (int i = 0; i < length; ++i) bytes += alphabet[random() % alphabet.size()];
    now += random() % 60;
    decoder.Feed(bytes, now);
    decoder.Expire(now);
    while (decoder.HasKey()) {
      const Key key = decoder.TakeKey();
      if (key.code != 0) continue;
      EXPECT_TRUE((key.scan >= scan::kF1 && key.scan <= scan::kF10) || key.scan == scan::kHome ||
                  key.scan == scan::kUp || key.scan == scan::kPgUp || key.scan == scan::kLeft ||
                  key.scan == scan::kRight || key.scan == scan::kEnd || key.scan == scan::kDown ||
                  key.scan == scan::kPgDn || key.scan == scan::kIns || key.scan == scan::kDel ||
                  (key.scan >= scan::kShiftF1 && key.scan < scan::kAltF1 + 10) ||
                  (key.scan >= scan::kCtrlLeft && key.scan <= scan::kCtrlHome) ||
                  key.scan == scan::kCtrlPgUp || (key.scan >= scan::kCtrlUp && key.scan <= scan::kCtrlDel) ||
                  (key.scan >= scan::kAltHome && key.scan <= scan::kAltDel))
          << int(key.scan);
    }
  }
  decoder.Expire(now + KeyDecoder::kEscWaitMilliseconds);
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
}

}  // namespace
}  // namespace zyrak

namespace zyrak {
namespace {

// The kitty keyboard protocol with event types and every key as a sequence.
TEST(KeyDecoder, KeyEventsWithPressRepeatAndRelease) {
  constexpr auto kPress = KeyAction::kPress, kRepeat = KeyAction::kRepeat, kRelease = KeyAction::kRelease;
  const Key up{0, scan::kUp}, right{0, scan::kRight}, esc{keycode::kEsc, 0}, enter{keycode::kEnter, 0},
      space{' ', 0}, del{0, scan::kDel}, none{};
  struct EventCase {
    std::string_view bytes;
    std::vector<KeyEvent> events;
  };
  const EventCase cases[] = {
      {"\x1b[A", {{up, up, kPress}}},
      {"\x1b[1;1:2A", {{up, up, kRepeat}}},
      {"\x1b[1;1:3A", {{up, up, kRelease}}},
      {"\x1b[1;5:3C", {{Key{0, scan::kCtrlRight}, right, kRelease}}},
      {"\x1b[1;2C", {{none, right, kPress}}},  // Shift+Right: no key of the console, but Right is down
      {"\x1b[27u", {{esc, esc, kPress}}},
      {"\x1b[27;1:3u", {{esc, esc, kRelease}}},
      {"\x1b[13;1:2u", {{enter, enter, kRepeat}}},
      {"\x1b[57414u", {{enter, enter, kPress}}},  // keypad Enter
      {"\x1b[32u\x1b[32;1:3u", {{space, space, kPress}, {space, space, kRelease}}},
      {"\x1b[57417;1:3u", {{Key{0, scan::kLeft}, Key{0, scan::kLeft}, kRelease}}},  // keypad Left
      {"\x1b[97;5u", {{none, Key{'a', 0}, kPress}}},                                // Ctrl+a
      {"\x1b[108;5u", {{Key{0x0c, 0}, Key{'l', 0}, kPress}}},                       // Ctrl-L, as without it
      {"\x1b[97:65;2u", {{Key{'a', 0}, Key{'a', 0}, kPress}}},                      // with its alternate
      {"\x1b[3;1:3~", {{del, del, kRelease}}},
      {"\x1b[57441u\x1b[57441;2:3u", {}},                     // Shift alone
      {"\x1b[?11u", {}},                                      // the terminal's flags, a reply
      {"\x1b[230u", {{Key{0x91, 0}, Key{0x91, 0}, kPress}}},  // æ in code page 865
  };
  for (const EventCase& c : cases) {
    SCOPED_TRACE(std::string(c.bytes.substr(1)));
    KeyDecoder decoder;
    decoder.Feed(c.bytes, 0);
    decoder.Expire(1000);
    std::vector<KeyEvent> events;
    while (decoder.HasEvent()) events.push_back(decoder.TakeEvent());
    EXPECT_EQ(events, c.events);
  }
}

TEST(KeyDecoder, TypedKeysLeaveOutReleasesAndKeysWithoutACode) {
  EXPECT_EQ(Decode("\x1b[27u\x1b[27;1:3u\x1b[1;1:2A\x1b[97;5u\x1b[1;1:3Ab"), ParseKeyScript("<esc><up>b"));
}

}  // namespace
}  // namespace zyrak
