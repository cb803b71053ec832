/*
 * Types key strings into the integral and derivative screen and compares text, colours, cursor,
 * delays and picture with fixed expectations. Input runs in one order: degree, coefficients from
 * the highest power down to the constant, start, end; then come the graph question and the
 * after-result prompt. Calculus starts the screen in a chosen language, and a table with an
 * English and a Danish row feeds the parameterised tests. The remaining tests cover the refused
 * end, term lists, overflow, wrapped lines and the graph. Rows and columns count from 1, while
 * offsets from find count from 0.
 */
#include "calc/integral_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "help_checks.h"
#include "screen_checks.h"

namespace zyrak {
namespace {

using test::Blanks;
using test::Cells;
using test::RowOf;
using test::ScreenTest;

// Each object starts a fresh screen, so a loop over cases builds one per case and no input or
// recorded delay carries over.
struct Calculus {
  explicit Calculus(Language language = Language::English)
      : t(test::WithShippedHelp(RunIntegralDerivative), language) {}
  ScreenTest t;
};

// x^2 - 4x + 3 on [1, 3].
const std::string kQuadratic = "2<enter>1<enter>-4<enter>3<enter>1<enter>3<enter>";

// What differs between the languages: texts and the columns they give.
struct CalculusTextsCase {
  Language language;
  std::string title;
  // Centred texts start at 40 minus half their cells, rounded down. The English title has 49
  // cells, so 40 - 24 = 16; the Danish one has 47, so 40 - 23 = 17.
  int titleColumn;
  std::string intro;
  int introColumn;
  std::string degreePrompt;  // row 7, blanks dropped
  // One blank separates prompt and field: the English prompt has 25 cells, so the field begins at
  // column 27. startField and endField follow the same rule, 52 + 2 = 54 and 50 + 2 = 52 in
  // English.
  int degreeField;
  std::string zeroHint, coefficient10, coefficient2;  // with the blank before the field
  std::string lastCoefficient;                        // of degree 1, typed 1
  std::string constantPrompt;                         // with its trailing blank
  std::string startPrompt, endPrompt;                 // row 7, blanks dropped
  int startField, endField;
  std::string orderMessage;
  // A 0-based offset, since it is compared with the result of find: 11 means column 12.
  size_t orderColumn;
  std::string derivative, indefinite, definite, graphic;
  std::string otherYes, yes, leave;  // the other language's yes draws nothing
};

class CalculusScreenTexts : public testing::TestWithParam<CalculusTextsCase> {};

// Degree 10 gives the longest list: coefficient k stands on row 20 - k, from row 10 for x^10 to
// row 19 for x, and the constant on row 20.
TEST_P(CalculusScreenTexts, InputRowsAndTheIntervalOnRow7) {
  const CalculusTextsCase& c = GetParam();
  Calculus s(c.language);
  ScreenTest& t = s.t;
  EXPECT_EQ(t.text(c.titleColumn, 2, Cells(c.title)), c.title);
  EXPECT_EQ(t.text(c.introColumn, 4, Cells(c.intro)), c.intro);
  EXPECT_EQ(t.fg(c.introColumn, 4), Yellow);
  EXPECT_EQ(t.row(7), c.degreePrompt + Blanks(80 - Cells(c.degreePrompt)));
  EXPECT_EQ(t.cursorColumn(), c.degreeField);
  // 1 and 11 lie just outside the range and 2.5 is not whole. A refused degree leaves the cursor
  // in the same field, ready for the next value.
  for (const char* degree : {"1", "11", "2.5"}) {
    t.keys(std::string(degree) + "<enter>");
    EXPECT_EQ(t.cursorColumn(), c.degreeField) << degree;
    EXPECT_EQ(t.cursorRow(), 7) << degree;
  }
  t.keys("10<enter>");
  EXPECT_EQ(t.text(1, 9, Cells(c.zeroHint)), c.zeroHint);
  EXPECT_EQ(t.fg(1, 9), White);
  EXPECT_EQ(t.text(1, 10, Cells(c.coefficient10)), c.coefficient10);
  EXPECT_EQ(t.fg(1, 10), LightGray);
  EXPECT_EQ(t.cursorColumn(), Cells(c.coefficient10) + 1);
  for (int k = 10; k >= 1; --k) t.keys("1<enter>");
  EXPECT_EQ(t.text(1, 19, Cells(c.lastCoefficient)), c.lastCoefficient);
  // The expected text ends in the typed 1, so its last cell shows the input colour instead of the
  // prompt's LightGray.
  EXPECT_EQ(t.fg(Cells(c.lastCoefficient), 19), LightGreen);
  EXPECT_EQ(t.text(1, 20, Cells(c.constantPrompt)), c.constantPrompt);
  EXPECT_EQ(t.cursorColumn(), Cells(c.constantPrompt) + 1);
  EXPECT_EQ(t.cursorRow(), 20);
  t.keys("7<enter>");
  // The coefficient list has to vanish before the interval is asked; row 7 is left out because it
  // already holds the start prompt.
  for (int row = 6; row <= 23; ++row)
    if (row != 7) {
      EXPECT_EQ(t.row(row), Blanks(80)) << row;
    }
  EXPECT_EQ(t.row(7), c.startPrompt + Blanks(80 - Cells(c.startPrompt)));
  EXPECT_EQ(t.cursorColumn(), c.startField);
  // Eight characters are typed so that remains would show: the end prompt is shorter than the
  // start prompt, by two cells in English and one in Danish.
  t.keys("-1234567<enter>");
  // The end prompt covers the start prompt and its answer.
  EXPECT_EQ(t.row(7), c.endPrompt + Blanks(80 - Cells(c.endPrompt)));
  EXPECT_EQ(t.cursorColumn(), c.endField);
}

// x^2 - 4x + 3: the refused end, the results and the graph's question.
TEST_P(CalculusScreenTexts, ColumnsResultsAndKeys) {
  const CalculusTextsCase& c = GetParam();
  Calculus s(c.language);
  ScreenTest& t = s.t;
  t.keys("2<enter>");
  // With degree 2 the list still starts on row 10, which puts the constant on row 12.
  EXPECT_EQ(t.text(1, 10, Cells(c.coefficient2)), c.coefficient2);
  EXPECT_EQ(t.cursorColumn(), Cells(c.coefficient2) + 1);
  t.keys("1<enter>-4<enter>");
  EXPECT_EQ(t.text(1, 12, Cells(c.constantPrompt)), c.constantPrompt);
  // Constant 3, start 1, end 0. The end lies below the start and is refused, so the next number
  // typed is a new end and 3 completes the interval [1, 3].
  t.keys("3<enter>1<enter>0<enter>");
  EXPECT_EQ(RowOf(t.screenDuringDelay(0), 9).find(c.orderMessage), c.orderColumn);
  t.keys("3<enter>");
  // By hand: the derivative is 2x - 4 and the integral F = x^3/3 - 2x^2 + 3x. F(3) = 9 - 18 + 9 =
  // 0 and F(1) = 1/3 - 2 + 3 = 4/3, hence -1.3333.
  EXPECT_EQ(t.text(1, 9, Cells(c.derivative)), c.derivative);
  EXPECT_EQ(t.text(1, 10, Cells(c.indefinite)), c.indefinite);
  EXPECT_EQ(t.text(1, 11, Cells(c.definite)), c.definite);
  EXPECT_EQ(t.text(34, 23, Cells(c.graphic)), c.graphic);
  t.keys(c.otherYes);
  EXPECT_FALSE(t.backend().pictureShown());
  t.keys(c.yes);
  EXPECT_TRUE(t.backend().pictureShown());
  // This key closes the picture, so that the leave letter after it reaches the after-result
  // prompt.
  t.keys("x");
  t.keys(c.leave);
  EXPECT_TRUE(t.finished());
}

// Both rows run through both tests above, and the lambda names each instance after its language. A
// changed text needs its column here recalculated too.
INSTANTIATE_TEST_SUITE_P(
    BothLanguages, CalculusScreenTexts,
    testing::Values(
        CalculusTextsCase{Language::English,
                          "INTEGRAL OG DIFFERENTIAL QUOTIENT TO A POLYNOMIAL",
                          16,
                          "Calculates indeterminate og determinate integral + differential quotient.",
                          4,
                          "Polynomial degree (2-10):",
                          27,
                          "State 0 if the term does not exist.",
                          "Coefficient to term of 10. degree: ",
                          "Coefficient to term of 2. degree: ",
                          "Coefficient to term of 1. degree: 1",
                          "State constant: ",
                          "Start x-value when calculating determinate integral:",
                          "End x-value when calculating determinate integral:",
                          54,
                          52,
                          "Error: Start x-value must be smaller than end x-value...",
                          11,
                          "Differential quotient: 2.000x-4.000",
                          "Indeterminate integral: 0.333x^3-2.000x^2+3.000x",
                          "Determinate integral: -1.3333",
                          "Graphic (Y/N)?",
                          "j",
                          "y",
                          "m"},
        CalculusTextsCase{Language::Danish,
                          "INTEGRAL OG DIFFERENTIALKVOTIENT TIL POLYNOMIUM",
                          17,
                          "Udregner ubestemt og bestemt integral + differentialkvotient til polynomiet.",
                          2,
                          "Polynomiets grad (2-10):",
                          26,
                          "Angiv 0 hvis leddet ikke findes.",
                          "Koefficient til led af 10. grad: ",
                          "Koefficient til led af 2. grad: ",
                          "Koefficient til led af 1. grad: 1",
                          "Angiv konstant: ",
                          "Start x-værdi ved beregning af bestemt integral:",
                          "Slut x-værdi ved beregning af bestemt integral:",
                          50,
                          49,
                          "Fejl: Start x-værdi skal være mindre end slut x-værdi...",
                          11,
                          "Differentialkvotient: 2.000x-4.000",
                          "Ubestemt integral: 0.333x^3-2.000x^2+3.000x",
                          "Bestemt integral: -1.3333",
                          "Grafik (J/N)?",
                          "y",
                          "j",
                          "h"}),
    [](const testing::TestParamInfo<CalculusTextsCase>& c) { return test::LanguageName(c.param.language); });

TEST(IntegralScreen, AnEndNotAboveTheStartIsRefusedForTwoSeconds) {
  Calculus c;
  ScreenTest& t = c.t;
  t.keys("2<enter>1<enter>-4<enter>3<enter>2<enter>2<enter>");
  ASSERT_EQ(t.delays().size(), 1u);
  EXPECT_EQ(t.delays()[0].milliseconds, 2000);
  // The message is already gone when keys returns, so it has to be read from the screen as it
  // stood during the delay.
  const TextScreen during = t.screenDuringDelay(0);
  EXPECT_EQ(RowOf(during, 9),
            Blanks(11) + "Error: Start x-value must be smaller than end x-value..." + Blanks(13));
  // The low four bits of attr hold the foreground colour.
  EXPECT_EQ(during.at(12, 9).attr & 0x0F, LightRed);
  EXPECT_FALSE(during.cursorVisible);
  EXPECT_EQ(t.row(9), Blanks(80));
  EXPECT_EQ(t.cursorColumn(), 52);
  EXPECT_EQ(t.cursorRow(), 7);
  EXPECT_TRUE(t.cursorVisible());
  // 1 lies below the start and brings a second delay; 4 is accepted and brings none.
  t.keys("1<enter>");
  EXPECT_EQ(t.delays().size(), 2u);
  t.keys("4<enter>");
  EXPECT_EQ(t.delays().size(), 2u);
  // Only the end was asked again: the integral runs from 2.
  EXPECT_EQ(t.text(1, 11, 28), "Determinate integral: 0.6667");
}

TEST(IntegralScreen, ResultsWithTheirColours) {
  struct Case {
    std::string keys, derivative, integral, definite;
  };
  // The third case has a zero top coefficient, so the first printed term keeps its plus sign. In
  // the last case no term is left and the lists are empty, yet the definite integral still prints
  // as 0.0000.
  const Case cases[] = {
      {kQuadratic, "2.000x-4.000", "0.333x^3-2.000x^2+3.000x", "-1.3333"},
      {"2<enter>3<enter>0<enter>0<enter>0<enter>2<enter>", "6.000x", "1.000x^3", "8.0000"},
      {"3<enter>0<enter>1<enter>0<enter>0<enter>0<enter>1<enter>", "+2.000x", "+0.333x^3", "0.3333"},
      {"2<enter>0<enter>0<enter>0<enter>-1<enter>1<enter>", "", "", "0.0000"},
  };
  for (const Case& c : cases) {
    Calculus s;
    ScreenTest& t = s.t;
    t.keys(c.keys);
    EXPECT_EQ(t.row(8), Blanks(80));
    // The label takes 23 cells and leaves 57 for terms and blanks; on row 10 it takes 24 and
    // leaves 56.
    EXPECT_EQ(t.row(9),
              "Differential quotient: " + c.derivative + Blanks(57 - static_cast<int>(c.derivative.size())));
    EXPECT_EQ(t.row(10),
              "Indeterminate integral: " + c.integral + Blanks(56 - static_cast<int>(c.integral.size())));
    EXPECT_EQ(t.text(1, 11, 22 + static_cast<int>(c.definite.size())), "Determinate integral: " + c.definite);
    EXPECT_EQ(t.fg(1, 9), LightGray);
    // Column 23 is still the label's colon on row 10, but on row 11 it is the first cell of the
    // value, behind a label of 22.
    EXPECT_EQ(t.fg(23, 10), LightGray);
    EXPECT_EQ(t.fg(23, 11), LightGreen);
    if (!c.derivative.empty()) {
      EXPECT_EQ(t.fg(24, 9), LightGreen);
    }
    EXPECT_EQ(t.text(34, 23, 14), "Graphic (Y/N)?");
  }
}

TEST(IntegralScreen, NumbersBeyondTheDoubleRangeSayTooLargeAndOfferNoGraph) {
  // 1e308·x^10 on [1e30, 1e31]: the derivative's top coefficient and the
  // definite integral overflow; the integral's coefficients stay in range.
  std::string keys = "10<enter>1e308<enter>";
  for (int k = 9; k >= 0; --k) keys += "0<enter>";
  keys += "1e30<enter>1e31<enter>";
  for (Language language : {Language::English, Language::Danish}) {
    Calculus c(language);
    ScreenTest& t = c.t;
    t.keys(keys);
    const bool english = language == Language::English;
    const std::string derivative =
        english ? "Differential quotient: number too large" : "Differentialkvotient: tallet er for stort";
    const std::string definite =
        english ? "Determinate integral: number too large" : "Bestemt integral: tallet er for stort";
    EXPECT_EQ(t.row(9), derivative + Blanks(80 - test::Cells(derivative)));
    EXPECT_EQ(t.fg(test::Cells(derivative), 9), LightRed);
    // 19 cells is the full Danish label; the longer English one is compared up to that length.
    EXPECT_EQ(t.text(1, 10, 19), english ? "Indeterminate integ" : "Ubestemt integral: ");
    EXPECT_NE(t.row(10).find("x^11"), std::string::npos);
    EXPECT_EQ(t.row(11), definite + Blanks(80 - test::Cells(definite)));
    EXPECT_EQ(t.fg(test::Cells(definite), 11), LightRed);
    // The after-result prompt follows at once.
    const std::string prompt = english ? "Do you want to stay (H)ere" : "Vil du (B)live her eller";
    EXPECT_NE(t.row(22).find(prompt), std::string::npos);
    // The yes letters of both languages are typed, and neither may draw a picture.
    t.keys("yj");
    EXPECT_FALSE(t.backend().pictureShown());
  }
}

TEST(IntegralScreen, LongTermListsPushTheLinesBelowDown) {
  Calculus c;
  std::string keys = "10<enter>";
  // Eleven equal coefficients, typed with a decimal comma.
  for (int k = 10; k >= 0; --k) keys += "-23456,789<enter>";
  c.t.keys(keys + "0<enter>1<enter>");
  // The derivative takes rows 9 and 10, the integral rows 11 and 12.
  EXPECT_EQ(c.t.text(1, 9, 37), "Differential quotient: -234567.890x^9");
  // Row 9 is filled exactly: 23 cells of label, four terms of 14 and the minus sign of the fifth.
  // Its digits, 6 · 23456.789 = 140740.734, continue here, so a line may break inside a term.
  EXPECT_EQ(c.t.text(1, 10, 14), "140740.734x^5-");
  EXPECT_EQ(c.t.text(1, 11, 24), "Indeterminate integral: ");
  EXPECT_EQ(c.t.text(1, 12, 8), "970x^7-3");
  EXPECT_EQ(c.t.text(1, 13, 33), "Determinate integral: -70836.6257");
}

TEST(IntegralScreen, TheGraphAndTheTextScreenAfterIt) {
  Calculus c;
  ScreenTest& t = c.t;
  t.keys("2<enter>0<enter>0<enter>0<enter>-1<enter>1<enter>");
  const std::string results = t.screenText();
  t.keys("x");  // neither yes nor no
  EXPECT_FALSE(t.backend().pictureShown());
  t.keys("y");
  ASSERT_TRUE(t.backend().pictureShown());
  const Picture p = t.backend().picture();
  // The zero polynomial: the curve is a Yellow line along the axis.
  for (int x = 10; x <= 625; ++x) ASSERT_EQ(p.at(x, 240), Yellow) << x;
  // The White axis runs on to the right of the curve's last pixel at x = 625.
  EXPECT_EQ(p.at(630, 240), White);
  EXPECT_EQ(p.at(320, 239), Blue);
  int pressAKey = 0;
  for (int y = 470; y < 478; ++y)
    for (int x = 274; x < 274 + 12 * 8; ++x) pressAKey += p.at(x, y) == LightBlue;
  EXPECT_GT(pressAKey, 0);
  // A key without a character closes the picture as well. The comparison below stops before rows
  // 22 and 23, where the new prompt stands.
  t.keys("<down>");
  EXPECT_FALSE(t.backend().pictureShown());
  // The results are back; the after-result prompt covers the graphic prompt.
  EXPECT_EQ(t.screenText().substr(0, 21 * 81), results.substr(0, 21 * 81));
  EXPECT_EQ(t.text(26, 22, 28), "Do you want to stay (H)ere  ");
  t.keys("h");
  EXPECT_EQ(t.cursorRow(), 7);
  EXPECT_EQ(t.row(9), Blanks(80));
  // After h the screen takes a complete new set of inputs; n then declines the graph and m leaves.
  t.keys(kQuadratic + "nm");
  EXPECT_FALSE(t.backend().pictureShown());
  EXPECT_TRUE(t.finished());
}

}  // namespace
}  // namespace zyrak
