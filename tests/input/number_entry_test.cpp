// The number fields as the user sees them: editing, wiping and re-reading.
#include <gtest/gtest.h>

#include <cmath>

#include "input/help_topics.h"
#include "input/key_reading.h"
#include "screen_test.h"

namespace zyrak {
namespace {

using test::ScreenTest;

// A real field at (10,8) on a blue screen; records what it returned.
struct RealField {
  // NaN means that ReadReal has not returned yet, so a test can tell a refused entry, which is
  // asked for again, from an accepted number.
  double value = NAN;
  // Declared after value because members are initialised in order: the lambda writes value through
  // this, and a later NAN initialiser would overwrite its result. Capturing this also ties the
  // program to this very object, so a RealField must not be copied or moved.
  ScreenTest t{[this](Program& p) {
    p.console.TextBackground(Blue);
    p.console.ClrScr();
    p.console.GotoXY(10, 8);
    p.console.TextColor(LightGreen);
    const HelpTopicScope help(p, 5);
    value = ReadReal(p);
    // Keeps the program waiting after the field has returned, so the tests can still look at the
    // screen and the cursor.
    p.console.ReadKey();
  }};
};

TEST(ReadFieldText, EditsAtTheOriginAndEndsOnTheNextRow) {
  RealField f;
  EXPECT_EQ(f.t.cursorColumn(), 10);
  f.t.keys("<bs>12x<bs>,5");  // Backspace on empty does nothing
  EXPECT_EQ(f.t.text(10, 8, 5), "12,5 ");
  EXPECT_EQ(f.t.fg(10, 8), LightGreen);
  // "12x", one Backspace and ",5" leave four characters, so the cursor stands at 10 + 4 = 14. The
  // comma stays on the screen; only the value reads it as a point.
  EXPECT_EQ(f.t.cursorColumn(), 14);
  f.t.keys("<enter>");
  EXPECT_EQ(f.value, 12.5);
  EXPECT_EQ(f.t.cursorColumn(), 1);
  EXPECT_EQ(f.t.cursorRow(), 9);
}

TEST(ReadFieldText, CursorAndFunctionKeysKeepTheTextEscMakesItInvalid) {
  RealField f;
  f.t.keys("7<left><up><f3><f10><del><home>");
  EXPECT_EQ(f.t.text(10, 8, 2), "7 ");
  f.t.keys("<f1>");  // help and back (stand-in until help arrives)
  f.t.keys("<f2>");
  f.t.keys("<esc><enter>");
  // Enter was pressed but the text was refused, so ReadReal is still running and value keeps its
  // NaN. The wiped field then takes a fresh 7 from the same origin.
  EXPECT_TRUE(std::isnan(f.value)) << "7 followed by Esc is not a number";
  EXPECT_EQ(f.t.text(10, 8, 3), "   ") << "the field is wiped";
  EXPECT_EQ(f.t.cursorColumn(), 10);
  f.t.keys("7<enter>");
  EXPECT_EQ(f.value, 7.0);
}

TEST(ReadFieldText, RefusedTextIsWipedToTheEndOfTheRow) {
  RealField f;
  f.t.keys("1e<enter>");
  // From column 10 to column 80 there are 71 cells, so this covers the whole rest of the row and
  // not just the two characters typed.
  EXPECT_EQ(f.t.row(8).substr(9), std::string(71, ' '));
  EXPECT_EQ(f.t.bg(80, 8), Blue);
  f.t.keys("-0<enter>");
  // -0.0 == 0.0 is true, so the comparison below cannot see the sign; signbit shows that the minus
  // survived.
  EXPECT_TRUE(std::signbit(f.value));
  EXPECT_EQ(f.value, 0.0);
}

TEST(ReadFieldText, TakesAt255CharactersAndWrapsToTheNextRow) {
  RealField f;
  // The 255 accepted digits fill 71 cells on row 8, 80 each on rows 9 and 10, and 71 + 80 + 80 +
  // 24 = 255 leaves 24 on row 11, with the cursor at column 25.
  f.t.keys(std::string(256, '1'));
  EXPECT_EQ(f.t.text(10, 8, 71), std::string(71, '1'));
  EXPECT_EQ(f.t.text(1, 9, 80), std::string(80, '1'));
  EXPECT_EQ(f.t.text(1, 11, 24), std::string(24, '1'));
  EXPECT_EQ(f.t.text(25, 11, 1), " ") << "the 256th character is not taken";
  EXPECT_EQ(f.t.cursorColumn(), 25);
  EXPECT_EQ(f.t.cursorRow(), 11);
  f.t.keys("<enter>");
  EXPECT_EQ(f.value, 1.1111111111111111e254);
}

// A text that wraps leaves nothing on the rows below its field, whether it is
// refused or taken; what it never reached stays.
TEST(ReadNumber, WrappedTextIsWipedBelowTheFieldRow) {
  double value = NAN;
  ScreenTest t([&](Program& p) {
    p.console.TextBackground(Blue);
    p.console.ClrScr();
    p.console.GotoXY(60, 11);
    // Row 11 is the last row that a full text of 255 characters reaches, and it ends there at
    // column 24. Text from column 60 on must therefore outlive the wipe.
    p.console.Write("kept");
    p.console.GotoXY(10, 8);
    p.console.TextColor(LightGreen);
    const HelpTopicScope help(p, 5);
    value = ReadReal(p);
    p.console.ReadKey();
  });
  // 71 cells on row 8 and 79 on row 9 make the 150, so the text has wrapped once.
  t.keys(std::string(150, 'x'));
  EXPECT_EQ(t.text(1, 9, 79), std::string(79, 'x'));
  t.keys("<enter>");  // refused
  EXPECT_EQ(t.row(8).substr(9), std::string(71, ' '));
  EXPECT_EQ(t.row(9), std::string(80, ' '));
  EXPECT_EQ(t.bg(1, 9), Blue);
  EXPECT_EQ(t.cursorRow(), 8);

  t.keys(std::string(300, '1') + "<enter>");  // a paste: the first 255 digits are taken
  EXPECT_EQ(value, 1.1111111111111111e254);
  EXPECT_EQ(t.text(10, 8, 71), std::string(71, '1'));
  EXPECT_EQ(t.row(9), std::string(80, ' '));
  EXPECT_EQ(t.row(10), std::string(80, ' '));
  EXPECT_EQ(t.text(1, 11, 59), std::string(59, ' '));
  EXPECT_EQ(t.text(60, 11, 4), "kept");
}

TEST(ReadNumber, IntegerAndByteFieldsReAskUntilValid) {
  int32_t integer = 0;
  uint8_t byte = 0;
  ScreenTest t([&](Program& p) {
    integer = ReadInteger(p);
    byte = ReadByte(p);
  });
  t.keys("12,5<enter>");
  EXPECT_EQ(t.cursorRow(), 1) << "12,5 is not an integer";
  // $FFFFFFFF is read as a 32-bit pattern and gives the integer -1. The byte field then refuses
  // 256 and -1 before it takes $FF, which is 255.
  t.keys("$FFFFFFFF<enter>256<enter>-1<enter>$FF<enter>");
  EXPECT_TRUE(t.finished());
  EXPECT_EQ(integer, -1);
  EXPECT_EQ(byte, 255);
}

TEST(ReadKeyWithHotKeys, DropsExtendedKeysAndReturnsOrdinaryOnes) {
  std::vector<int> keys;
  ScreenTest t([&](Program& p) {
    const HelpTopicScope help(p, 5);
    // Three reads must use up all eight keys sent below: five are dropped or handled inside, and
    // a, Esc and Enter are returned.
    for (int i = 0; i < 3; ++i) keys.push_back(ReadKeyWithHotKeys(p));
  });
  t.keys("<up><f5>a<f1><f2><esc><del><enter>");
  EXPECT_EQ(keys, (std::vector<int>{'a', 27, 13}));
}

}  // namespace
}  // namespace zyrak
