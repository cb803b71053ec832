/*
 * Drives the polynomial roots screen with typed keys and reads the text cells back after them. The
 * input runs from the degree on row 7 through the coefficients on row 10 to the interval on rows
 * 12 and 13, with messages on row 16; found roots are then listed from row 2. Messages and notices
 * that are gone by the time the program waits for a key are read from the screens recorded during
 * delays or from the screen history. The parameterised tests run the same steps in English and
 * Danish from one table of texts and columns, while the plain tests cover interval limits, colours
 * and the full table.
 */
#include "calc/polynomial_roots_screen.h"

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

// One running roots screen with the shipped help attached, in English unless a language is given.
// Tests that loop over cases build a new one per case, so delays and screen contents start afresh.
struct Roots {
  explicit Roots(Language language = Language::English)
      : t(test::WithShippedHelp(RunPolynomialRoots), language) {}
  ScreenTest t;
};

// Leaves the screen at the prompt for the interval start, so callers append the two ends. The
// roots are -1, 0 and 1, which makes [2, 3] an interval without any.
const std::string kCubic = "3<enter>1<enter>0<enter>-1<enter>0<enter>";  // x^3 - x

// What differs between the languages: texts and the columns they give.
struct RootsTextsCase {
  Language language;
  std::string title;
  // Column where the centred title begins, counted from 1: 40 minus half the width. The English
  // title has 21 cells, so 40 - 10 = 30.
  int titleColumn;
  std::string note;
  std::string degreePrompt;  // row 7, blanks dropped
  int degreeField;
  std::string zeroHint, coefficient20, coefficient19, coefficient3;
  // The same for one-digit and two-digit powers: the prompt for power 3 is a cell shorter than the
  // one for 20, but its field does not move.
  int coefficientField;
  std::string constantPrompt;
  int constantField;
  std::string startPrompt;  // with its trailing blank
  int startField;
  std::string endPrompt;
  int endField;
  std::string orderMessage;
  // An offset from std::string::find, so it counts from 0 and is one less than the screen column:
  // the 52 cells of the English text start in column 40 - 26 = 14, stored as 13.
  size_t orderColumn;
  std::string tooCloseMessage;
  size_t tooCloseColumn;
  // Exactly 16 cells are compared. The English line is 17 cells long and loses its last decimal
  // here, while the shorter Danish word lets all four decimals fit.
  std::string root1, root3, noRoots;
  // The letters change meaning with the language: h stays in English but leaves in Danish, and m,
  // which leaves in English, must do nothing in Danish.
  std::string otherKey, stay, leave;
};

class RootsScreenTexts : public testing::TestWithParam<RootsTextsCase> {};

// The inputs overwrite each other on their rows: refused degrees are asked
// again in an empty field, a long coefficient is wiped by the next prompt.
TEST_P(RootsScreenTexts, InputFieldsOverwriteEachOther) {
  const RootsTextsCase& c = GetParam();
  Roots r(c.language);
  ScreenTest& t = r.t;
  EXPECT_EQ(t.text(c.titleColumn, 2, Cells(c.title)), c.title);
  EXPECT_EQ(t.text(14, 4, Cells(c.note)), c.note);
  EXPECT_EQ(t.fg(14, 4), Yellow);
  // The whole row is compared, so anything left over behind the prompt fails the test. The padding
  // is counted in cells, as a Danish letter can take more than one byte in the string.
  EXPECT_EQ(t.row(7), c.degreePrompt + Blanks(80 - Cells(c.degreePrompt)));
  EXPECT_EQ(t.fg(1, 7), LightGray);
  EXPECT_EQ(t.cursorColumn(), c.degreeField);
  EXPECT_TRUE(t.cursorVisible());
  // The nearest values outside 3-20 on both sides, and an answer that is no number.
  for (const char* degree : {"2", "21", "x"}) {
    t.keys(std::string(degree) + "<enter>");
    EXPECT_EQ(t.cursorColumn(), c.degreeField) << degree;
    EXPECT_EQ(t.cursorRow(), 7) << degree;
    EXPECT_EQ(t.text(c.degreeField, 7, 3), "   ") << degree;
  }
  t.keys("20<enter>");
  EXPECT_EQ(t.fg(c.degreeField, 7), LightGreen);
  EXPECT_EQ(t.row(8), Blanks(80));
  EXPECT_EQ(t.text(1, 9, Cells(c.zeroHint)), c.zeroHint);
  EXPECT_EQ(t.fg(1, 9), White);
  EXPECT_EQ(t.row(10), c.coefficient20 + Blanks(80 - Cells(c.coefficient20)));
  EXPECT_EQ(t.cursorColumn(), c.coefficientField);
  t.keys("123456789012<enter>");
  // The next prompt and the field wipe the longer answer before it.
  EXPECT_EQ(t.row(10), c.coefficient19 + Blanks(80 - Cells(c.coefficient19)));
  // Answers the powers 19 down to 1, which leaves the constant as the next prompt.
  for (int k = 19; k >= 1; --k) t.keys("0<enter>");
  EXPECT_EQ(t.row(10), c.constantPrompt + Blanks(80 - Cells(c.constantPrompt)));
  EXPECT_EQ(t.cursorColumn(), c.constantField);
  t.keys("-1<enter>");
  EXPECT_EQ(t.row(11), Blanks(80));
  EXPECT_EQ(t.text(1, 12, Cells(c.startPrompt)), c.startPrompt);
  EXPECT_EQ(t.cursorColumn(), c.startField);
  EXPECT_EQ(t.cursorRow(), 12);
  t.keys("0<enter>");
  EXPECT_EQ(t.row(13), c.endPrompt + Blanks(80 - Cells(c.endPrompt)));
  EXPECT_EQ(t.cursorColumn(), c.endField);
}

