#include "calc/integral_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "help_checks.h"
#include "screen_checks.h"

namespace zyrak {
namespace {

using test::Blanks;
using test::RowOf;
using test::ScreenTest;

struct Calculus {
  explicit Calculus(Language language = Language::English)
      : t(test::WithShippedHelp(RunIntegralDerivative), language) {}
  ScreenTest t;
};

// x^2 - 4x + 3 on [1, 3].
const std::string kQuadratic = "2<enter>1<enter>-4<enter>3<enter>1<enter>3<enter>";

TEST(IntegralScreen, InputRowsAndTheIntervalOnRow7) {
  Calculus c;
  ScreenTest& t = c.t;
  EXPECT_EQ(t.text(16, 2, 49), "INTEGRAL OG DIFFERENTIAL QUOTIENT TO A POLYNOMIAL");
  EXPECT_EQ(t.text(4, 4, 73), "Calculates indeterminate og determinate integral + differential quotient.");
  EXPECT_EQ(t.fg(4, 4), Yellow);
  EXPECT_EQ(t.row(7), "Polynomial degree (2-10):" + Blanks(55));
  EXPECT_EQ(t.cursorColumn(), 27);
  for (const char* degree : {"1", "11", "2.5"}) {
    t.keys(std::string(degree) + "<enter>");
    EXPECT_EQ(t.cursorColumn(), 27) << degree;
    EXPECT_EQ(t.cursorRow(), 7) << degree;
  }
  t.keys("10<enter>");
  EXPECT_EQ(t.text(1, 9, 35), "State 0 if the term does not exist.");
  EXPECT_EQ(t.fg(1, 9), White);
  EXPECT_EQ(t.text(1, 10, 35), "Coefficient to term of 10. degree: ");
  EXPECT_EQ(t.fg(1, 10), LightGray);
  EXPECT_EQ(t.cursorColumn(), 36);
  for (int k = 10; k >= 1; --k) t.keys("1<enter>");
  EXPECT_EQ(t.text(1, 19, 35), "Coefficient to term of 1. degree: 1");
  EXPECT_EQ(t.fg(35, 19), LightGreen);
  EXPECT_EQ(t.text(1, 20, 16), "State constant: ");
  EXPECT_EQ(t.cursorColumn(), 17);
  EXPECT_EQ(t.cursorRow(), 20);
  t.keys("7<enter>");
  for (int row = 6; row <= 23; ++row)
    if (row != 7) {
      EXPECT_EQ(t.row(row), Blanks(80)) << row;
    }
  EXPECT_EQ(t.row(7), "Start x-value when calculating determinate integral:" + Blanks(28));
  EXPECT_EQ(t.cursorColumn(), 54);
  t.keys("-1234567<enter>");
  // The end prompt covers the start prompt and its answer.
  EXPECT_EQ(t.row(7), "End x-value when calculating determinate integral:" + Blanks(30));
  EXPECT_EQ(t.cursorColumn(), 52);
}

TEST(IntegralScreen, AnEndNotAboveTheStartIsRefusedForTwoSeconds) {
  Calculus c;
  ScreenTest& t = c.t;
  t.keys("2<enter>1<enter>-4<enter>3<enter>2<enter>2<enter>");
  ASSERT_EQ(t.delays().size(), 1u);
  EXPECT_EQ(t.delays()[0].milliseconds, 2000);
  const TextScreen during = t.screenDuringDelay(0);
  EXPECT_EQ(RowOf(during, 9),
            Blanks(11) + "Error: Start x-value must be smaller than end x-value..." + Blanks(13));
  EXPECT_EQ(during.at(12, 9).attr & 0x0F, LightRed);
  EXPECT_FALSE(during.cursorVisible);
  EXPECT_EQ(t.row(9), Blanks(80));
  EXPECT_EQ(t.cursorColumn(), 52);
  EXPECT_EQ(t.cursorRow(), 7);
  EXPECT_TRUE(t.cursorVisible());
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
    EXPECT_EQ(t.row(9),
              "Differential quotient: " + c.derivative + Blanks(57 - static_cast<int>(c.derivative.size())));
    EXPECT_EQ(t.row(10),
              "Indeterminate integral: " + c.integral + Blanks(56 - static_cast<int>(c.integral.size())));
    EXPECT_EQ(t.text(1, 11, 22 + static_cast<int>(c.definite.size())), "Determinate integral: " + c.definite);
    EXPECT_EQ(t.fg(1, 9), LightGray);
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
    EXPECT_EQ(t.text(1, 10, 19), english ? "Indeterminate integ" : "Ubestemt integral: ");
    EXPECT_NE(t.row(10).find("x^11"), std::string::npos);
    EXPECT_EQ(t.row(11), definite + Blanks(80 - test::Cells(definite)));
    EXPECT_EQ(t.fg(test::Cells(definite), 11), LightRed);
    // The after-result prompt follows at once.
    const std::string prompt = english ? "Do you want to stay (H)ere" : "Vil du (B)live her eller";
    EXPECT_NE(t.row(22).find(prompt), std::string::npos);
    t.keys("yj");
    EXPECT_FALSE(t.backend().pictureShown());
  }
}

TEST(IntegralScreen, LongTermListsPushTheLinesBelowDown) {
  Calculus c;
  std::string keys = "10<enter>";
  for (int k = 10; k >= 0; --k) keys += "-23456,789<enter>";
  c.t.keys(keys + "0<enter>1<enter>");
  // The derivative takes rows 9 and 10, the integral rows 11 and 12.
  EXPECT_EQ(c.t.text(1, 9, 37), "Differential quotient: -234567.890x^9");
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
  EXPECT_EQ(p.at(630, 240), White);
  EXPECT_EQ(p.at(320, 239), Blue);
  int pressAKey = 0;
  for (int y = 470; y < 478; ++y)
    for (int x = 274; x < 274 + 12 * 8; ++x) pressAKey += p.at(x, y) == LightBlue;
  EXPECT_GT(pressAKey, 0);
  t.keys("<down>");
  EXPECT_FALSE(t.backend().pictureShown());
  // The results are back; the after-result prompt covers the graphic prompt.
  EXPECT_EQ(t.screenText().substr(0, 21 * 81), results.substr(0, 21 * 81));
  EXPECT_EQ(t.text(26, 22, 28), "Do you want to stay (H)ere  ");
  t.keys("h");
  EXPECT_EQ(t.cursorRow(), 7);
  EXPECT_EQ(t.row(9), Blanks(80));
  t.keys(kQuadratic + "nm");
  EXPECT_FALSE(t.backend().pictureShown());
  EXPECT_TRUE(t.finished());
}

TEST(IntegralScreen, DanishTextsAndColumns) {
  Calculus c(Language::Danish);
  ScreenTest& t = c.t;
  EXPECT_EQ(t.text(17, 2, 47), "INTEGRAL OG DIFFERENTIALKVOTIENT TIL POLYNOMIUM");
  EXPECT_EQ(t.text(2, 4, 76), "Udregner ubestemt og bestemt integral + differentialkvotient til polynomiet.");
  EXPECT_EQ(t.row(7), "Polynomiets grad (2-10):" + Blanks(56));
  EXPECT_EQ(t.cursorColumn(), 26);
  t.keys("2<enter>");
  EXPECT_EQ(t.text(1, 9, 32), "Angiv 0 hvis leddet ikke findes.");
  EXPECT_EQ(t.text(1, 10, 31), "Koefficient til led af 2. grad:");
  EXPECT_EQ(t.cursorColumn(), 33);
  t.keys("1<enter>-4<enter>");
  EXPECT_EQ(t.text(1, 12, 16), "Angiv konstant: ");
  t.keys("3<enter>");
  EXPECT_EQ(t.text(1, 7, 49), "Start x-værdi ved beregning af bestemt integral: ");
  EXPECT_EQ(t.cursorColumn(), 50);
  t.keys("1<enter>");
  EXPECT_EQ(t.row(7), "Slut x-værdi ved beregning af bestemt integral:" + Blanks(33));
  EXPECT_EQ(t.cursorColumn(), 49);
  t.keys("0<enter>");
  EXPECT_EQ(RowOf(t.screenDuringDelay(0), 9).find("Fejl: Start x-værdi skal være mindre end slut x-værdi..."),
            11u);
  t.keys("3<enter>");
  EXPECT_EQ(t.text(1, 9, 34), "Differentialkvotient: 2.000x-4.000");
  EXPECT_EQ(t.text(1, 10, 43), "Ubestemt integral: 0.333x^3-2.000x^2+3.000x");
  EXPECT_EQ(t.text(1, 11, 25), "Bestemt integral: -1.3333");
  EXPECT_EQ(t.text(34, 23, 13), "Grafik (J/N)?");
  t.keys("y");
  EXPECT_FALSE(t.backend().pictureShown());
  t.keys("j");
  EXPECT_TRUE(t.backend().pictureShown());
  t.keys("x");
  t.keys("h");
  EXPECT_TRUE(t.finished());
}

}  // namespace
}  // namespace zyrak
