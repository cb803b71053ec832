/*
 * Checks the quadratic-equation screen by typing A, B and C and reading back prompts, results and
 * colours, then calls SolveQuadratic directly for limits that the screen's text can't show
 * exactly. One parameterised suite walks a whole session in each language, and another feeds
 * single equations to the English screen and compares the result rows. Prompts stand in rows 8, 10
 * and 12 and results in rows 15 and 16, so a layout change touches nearly every test here.
 */
#include "calc/quadratic_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/quadratic.h"
#include "screen_checks.h"
#include "screen_test.h"

namespace zyrak {
namespace {

using test::Cells;
using test::ScreenTest;

// Starts the screen on construction, so a test can send keys at once. English is the default
// because the tests outside the language suite compare English text.
struct Quadratic {
  explicit Quadratic(Language language = Language::English)
      : t([](Program& p) { RunQuadraticEquation(p); }, language) {}
  ScreenTest t;
};

// What differs between the languages; the rows, columns and colours are the
// same in both.
struct QuadraticTextsCase {
  Language language;
  std::string title;
  // Follows from centring: 40 - 18 / 2 = 31 for the English title and 40 - 17 / 2 = 32 for the
  // Danish one.
  int titleColumn;
  std::string syntax, aPrompt, bPrompt, cPrompt, first, second, noSolution;
  std::string otherKey, stay, leave;  // the other language's leave key is ignored
};

class QuadraticScreenTexts : public testing::TestWithParam<QuadraticTextsCase> {};

TEST_P(QuadraticScreenTexts, HeadingPromptsResultsAndKeys) {
  const QuadraticTextsCase& c = GetParam();
  Quadratic q(c.language);
  ScreenTest& t = q.t;
  EXPECT_EQ(t.text(c.titleColumn, 2, Cells(c.title)), c.title);
  EXPECT_EQ(t.text(1, 5, 24), c.syntax);
  EXPECT_EQ(t.fg(1, 5), Cyan);
  // "Syntax: " and "Format: " are both eight cells wide, so the equation and its brighter colour
  // begin at column 9 in either language.
  EXPECT_EQ(t.fg(9, 5), LightCyan);
  EXPECT_EQ(t.text(1, 8, 9), c.aPrompt);
  EXPECT_EQ(t.fg(1, 8), LightGray);
  EXPECT_EQ(t.cursorColumn(), 10);
  EXPECT_EQ(t.cursorRow(), 8);
  EXPECT_TRUE(t.cursorVisible());
  t.keys("1<enter>");
  EXPECT_EQ(t.text(1, 10, 9), c.bPrompt);
  EXPECT_EQ(t.fg(10, 8), LightGreen);
  EXPECT_EQ(t.cursorColumn(), 10);
  EXPECT_EQ(t.cursorRow(), 10);
  // With A = 1 and C = 2 this gives D = 9 - 8 = 1 and the roots (3 + 1) / 2 = 2 and (3 - 1) / 2 =
  // 1, the one with the added root first.
  t.keys("-3<enter>");
  EXPECT_EQ(t.text(1, 12, 9), c.cPrompt);
  EXPECT_EQ(t.cursorRow(), 12);
  t.keys("2<enter>");
  EXPECT_EQ(t.text(1, 15, Cells(c.first)), c.first);
  EXPECT_EQ(t.text(1, 16, Cells(c.second)), c.second);
  // English gets b here, the Danish stay key, because the Danish leave key h means stay in
  // English.
  t.keys(c.otherKey);
  EXPECT_FALSE(t.finished());
  t.keys(c.stay);
  EXPECT_EQ(t.cursorRow(), 8);
  t.keys("1<enter>0<enter>1<enter>");
  // D is 0 - 4 = -4. The message is searched for in the row because its width, and so its starting
  // column, differs by language.
  EXPECT_NE(t.row(15).find(c.noSolution), std::string::npos);
  // The leave keys in the table are capitals, while a later test leaves with a small m, so both
  // cases must work.
  t.keys(c.leave);
  EXPECT_TRUE(t.finished());
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, QuadraticScreenTexts,
    testing::Values(QuadraticTextsCase{Language::English, "QUADRATIC EQUATION", 31,
                                       "Syntax: Ax² + Bx + C = 0", "State A: ", "State B: ", "State C: ",
                                       "First solution:   2.0000000", "Second solution:  1.0000000",
                                       "There are no solution.", "b", "h", "M"},
                    QuadraticTextsCase{Language::Danish, "ANDENGRADSLIGNING", 32, "Format: Ax² + Bx + C = 0",
                                       "Angiv A: ", "Angiv B: ", "Angiv C: ", "Første løsning:  2.0000000",
                                       "Anden løsning:   1.0000000", "Der er ingen løsning.", "m", "b", "H"}),
    [](const testing::TestParamInfo<QuadraticTextsCase>& c) { return test::LanguageName(c.param.language); });

TEST(QuadraticScreen, ANotPositiveIsAskedAgain) {
  Quadratic q;
  for (const char* a : {"0", "-2", "abc"}) {
    q.t.keys(std::string(a) + "<enter>");
    EXPECT_EQ(q.t.cursorRow(), 8) << a;
    EXPECT_EQ(q.t.cursorColumn(), 10) << a;
    EXPECT_EQ(q.t.text(10, 8, 3), "   ") << a;
  }
  q.t.keys("0,5<enter>");
  EXPECT_EQ(q.t.cursorRow(), 10);
}

struct ResultCase {
  std::string a, b, c;
  // Expected starts of the rows, not whole rows. An empty string matches anything, so the case
  // with too large numbers checks nothing in row 16.
  std::string row15, row16;
  int colour15;
};

class QuadraticResults : public testing::TestWithParam<ResultCase> {};

TEST_P(QuadraticResults, SolutionsOrMessage) {
  const ResultCase& c = GetParam();
  Quadratic q;
  q.t.keys(c.a + "<enter>" + c.b + "<enter>" + c.c + "<enter>");
  EXPECT_EQ(q.t.row(14), std::string(80, ' '));
  EXPECT_EQ(q.t.row(15).substr(0, c.row15.size()), c.row15);
  EXPECT_EQ(q.t.row(16).substr(0, c.row16.size()), c.row16);
  // Finds the first visible character and adds 1 to turn its position into a column: 28 leading
  // blanks give column 29.
  EXPECT_EQ(q.t.fg(static_cast<int>(c.row15.find_first_not_of(' ')) + 1, 15), c.colour15);
  EXPECT_EQ(q.t.text(26, 22, 5), "Do yo");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuadraticResults,
    testing::Values(
        ResultCase{"1", "-3", "2", "First solution:   2.0000000", "Second solution:  1.0000000", LightBlue},
        ResultCase{"1", "2", "1", "First solution:  -1.0000000", "Second solution: -1.0000000", LightBlue},
        ResultCase{"1", "0", "0", "First solution:   0.0000000", "Second solution:  0.0000000", LightBlue},
        ResultCase{"1", "0", "-1e12", "First solution:  1000000.0000000", "Second solution: -1000000.0000000",
                   LightBlue},
        // Printed from the extended roots: rounded to double they would end in ...772.
        ResultCase{"1", "0", "-3e18", "First solution:  1732050807.5688773",
                   "Second solution: -1732050807.5688773", LightBlue},
        // D = 1E20 is a double, the second root lies beyond the double range.
        ResultCase{"1e-300", "1e10", "0", "First solution:   0.0000000",
                   "Second solution: -9.99999999999999975E+0309", LightBlue},
        ResultCase{"1", "0", "1", std::string(28, ' ') + "There are no solution.", std::string(80, ' '),
                   LightRed},
        ResultCase{"1e300", "1e300", "-1e300",
                   std::string(15, ' ') + "The numbers are too large to compute a solution.", "", LightRed}),
    [](const testing::TestParamInfo<ResultCase>& c) {
      // GoogleTest needs unique names without signs such as the minus in -3, so the joined
      // coefficients go through TestName. Two cases with the same A, B and C would clash.
      return test::TestName(c.param.a + "_" + c.param.b + "_" + c.param.c);
    });

TEST(QuadraticScreen, LongEntryLeavesNoFragmentUnderTheLaterPrompts) {
  Quadratic q;
  // From column 10, 71 characters fit in row 8 and the other 79 would run into row 9.
  q.t.keys(std::string(150, 'x') + "<enter>");  // refused
  EXPECT_EQ(q.t.row(9), std::string(80, ' '));
  // 300 ones are about 1.1e299, still within the double range, so A is accepted. They take 71
  // cells of row 8, all of rows 9 and 10 and 69 cells of row 11, where the prompt for B must then
  // stand clear.
  q.t.keys(std::string(300, '1') + "<enter>-1<enter>-1<enter>");  // A wraps down to row 11
  for (int row : {9, 11, 13, 14}) EXPECT_EQ(q.t.row(row), std::string(80, ' ')) << "row " << row;
  EXPECT_EQ(q.t.text(1, 10, 11), "State B: -1");
  EXPECT_EQ(q.t.text(1, 12, 11), "State C: -1");
}

TEST(QuadraticScreen, SolutionColoursAndStayStartsAFreshPass) {
  Quadratic q;
  q.t.keys("1<enter>-3<enter>2<enter>");
  EXPECT_EQ(q.t.fg(1, 15), LightBlue);
  // Column 20 lies inside the number, on the decimal point of 2.0000000.
  EXPECT_EQ(q.t.fg(20, 15), LightGreen);
  q.t.keys("h");
  EXPECT_EQ(q.t.row(15), std::string(80, ' '));
  EXPECT_EQ(q.t.cursorRow(), 8);
  q.t.keys("1<enter>-3<enter>2<enter>m");
  EXPECT_TRUE(q.t.finished());
}

TEST(SolveQuadratic, DiscriminantIsStoredAsADouble) {
  // D = 1 - 4·0.25·1 = 0 exactly: one double root.
  const QuadraticSolution s = SolveQuadratic(0.25, 1, 1);
  // Stops the test before an empty roots is dereferenced.
  ASSERT_TRUE(s.roots);
  EXPECT_EQ(s.roots->first, -2.0);
  EXPECT_EQ(s.roots->second, -2.0);
  EXPECT_TRUE(SolveQuadratic(1e-300, 1e300, 1).overflow);  // D = 1E600
  const QuadraticSolution wide = SolveQuadratic(1e-300, 1e10, 0);
  ASSERT_TRUE(wide.roots);
  EXPECT_FALSE(wide.overflow);
  // Worked out in long double, since -1e310 would be minus infinity as a double. The 1e-300 has no
  // L suffix, so it carries the same rounding as the double passed in as A.
  EXPECT_EQ(wide.roots->second, -2e10L / (2.0L * 1e-300));
  EXPECT_FALSE(SolveQuadratic(1, 0, 1).roots);
}

}  // namespace
}  // namespace zyrak
