// The start-up queries, and what the replies to them say.
#include "platform/terminal/terminal_probe.h"

#include <gtest/gtest.h>

#include <string>

namespace zyrak {
namespace {

// Each reply the program asks for, read into what it says.
TEST(ReadReply, EachKindOfReply) {
  // The kind is asserted before std::get because a wrong alternative would make it throw. The
  // class, 63, stays at the front of the attributes, so code looking for a feature must skip the
  // first element.
  const auto da1 = ReadReply("\x1b[?63;1;2;4;6c");
  ASSERT_TRUE(std::holds_alternative<DeviceAttributes>(da1.what));
  EXPECT_EQ(std::get<DeviceAttributes>(da1.what).attributes, (std::vector<int>{63, 1, 2, 4, 6}));
  EXPECT_EQ(da1.sequence, "\x1b[?63;1;2;4;6c");

  const auto da2 = std::get<SecondaryAttributes>(ReadReply("\x1b[>41;379;0c").what);
  EXPECT_EQ(da2.kind, 41);
  EXPECT_EQ(da2.version, 379);

  const auto cell = std::get<CellSize>(ReadReply("\x1b[6;17;9t").what);
  EXPECT_EQ(cell.width, 9);
  EXPECT_EQ(cell.height, 17);

  // The numbers are item, status, then values: 2;0;1000;800 splits into 2, 0 and {1000, 800}.
  const auto graphics = std::get<GraphicsAttribute>(ReadReply("\x1b[?2;0;1000;800S").what);
  EXPECT_EQ(graphics.item, 2);
  EXPECT_EQ(graphics.status, 0);
  EXPECT_EQ(graphics.values, (std::vector<int>{1000, 800}));

  const auto mode = std::get<ModeReport>(ReadReply("\x1b[?2026;2$y").what);
  EXPECT_TRUE(mode.privateMode);
  EXPECT_EQ(mode.mode, 2026);
  EXPECT_EQ(mode.value, 2);
  const auto ansiMode = std::get<ModeReport>(ReadReply("\x1b[80;2$y").what);  // without its "?"
  EXPECT_FALSE(ansiMode.privateMode);
  EXPECT_EQ(ansiMode.mode, 80);

  EXPECT_EQ(std::get<KeyboardFlags>(ReadReply("\x1b[?5u").what).flags, 5);
  EXPECT_EQ(std::get<TerminalName>(ReadReply("\x1bP>|XTerm(379)\x1b\\").what).name, "XTerm(379)");
  // The digit before $r tells whether the request was valid, 1 for yes and 0 for no. The setting
  // is what follows $r, with its closing m kept.
  const auto sgr = std::get<StatusString>(ReadReply("\x1bP1$r0;38:2::1:2:3m\x1b\\").what);
  EXPECT_TRUE(sgr.valid);
  EXPECT_EQ(sgr.setting, "0;38:2::1:2:3m");
  EXPECT_FALSE(std::get<StatusString>(ReadReply("\x1bP0$r\x1b\\").what).valid);

  // Several of these come close to a known reply: 6;17t lacks a number, >1;2$y has the wrong
  // prefix, and ?a;bc ends like a DA1 but holds letters. They must become OtherReply rather than a
  // half-filled answer. The message drops the leading ESC so that it prints cleanly.
  for (std::string_view other : {"\x1b]11;rgb:0000/0000/0000\x07", "\x1b_Gi=1;OK\x1b\\", "\x1b[6;17t",
                                 "\x1b[?1;2x", "\x1b[>1;2$y", "\x1b[?a;bc"})
    EXPECT_TRUE(std::holds_alternative<OtherReply>(ReadReply(other).what)) << other.substr(1);
}

TEST(VisibleSequence, ControlBytesWrittenOut) {
  EXPECT_EQ(VisibleSequence("\x1b[?63;1;4c"), "CSI ?63;1;4c");
  EXPECT_EQ(VisibleSequence("\x1bP>|XTerm(379)\x1b\\"), "DCS >|XTerm(379) ST");
  // ESC ] has no short name here, so ESC is written out and the ] stays as text. A byte with no
  // name, such as 0x9b, comes out as a backslash, an x and its hex digits.
  EXPECT_EQ(VisibleSequence("\x1b]0;x\x07\x9b"), "ESC ]0;x BEL \\x9b");
  EXPECT_EQ(VisibleSequence(std::string(200, 'x')), std::string(kMaxVisibleBytes, 'x') + " ...");
}

TEST(KeepAnswer, KeepsWhatWasAskedAndTheLargerImageSize) {
  TerminalAnswers answers;
  EXPECT_TRUE(KeepAnswer(ReadReply("\x1b[?80;1$y"), answers));
  EXPECT_TRUE(KeepAnswer(ReadReply("\x1b[?2026;2$y"), answers));
  EXPECT_FALSE(KeepAnswer(ReadReply("\x1b[?1049;1$y"), answers));   // never asked about
  EXPECT_FALSE(KeepAnswer(ReadReply("\x1b[80;1$y"), answers));      // nor an ANSI mode 80
  EXPECT_FALSE(KeepAnswer(ReadReply("\x1b[?1;0;1024S"), answers));  // the colour registers
  EXPECT_FALSE(KeepAnswer(ReadReply("\x1b[?2;3;0;0S"), answers));   // a refusal
  EXPECT_TRUE(KeepAnswer(ReadReply("\x1b[?2;0;1000;1000S"), answers));
  EXPECT_FALSE(KeepAnswer(ReadReply("\x1b[?2;0;720;475S"), answers));  // the current size, smaller
  // The size of 720 that came later did not replace the stored 1000, so the result doesn't depend
  // on which report arrives last.
  EXPECT_EQ(answers.sixelSize->reply.values, (std::vector<int>{1000, 1000}));
  EXPECT_EQ(answers.sixelDisplayMode->reply.value, 1);
  EXPECT_EQ(answers.synchronizedOutput->reply.value, 2);
  EXPECT_FALSE(answers.deviceAttributes);
  EXPECT_TRUE(KeepAnswer(ReadReply("\x1b[?6c"), answers));
  EXPECT_TRUE(answers.deviceAttributes);
}

TEST(ProbeQueries, EndWithDa1AndLeaveTheStringQueryOutWhereAsked) {
  const std::string all = ProbeQueries(true), plain = ProbeQueries(false);
  // Terminals answer in order and nearly all of them answer DA1, so its reply marks the end of the
  // others. A query added after it could be answered once the probe has stopped waiting.
  EXPECT_EQ(all.substr(all.size() - 3), "\x1b[c");
  EXPECT_NE(all.find("\x1bP$qm\x1b\\"), std::string::npos);
  EXPECT_NE(all.find("\x1b[0m"), std::string::npos);  // the test colour is reset
  EXPECT_NE(all.find("\x1b[?2026$p"), std::string::npos);
  // find gives npos, the largest value, when nothing matches, so this also fails if the key flags
  // query is missing altogether.
  EXPECT_LT(all.find("\x1b[?u"), all.find("\x1b[c"));
  // Looks for the bare DCS opener, so no string query of any kind may slip into the plain form.
  EXPECT_EQ(plain.find("\x1bP"), std::string::npos);
  EXPECT_EQ(plain.find("\x1b[?u"), std::string::npos);
  EXPECT_EQ(plain.substr(plain.size() - 3), "\x1b[c");
}

TEST(TerminalProbe, OutstandingUntilDa1OrItsLongWait) {
  TerminalProbe probe;
  EXPECT_FALSE(probe.Outstanding(0));
  EXPECT_FALSE(probe.Follow(ReadReply("\x1b[?6c")));  // nothing asked yet
  // Asked at time 100. Each wait ends exactly at its limit: one millisecond before it the answer
  // is still yes, at the limit it is no.
  probe.Start(true, 100);
  EXPECT_TRUE(probe.PictureWaits(100 + TerminalProbe::kPictureWaitMs - 1));
  EXPECT_FALSE(probe.PictureWaits(100 + TerminalProbe::kPictureWaitMs));
  EXPECT_TRUE(probe.Outstanding(100 + TerminalProbe::kReplyWaitMs - 1));
  EXPECT_FALSE(probe.Outstanding(100 + TerminalProbe::kReplyWaitMs));
  // The DA1 is accepted although the checks above already looked past the wait; time is passed in
  // with each question, and asking does not end the probe.
  EXPECT_TRUE(probe.Follow(ReadReply("\x1b[?6c")));
  // 101 is one millisecond after the start, so it is the DA1 and not the clock that is meant to
  // end both waits.
  EXPECT_FALSE(probe.Outstanding(101));
  EXPECT_FALSE(probe.PictureWaits(101));
}

}  // namespace
}  // namespace zyrak