// x^3 - x from the degree to its roots: the refusals of the end, the roots,
// the keys of the after-result prompt and "No Roots".
TEST_P(RootsScreenTexts, ColumnsMessagesRootsAndKeys) {
  const RootsTextsCase& c = GetParam();
  Roots r(c.language);
  ScreenTest& t = r.t;
  t.keys("3<enter>");
  EXPECT_EQ(t.text(1, 10, Cells(c.coefficient3)), c.coefficient3);
  EXPECT_EQ(t.cursorColumn(), c.coefficientField);
  t.keys("1<enter>0<enter>-1<enter>");
  EXPECT_EQ(t.cursorColumn(), c.constantField);
  t.keys("0<enter>");
  EXPECT_EQ(t.cursorColumn(), c.startField);
  t.keys("-2<enter>");
  EXPECT_EQ(t.cursorColumn(), c.endField);
  // With the start at -2, an end of -3 lies before it and -1.5 is just 0.5 away, so the two
  // refusals come in this order, with one delay for each.
  t.keys("-3<enter>");
  t.keys("-1,5<enter>");
  ASSERT_EQ(t.delays().size(), 2u);
  EXPECT_EQ(RowOf(t.screenDuringDelay(0), 16).find(c.orderMessage), c.orderColumn);
  EXPECT_EQ(RowOf(t.screenDuringDelay(1), 16).find(c.tooCloseMessage), c.tooCloseColumn);
  t.keys("2<enter>");
  EXPECT_EQ(t.text(1, 2, 16), c.root1);
  EXPECT_EQ(t.text(1, 4, 16), c.root3);
  t.keys(c.otherKey);
  EXPECT_FALSE(t.finished());
  // Staying starts again from the degree. This time it is x^3 + x + 1 on [0, 3], which is 1 at 0
  // and rises from there, so there is no root to list.
  t.keys(c.stay + "3<enter>1<enter>0<enter>1<enter>1<enter>0<enter>3<enter>");
  EXPECT_EQ(t.text(28, 16, 24), c.noRoots);
  t.keys(c.leave);
  EXPECT_TRUE(t.finished());
}

// The values are matched to the fields of RootsTextsCase by position. Many neighbours are strings,
// so two swapped texts would still compile; a new field needs its value at the same place in both
// languages.
INSTANTIATE_TEST_SUITE_P(
    BothLanguages, RootsScreenTexts,
    testing::Values(RootsTextsCase{Language::English,
                                   "ROOTS IN A POLYNOMIAL",
                                   30,
                                   "Can only be used for polynomials with integer indexs.",
                                   "State the degree of the polynomial (3-20):",
                                   44,
                                   "State 0 if the term does not exist.",
                                   "State coefficient to the term of 20. grad:",
                                   "State coefficient to the term of 19. grad:",
                                   "State coefficient to the term of 3. grad:",
                                   44,
                                   "State constant:",
                                   17,
                                   "State start of interval for root seeking: ",
                                   43,
                                   "State end of interval for root seeking:",
                                   41,
                                   "The start of the interval must be less than the end.",
                                   13,
                                   "The start and the end of the interval is too close.",
                                   14,
                                   " 1. root: -1.000",
                                   " 3. root:  1.000",
                                   "        No Roots        ",
                                   "u",
                                   "h",
                                   "M"},
                    RootsTextsCase{Language::Danish,
                                   "RØDDER I ET POLYNOMIUM",
                                   29,
                                   "Kan kun benyttes til polynomier med hele eksponenter",
                                   "Angiv polynomiets grad (3-20):",
                                   32,
                                   "Angiv 0 hvis leddet ikke findes.",
                                   "Angiv koefficient til led af 20. grad:",
                                   "Angiv koefficient til led af 19. grad:",
                                   "Angiv koefficient til led af 3. grad:",
                                   40,
                                   "Angiv konstantled:",
                                   20,
                                   "Angiv intervalstart for rod-søgning: ",
                                   38,
                                   "Angiv intervalende for rod-søgning:",
                                   37,
                                   "Intervalstart skal være mindre end intervalende ",
                                   15,
                                   "Intervalstart og intervalende ligger for tæt",
                                   17,
                                   " 1. rod: -1.0000",
                                   " 3. rod:  1.0000",
                                   "      Ingen rødder      ",
                                   "m",
                                   "b",
                                   "h"}),
    [](const testing::TestParamInfo<RootsTextsCase>& c) { return test::LanguageName(c.param.language); });

