/*
 * Checks UTF-8 decoding one character at a time, with the status and byte count for cut-off and
 * malformed input, and then counting and cutting strings by characters instead of bytes.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace zyrak {
namespace {

struct DecodeCase {
  std::string bytes;
  char32_t ch;
  // Also set for bad input, where it covers only the broken part: C3 before "A" takes 1 byte, so
  // the "A" is not lost.
  size_t length;
  Utf8Status status;
};

TEST(Utf8, DecodesOneCharacterAndSaysHowManyBytesItTook) {
  using enum Utf8Status;
  const DecodeCase cases[] = {
      {"A", U'A', 1, kOk},
      {"æx", U'æ', 2, kOk},
      {"─", U'─', 3, kOk},
      {"\xf0\x9f\x98\x80", 0x1f600, 4, kOk},
      {"\xe2\x94", 0, 2, kIncomplete},  // the text ends inside it
      {"\xc3", 0, 1, kIncomplete},
      {"\xc3"
       "A",
       0, 1, kInvalid},  // broken: "A" is read anew
      {"\xe2\x94"
       "A",
       0, 2, kInvalid},
      {"\x80", 0, 1, kInvalid},              // a stray continuation byte
      {"\xc0\x80", 0, 1, kInvalid},          // overlong lead
      {"\xe0\x80\x80", 0, 3, kInvalid},      // overlong
      {"\xed\xa0\x80", 0, 3, kInvalid},      // surrogate
      {"\xf4\x90\x80\x80", 0, 4, kInvalid},  // beyond U+10FFFF
      {"\xff", 0, 1, kInvalid},
  };
  for (const DecodeCase& c : cases) {
    const Utf8Char d = DecodeUtf8Char(c.bytes);
    EXPECT_EQ(d.status, c.status) << testing::PrintToString(c.bytes);
    EXPECT_EQ(d.length, c.length) << testing::PrintToString(c.bytes);
    // The other rows' ch of 0 is a filler and is not compared.
    if (c.status == kOk) {
      EXPECT_EQ(d.ch, c.ch) << testing::PrintToString(c.bytes);
    }
  }
}

TEST(Utf8, CountsAndCutsByCharacters) {
  EXPECT_EQ(Utf8Length(""), 0u);
  // These 10 characters take 14 bytes: ø and æ have two each, the line three.
  EXPECT_EQ(Utf8Length("Rødder ─ æ"), 10u);
  EXPECT_EQ(Utf8Prefix("Rødder", 2), "Rø");
  EXPECT_EQ(Utf8Prefix("Rødder", 0), "");
  EXPECT_EQ(Utf8Prefix("Rø", 5), "Rø");
}

}  // namespace
}  // namespace zyrak
