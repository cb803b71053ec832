/*
 * Drives the probability screen through typed keys and checks the text, colours and cursor it
 * leaves, in both languages. Expected wording, columns and answer keys come from one table per
 * language, so the same steps run for English and Danish. The steps within a pass build on each
 * other: the number of outcomes, then a value and a percentage for each outcome, then results or
 * an error message, then a key that starts again or leaves. Reordering the key strings therefore
 * changes what the later checks see.
 */
#include "calc/probability_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "screen_test.h"

namespace zyrak {
namespace {

using test::Cells;
using test::RowOf;
using test::ScreenTest;

const std::string kBlankRow(80, ' ');

// Columns count from 1, and the text starts at 40 minus half its width: 26 cells start at column
// 27. Only the text's own cells are read, so leftovers beside it go unnoticed.
std::string Centred(ScreenTest& t, int row, const std::string& text) {
  return t.text(40 - Cells(text) / 2, row, Cells(text));
}

struct Texts {
  Language language;
  std::string title, description, outcomes;
  // One blank column separates the prompt from its field: the English prompt fills columns 1 to
  // 19, so typing starts at 21. The other prompts carry that blank as a trailing space.
  int outcomesColumn;
  std::string value, probability, over, under, mean, variance, dispersion;
  // The same letter can mean opposite things: 'h' stays in English but leaves in Danish, so key
  // strings cannot be shared between languages once results are shown.
  char stay, leave;
};

const Texts kEnglish{Language::English,
                     "COMPUTATION OF PROBABILITY",
                     "Calculates average, variation and dispersion.",
                     "Number of outcomes:",
                     21,
                     "Value ",
                     "Probability in %: ",
                     "Total probabilitys exeeds 100%... Error.",
                     "Total probabilitys below 100%... Error.",
                     "Average: ",
                     "Variation:   ",
                     "Dispersion:  ",
                     'h',
                     'm'};
const Texts kDanish{Language::Danish,
                    "SANDSYNLIGHEDSREGNING",
                    "Udregner middelværdi, varians og spredning for en stokastisk variabel.",
                    "Antal udfald:",
                    15,
                    "Værdi ",
                    "Sandsynlighed i %: ",
                    "Samlede sandsynligheder over 100%... Fejlindtastning.",
                    "Samlede sandsynligheder under 100%... Fejlindtastning.",
                    "Middelværdi: ",
                    "Variation:   ",
                    "Spredning:   ",
                    'b',
                    'h'};

TEST(ProbabilityScreen, RowsColumnsAndColours) {
  for (const Texts& x : {kEnglish, kDanish}) {
    SCOPED_TRACE(x.title);
    ScreenTest t(RunProbability, x.language);
    EXPECT_EQ(Centred(t, 2, x.title), x.title);
    EXPECT_EQ(Centred(t, 4, x.description), x.description);
    EXPECT_EQ(t.fg(40 - Cells(x.description) / 2, 4), Yellow);
    EXPECT_EQ(t.text(1, 7, Cells(x.outcomes)), x.outcomes);
    EXPECT_EQ(t.fg(1, 7), LightGray);
    EXPECT_EQ(t.cursorColumn(), x.outcomesColumn);
    EXPECT_EQ(t.cursorRow(), 7);

    // Fewer than two outcomes is asked again: the field is wiped by the padded prompt.
    for (const char* n : {"1", "0", "-5"}) {
      t.keys(std::string(n) + "<enter>");
      EXPECT_EQ(t.cursorRow(), 7) << n;
      EXPECT_EQ(t.cursorColumn(), x.outcomesColumn) << n;
      EXPECT_EQ(t.text(x.outcomesColumn, 7, 3), "   ") << n;
    }
    t.keys("2<enter>");
    EXPECT_EQ(t.fg(x.outcomesColumn, 7), LightGreen);
    const std::string value1 = x.value + "1: ";
    EXPECT_EQ(t.text(1, 9, Cells(value1)), value1);
    EXPECT_EQ(t.fg(1, 9), LightGray);
    EXPECT_EQ(t.cursorColumn(), Cells(value1) + 1);
    t.keys("123456.789<enter>");
    EXPECT_EQ(t.fg(Cells(value1) + 1, 9), LightGreen);
    EXPECT_EQ(t.text(1, 10, Cells(x.probability)), x.probability);
    EXPECT_EQ(t.cursorColumn(), Cells(x.probability) + 1);
    EXPECT_EQ(t.cursorRow(), 10);
    // The two percentages add up to exactly 100, which avoids both total messages and lets the
    // results appear.
    t.keys("30.123456789<enter>");
    // The second outcome reuses rows 9 and 10, each wiped when it is asked.
    EXPECT_EQ(t.row(9), x.value + "2: " + std::string(80 - Cells(value1), ' '));
    EXPECT_EQ(t.cursorRow(), 9);
    t.keys("-3<enter>");
    EXPECT_EQ(t.row(10), x.probability + std::string(80 - Cells(x.probability), ' '));
    t.keys("69.876543211<enter>");

    EXPECT_EQ(t.row(11), kBlankRow);
    EXPECT_EQ(t.row(12), kBlankRow);
    const std::string rows[3] = {x.mean + "37187.3561912", x.variance + "3208390934.5723412",
                                 x.dispersion + "56642.6600238"};
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(t.text(1, 13 + k, Cells(rows[k])), rows[k]);
      EXPECT_EQ(t.fg(1, 13 + k), LightGray);
      // The last cell of the line belongs to the number, so this checks its colour against the
      // label's at column 1.
      EXPECT_EQ(t.fg(Cells(rows[k]), 13 + k), LightGreen);
    }
    t.keys(std::string(1, x.stay));
    EXPECT_EQ(t.row(13), kBlankRow);
    EXPECT_EQ(t.cursorRow(), 7);
    t.keys("2<enter>1<enter>50<enter>2<enter>50<enter>");
    // The number is right-aligned in 10 cells, so the nine characters of 1.5000000 get a leading
    // space.
    EXPECT_EQ(t.text(1, 13, Cells(x.mean) + 10), x.mean + " 1.5000000");
    EXPECT_EQ(t.text(1, 14, Cells(x.variance) + 10), x.variance + " 0.2500000");
    EXPECT_EQ(t.text(1, 15, Cells(x.dispersion) + 10), x.dispersion + " 0.5000000");
    t.keys(std::string(1, x.leave));
    EXPECT_TRUE(t.finished());
  }
}

TEST(ProbabilityScreen, TotalMessagesStandForTwoSecondsAndEndThePass) {
  struct Case {
    const Texts* texts;
    std::string keys;
    bool over;
  };
  // Three times 33.3333 gives 99.9999, which is under, while three times 33.33334 gives 100.00002,
  // which is over. The Danish row types decimal commas.
  const Case cases[] = {
      // Over 100 right after the second percentage: the third outcome is not asked for.
      {&kEnglish, "3<enter>1<enter>60<enter>2<enter>50<enter>", true},
      {&kDanish, "3<enter>1<enter>60<enter>2<enter>50<enter>", true},
      {&kEnglish, "3<enter>1<enter>33.3333<enter>2<enter>33.3333<enter>3<enter>33.3333<enter>", false},
      {&kDanish, "3<enter>1<enter>33,3333<enter>2<enter>33,3333<enter>3<enter>33,3333<enter>", false},
      {&kEnglish, "3<enter>1<enter>33.33334<enter>2<enter>33.33334<enter>3<enter>33.33334<enter>", true},
  };
  for (const Case& c : cases) {
    const Texts& x = *c.texts;
    const std::string& message = c.over ? x.over : x.under;
    SCOPED_TRACE(message + " after " + c.keys);
    ScreenTest t(RunProbability, x.language);
    const uint64_t start = t.now();
    t.keys(c.keys);
    // Asserted rather than expected, because the checks below index the first delay.
    ASSERT_EQ(t.delays().size(), 1u);
    EXPECT_EQ(t.delays()[0].milliseconds, 2000);
    EXPECT_EQ(t.now() - start, 2000u);
    const TextScreen during = t.screenDuringDelay(0);
    EXPECT_FALSE(during.cursorVisible);
    const int column = 40 - Cells(message) / 2;
    // The offset and length here are bytes, which match columns only while the messages and the
    // cells before them are ASCII.
    EXPECT_EQ(RowOf(during, 13).substr(column - 1, message.size()), message);
    EXPECT_EQ(during.at(column, 13).attr & 0x0F, LightRed);
    // The message stays; no result; the after-result prompt waits.
    EXPECT_EQ(Centred(t, 13, message), message);
    EXPECT_EQ(t.row(14), kBlankRow);
    EXPECT_EQ(t.text(x.language == Language::English ? 26 : 27, 22, 6),
              x.language == Language::English ? "Do you" : "Vil du");
    t.keys(std::string(1, x.stay));
    EXPECT_EQ(t.cursorRow(), 7);
    EXPECT_TRUE(t.cursorVisible());
  }
}

TEST(ProbabilityScreen, DispersionOfEqualValuesAndOfANegativeVariation) {
  ScreenTest t(RunProbability);
  t.keys("2<enter>0,7<enter>50<enter>0,7<enter>50<enter>");
  EXPECT_EQ(t.text(1, 14, 23), "Variation:    0.0000000");
  EXPECT_EQ(t.text(1, 15, 23), "Dispersion:   0.0000000");
  // The mean is 0 · -0.1 + 10 · 1.1 = 11, and the variation is -0.1 · 121 + 1.1 · 1 = -11, which
  // has no square root. The leading h answers the previous prompt.
  t.keys("h2<enter>0<enter>-10<enter>10<enter>110<enter>");
  // Eleven characters overrun the 10-cell field, so one more cell is read than above.
  EXPECT_EQ(t.text(1, 14, 24), "Variation:   -11.0000000");
  EXPECT_EQ(t.text(1, 15, 44), "Dispersion:  none, the variation is negative");
  // Labels take 13 cells, so column 14 is the first cell of the result.
  EXPECT_EQ(t.fg(14, 15), LightRed);
  // 1e200 fits a double but its square does not, so both variation and dispersion give way to a
  // message.
  t.keys("h2<enter>1e200<enter>50<enter>1e200<enter>50<enter>");
  EXPECT_EQ(t.text(1, 14, 29), "Variation:   number too large");
  EXPECT_EQ(t.fg(14, 14), LightRed);
  EXPECT_EQ(t.text(1, 15, 29), "Dispersion:  number too large");
}

}  // namespace
}  // namespace zyrak