TEST(PolynomialRootsScreen, IntervalMessagesLastTwoSecondsAndAskOnlyForTheEnd) {
  struct Case {
    std::string end, message;
  };
  // The start is 2 in these cases. An end equal to the start gets the order message, not the one
  // about being too close; 2.5 is after the start but too near.
  const Case cases[] = {
      {"1", "The start of the interval must be less than the end."},
      {"2", "The start of the interval must be less than the end."},
      {"2,5", "The start and the end of the interval is too close."},
  };
  for (const Case& c : cases) {
    Roots r;
    ScreenTest& t = r.t;
    t.keys(kCubic + "2<enter>" + c.end + "<enter>");
    ASSERT_EQ(t.delays().size(), 1u) << c.end;
    EXPECT_EQ(t.delays()[0].milliseconds, 2000);
    const TextScreen during = t.screenDuringDelay(0);
    // Messages are centred on column 40: 52 characters start in column 14, 51 in column 15. Using
    // size() as the width works because these English texts are plain ASCII.
    const int column = 40 - static_cast<int>(c.message.size()) / 2;
    std::string shown;
    for (size_t i = 0; i < c.message.size(); ++i) shown += static_cast<char>(during.at(column + i, 16).ch);
    EXPECT_EQ(shown, c.message) << c.end;
    // The low four bits of the attribute hold the text colour; the background and the blink bit
    // lie above them.
    EXPECT_EQ(during.at(column, 16).attr & 0x0F, LightRed);
    EXPECT_FALSE(during.cursorVisible);
    // Wiped, the start kept, the end asked again in an empty field.
    EXPECT_EQ(t.row(16), Blanks(80)) << c.end;
    EXPECT_EQ(t.text(43, 12, 2), "2 ");
    EXPECT_EQ(t.text(41, 13, 4), "    ");
    EXPECT_EQ(t.cursorColumn(), 41);
    EXPECT_EQ(t.cursorRow(), 13);
    EXPECT_TRUE(t.cursorVisible());
    t.keys("3<enter>");
    EXPECT_EQ(t.delays().size(), 1u) << "an interval of length 1 is accepted";
    EXPECT_NE(t.row(16).find("No Roots"), std::string::npos) << "x^3 - x has no root in [2, 3]";
  }
}

// A scan of 0.1 steps over a wider interval would run for minutes without
// reading a key; both ends are asked again, as a start of -1e308 has no end
// that would do.
TEST(PolynomialRootsScreen, AnIntervalTooWideAsksForBothEndsAgain) {
  // The first case is 100000.5 long, just past the longest interval that the next test shows to be
  // accepted. In the last one the length, 2e308, is itself beyond the double range.
  for (const std::string ends :
       {"2<enter>100002,5<enter>", "2<enter>88E8<enter>", "-1e308<enter>1e308<enter>"}) {
    Roots r;
    ScreenTest& t = r.t;
    t.keys(kCubic + ends);
    ASSERT_EQ(t.delays().size(), 1u) << ends;
    const TextScreen during = t.screenDuringDelay(0);
    const std::string message = "The start and the end of the interval are too far apart.";
    const int column = 40 - static_cast<int>(message.size()) / 2;
    std::string shown;
    for (size_t i = 0; i < message.size(); ++i) shown += static_cast<char>(during.at(column + i, 16).ch);
    EXPECT_EQ(shown, message) << ends;
    EXPECT_EQ(t.row(16), Blanks(80)) << ends;
    // Unlike the refusals that ask for the end alone, this one also removes the end prompt and
    // empties the start field. The six blanks compared below cover the longest start typed here,
    // -1e308.
    EXPECT_EQ(t.row(13), Blanks(80)) << ends;
    EXPECT_EQ(t.text(1, 12, 48), "State start of interval for root seeking: " + Blanks(6)) << ends;
    EXPECT_EQ(t.cursorColumn(), 43);
    EXPECT_EQ(t.cursorRow(), 12);
    // Two ends are enough to go on: the degree and the coefficients are kept.
    t.keys("2<enter>3<enter>");
    EXPECT_NE(t.row(16).find("No Roots"), std::string::npos) << ends;
  }
}

