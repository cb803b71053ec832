/*
 * Checks the helpers that put one labelled line on the screen: prompts followed by an input field,
 * and labels followed by a result or a message. The prompt tests type into the fields and compare
 * both the returned values and the cursor, which shows where a field starts and whether a refused
 * entry is asked for again. The result tests look at the text and colour of label and value
 * separately.
 */
#include "input/screen_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "screen_test.h"

namespace zyrak {
namespace {

using test::ScreenTest;

TEST(AskReal, PromptInLightGrayThenTheFieldRightBehindOrAtItsColumn) {
  double first = 0, second = 0;
  ScreenTest t([&](Program& p) {
    WriteBlockHeading(p.console, 4, "Point:");
    // Without a fieldColumn the field follows the prompt: column 3 plus five cells is 8.
    first = AskReal(p, {.column = 3, .row = 5}, " x = ");
    // A padded prompt wipes an earlier answer; its field starts inside the padding.
    second = AskReal(p, {.row = 7, .fieldColumn = 10}, "State A:         ");
    p.console.ReadKey();
  });
  EXPECT_EQ(t.text(1, 4, 6), "Point:");
  EXPECT_EQ(t.fg(1, 4), LightCyan);
  EXPECT_EQ(t.text(3, 5, 5), " x = ");
  EXPECT_EQ(t.fg(3, 5), LightGray);
  EXPECT_EQ(t.cursorColumn(), 8);
  t.keys("1,5<enter>");
  EXPECT_EQ(first, 1.5);
  EXPECT_EQ(t.fg(8, 5), LightGreen);
  EXPECT_EQ(t.cursorColumn(), 10);
  EXPECT_EQ(t.cursorRow(), 7);
  EXPECT_EQ(t.text(1, 7, 9), "State A: ");
  t.keys("-2<enter>");
  EXPECT_EQ(second, -2);
  // The prompt is 17 cells long and the field starts at 10, so the answer is written over the
  // padding and the cells behind "-2" stay blank.
  EXPECT_EQ(t.text(10, 7, 8), "-2      ");
  EXPECT_EQ(t.fg(10, 7), LightGreen);
  EXPECT_EQ(t.cursorColumn(), 1) << "ends on the next row";
  EXPECT_EQ(t.cursorRow(), 8);
}

TEST(AskReal, IntegerAndByteFieldsTakeOnlyTheirOwnRange) {
  int32_t count = 0;
  uint8_t degree = 0;
  ScreenTest t([&](Program& p) {
    // The entries arrive in this order: 2,5 is refused and -3 taken here, then 256 is refused and
    // 20 taken by the byte field.
    count = AskInteger(p, {.row = 7, .fieldColumn = 21}, "Number of outcomes: ");
    degree = AskByte(p, {.row = 9}, "Degree: ");
  });
  t.keys("2,5<enter>");
  EXPECT_EQ(t.cursorRow(), 7) << "2,5 is not an integer";
  t.keys("-3<enter>256<enter>");
  EXPECT_EQ(t.cursorRow(), 9) << "256 is not a byte";
  t.keys("20<enter>");
  EXPECT_TRUE(t.finished());
  EXPECT_EQ(count, -3);
  EXPECT_EQ(degree, 20);
}

// expected holds the whole field, with the blank in front that a positive number gets: "
// 2.0000000" fills width 10 with 7 decimals.
struct ResultCase {
  Extended value;
  Language language;
  std::string expected;
  int colour;
};

TEST(WriteResult, FiniteValuesInTheNotationOthersAsAMessageInTheLanguage) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const ResultCase cases[] = {
      {2, Language::English, " 2.0000000", LightGreen},
      {-0.125, Language::Danish, "-0.1250000", LightGreen},
      {kInf, Language::English, "number too large", LightRed},
      {-kInf, Language::Danish, "tallet er for stort", LightRed},
      {std::nan(""), Language::English, "number too large", LightRed},
  };
  for (const ResultCase& c : cases) {
    ScreenTest t(
        [&](Program& p) {
          WriteResult(p, 11, "Area: ", c.value, {10, 7});
          p.console.ReadKey();
        },
        c.language);
    EXPECT_EQ(t.text(1, 11, 6), "Area: ");
    EXPECT_EQ(t.fg(1, 11), LightGray);
    // One cell more than the text is compared, so a leftover character behind it would be noticed.
    EXPECT_EQ(t.text(7, 11, static_cast<int>(c.expected.size()) + 1), c.expected + " ") << c.expected;
    EXPECT_EQ(t.fg(7, 11), c.colour) << c.expected;
  }
}

TEST(WriteResult, AnExtendedValueBeyondTheDoubleRangeIsStillANumber) {
  ScreenTest t([](Program& p) {
    // The L suffix matters: as a plain double literal 1e400 would already be out of range. The
    // value does not fit the 10 cells asked for and appears with an exponent. The last argument
    // colours the label alone.
    WriteResult(p, 15, "First solution:  ", Extended{1e400L}, {10, 7}, LightBlue);
    p.console.ReadKey();
  });
  EXPECT_EQ(t.fg(1, 15), LightBlue);
  EXPECT_EQ(t.fg(18, 15), LightGreen);
  EXPECT_EQ(t.text(18, 15, 26), " 1.00000000000000000E+0400");
}

TEST(WriteResultMessage, TheLabelThenTheMessageInLightRed) {
  ScreenTest t([](Program& p) {
    WriteResultMessage(p, 15, "Dispersion:  ", "none, the variation is negative");
    p.console.ReadKey();
  });
  EXPECT_EQ(t.text(1, 15, 44), "Dispersion:  none, the variation is negative");
  EXPECT_EQ(t.fg(1, 15), LightGray);
  // The label has 13 cells, so column 14 is the first of the message; the label itself keeps its
  // light gray.
  EXPECT_EQ(t.fg(14, 15), LightRed);
}

}  // namespace
}  // namespace zyrak