// 100002 - 2 is exactly 100000, the accepted side of the limit. No delay means that no message was
// shown, and the search ran through to its result.
TEST(PolynomialRootsScreen, AnIntervalOfAHundredThousandIsStillSearched) {
  Roots r;
  r.t.keys(kCubic + "2<enter>100002<enter>");
  EXPECT_TRUE(r.t.delays().empty());
  EXPECT_NE(r.t.row(16).find("No Roots"), std::string::npos);
}

TEST(PolynomialRootsScreen, ListsTheRootsAfterTheBlinkingNotice) {
  Roots r;
  ScreenTest& t = r.t;
  t.keys(kCubic + "-2<enter>2<enter>");
  // The notice is replaced by the result before keys() returns, so it has to be looked for among
  // the earlier screens. Two of its letters, its blinking light red on blue and the hidden cursor
  // identify it.
  bool noticeBlinked = false;
  for (const TextScreen& s : t.backend().history()) {
    const Cell& c = s.at(30, 16);
    if (c.ch == 'E' && c.attr == (Blue << 4 | LightRed | 0x80) && s.at(49, 16).ch == 'l' && !s.cursorVisible)
      noticeBlinked = true;
  }
  EXPECT_TRUE(noticeBlinked);
  // Row 1 is where the notice about a full table goes, so it must stay empty with three roots.
  EXPECT_EQ(t.row(1), Blanks(80));
  EXPECT_EQ(t.text(1, 2, 17), " 1. root: -1.0000");
  EXPECT_EQ(t.text(1, 3, 17), " 2. root:  0.0000");
  EXPECT_EQ(t.text(1, 4, 17), " 3. root:  1.0000");
  EXPECT_EQ(t.row(5), Blanks(80));
  EXPECT_EQ(t.fg(2, 2), LightGray);
  // Column 9 is the colon that ends the label and column 11 the minus sign of -1.0000, so the two
  // checks lie on either side of the colour change.
  EXPECT_EQ(t.fg(9, 2), LightGray);
  EXPECT_EQ(t.fg(11, 2), LightGreen);
  EXPECT_EQ(t.bg(11, 2), Blue);
  EXPECT_EQ(t.text(26, 22, 28), "Do you want to stay (H)ere  ");
  t.keys("h");
  EXPECT_EQ(t.text(30, 2, 21), "ROOTS IN A POLYNOMIAL");
  EXPECT_EQ(t.cursorRow(), 7);
  t.keys(kCubic + "-2<enter>2<enter>m");
  EXPECT_TRUE(t.finished());
}

TEST(PolynomialRootsScreen, NoRootsKeepsTheInputScreen) {
  Roots r;
  r.t.keys("3<enter>1<enter>0<enter>1<enter>1<enter>0<enter>3<enter>");
  // The 24 cells of the message fill columns 28 to 51, blanks included: 27 + 24 + 29 = 80. Its N
  // stands in column 36, where the colour is checked.
  EXPECT_EQ(r.t.row(16), Blanks(27) + "        No Roots        " + Blanks(29));
  EXPECT_EQ(r.t.fg(36, 16), LightGreen);
  EXPECT_FALSE(r.t.blink(36, 16));
  EXPECT_EQ(r.t.text(1, 12, 42), "State start of interval for root seeking: ");
  EXPECT_EQ(r.t.text(26, 23, 28), "or return to the (M)ain menu");
}

TEST(PolynomialRootsScreen, AFullTableSaysSoInBothLanguages) {
  struct Case {
    Language language;
    std::string notice, lastRow;
  };
  const Case cases[] = {
      {Language::English, "There are more roots: only the first 20 are listed.", "20. root:  1.9000"},
      {Language::Danish, "Der er flere rødder: kun de første 20 er vist.", "20. rod:  1.9000"},
  };
  for (const Case& c : cases) {
    Roots r(c.language);
    // The zero polynomial on [0, 5] is zero at every grid point, 0.1 apart, so there are more
    // zeros than places. The twentieth is 19 · 0.1 = 1.9, and with the first root on row 2 it
    // lands on row 21.
    r.t.keys("3<enter>0<enter>0<enter>0<enter>0<enter>0<enter>5<enter>");
    const int width = test::Cells(c.notice);
    EXPECT_EQ(r.t.text(40 - width / 2, 1, width), c.notice);
    EXPECT_EQ(r.t.fg(40 - width / 2, 1), LightRed);
    EXPECT_EQ(r.t.text(1, 21, test::Cells(c.lastRow)), c.lastRow);
    // No 21st root follows. The check stops at column 10 because the prompt after the result uses
    // this row further right.
    EXPECT_EQ(r.t.row(22).substr(0, 10), Blanks(10));
  }
}

}  // namespace
}  // namespace zyrak
