/*
 * Runs the three interest screens, capital extrapolation, annuity savings and annuity loan, with
 * typed input and checks what appears where. They share one layout: three prompts on rows 5, 7 and
 * 9, the result or a message on row 11, and the after-result prompt on rows 22 and 23. One table
 * drives the layout test in both languages; the other tests cover staying or leaving and the
 * inputs that give no number.
 */
#include "calc/interest_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "screen_test.h"

namespace zyrak {
namespace {

using test::Cells;
using test::ScreenTest;

// One pass through one screen; prompts[k] and inputs[k] belong together and are used in the order
// in which the fields open.
struct Computation {
  void (*run)(Program&);
  Language language;
  std::string title, prompts[3];
  std::string inputs[3];
  std::string result;  // row 11 from column 1
};

// Worked values: 1000 · 1.05^10 = 1628.89 and, for a negative rate, 1000 · 0.9^10 = 348.68. At a
// rate of 0 the annuities become plain products and quotients: 100 · 10 and 10000 / 10, both 1000.
const Computation kComputations[] = {
    {RunCapitalExtrapolation,
     Language::English,
     "EXTRAPOLATION OF CAPITAL",
     {"State starting capital: ", "State rate of interest in %: ", "State the number of periods: "},
     {"1000", "5", "10"},
     "Final capital: 1628.8946268"},
    {RunAnnuitySavings,
     Language::English,
     "ANNUITY SAVINGS",
     {"Payment per period: ", "Interest in %: ", "Number of periods: "},
     {"100", "5", "10"},
     "Final capital: : 1257.7892536"},
    {RunAnnuityLoan,
     Language::English,
     "ANNUITY LOAN",
     {"Principal: ", "Interest in %: ", "Number of periods: "},
     {"10000", "5", "10"},
     "Repayment and interest per. period: 1295.0457497"},
    {RunCapitalExtrapolation,
     Language::Danish,
     "KAPITALFREMSKRIVNING",
     {"Angiv startkapital: ", "Angiv rentesats i %: ", "Angiv antal terminer: "},
     {"1000", "-10", "10"},
     "Slutkapital: 348.6784401"},
    {RunAnnuitySavings,
     Language::Danish,
     "ANNUITETSOPSPARING",
     {"Indbetaling pr. termin: ", "Rente i %: ", "Antal terminer: "},
     {"100", "0", "10"},
     "Slutkapital: 1000.0000000"},
    {RunAnnuityLoan,
     Language::Danish,
     "ANNUITETSLÅN",
     {"Hovedstol: ", "Rente i %: ", "Antal terminer: "},
     {"10000", "0", "10"},
     "Ydelse pr. termin: 1000.0000000"},
};

TEST(InterestScreen, RowsColumnsAndColours) {
  for (const Computation& c : kComputations) {
    SCOPED_TRACE(c.title);
    ScreenTest t(c.run, c.language);
    // Centring counts cells, not bytes, so the Å in the Danish loan title counts once: 12 cells
    // start at column 34.
    EXPECT_EQ(t.text(40 - Cells(c.title) / 2, 2, Cells(c.title)), c.title);
    for (int k = 0; k < 3; ++k) {
      const int row = 5 + 2 * k, width = Cells(c.prompts[k]);
      EXPECT_EQ(t.text(1, row, width), c.prompts[k]);
      EXPECT_EQ(t.fg(1, row), LightGray);
      // The prompt text ends in a blank, so the field starts directly behind it. These checks come
      // before the typing, because enter moves the cursor on to the next field.
      EXPECT_EQ(t.cursorColumn(), width + 1);
      EXPECT_EQ(t.cursorRow(), row);
      EXPECT_TRUE(t.cursorVisible());
      t.keys(c.inputs[k] + "<enter>");
      EXPECT_EQ(t.fg(width + 1, row), LightGreen);
      EXPECT_EQ(t.row(row + 1), std::string(80, ' '));
    }
    EXPECT_EQ(t.row(11).substr(0, c.result.size()), c.result);
    // The last blank in the text ends the label. In "Final capital: 1628.8946268" it has offset
    // 14, so labelEnd is column 15 and the number starts at column 16.
    const int labelEnd = static_cast<int>(c.result.rfind(' ')) + 1;
    EXPECT_EQ(t.fg(1, 11), LightGray);
    EXPECT_EQ(t.fg(labelEnd + 1, 11), LightGreen);
    EXPECT_EQ(t.bg(labelEnd + 1, 11), Blue);
    EXPECT_EQ(t.text(27, 23, 12), c.language == Language::English ? "or return to" : "gå til (U)nd");
  }
}

// Staying must clear the old result and the old answers and put the cursor back into the first
// field; leaving must end the run. Stay is typed as a capital letter and leave as a small one.
TEST(InterestScreen, StayRepeatsWithFreshInputsAndLeaveGoesBack) {
  for (Language language : {Language::English, Language::Danish}) {
    const bool english = language == Language::English;
    ScreenTest t(RunAnnuityLoan, language);
    t.keys("10000<enter>5<enter>10<enter>");
    t.keys(english ? "m" : "h");  // the main-menu letters do nothing here
    EXPECT_FALSE(t.finished());
    t.keys(english ? "H" : "B");
    EXPECT_EQ(t.row(11), std::string(80, ' '));
    EXPECT_EQ(t.text(1, 5, 11), english ? "Principal: " : "Hovedstol: ");
    // These five cells held the 10000 of the first pass.
    EXPECT_EQ(t.text(12, 5, 5), "     ");
    EXPECT_EQ(t.cursorRow(), 5);
    t.keys("1<enter>1<enter>1<enter>");
    t.keys(english ? "s" : "u");
    EXPECT_TRUE(t.finished());
  }
}

TEST(InterestScreen, NoResultMessagesInLightRedOnTheResultRow) {
  struct Case {
    void (*run)(Program&);
    Language language;
    std::string inputs, row11;
    // The label's length plus 1: "Slutkapital: " has 13 cells, so the message starts at column 14.
    int messageColumn;
  };
  // The rate is refused at exactly -100 as well as below it, and a loan needs more than 0 periods.
  // The overflow for capital comes from 1e300 · 2^100, about 1.3e330.
  const Case cases[] = {
      {RunCapitalExtrapolation, Language::English, "1000<enter>-100<enter>10<enter>",
       "Final capital: no result for a rate of -100 % or less", 16},
      {RunAnnuitySavings, Language::Danish, "100<enter>-250<enter>10<enter>",
       "Slutkapital: intet resultat for en rente på -100 % eller derunder", 14},
      {RunAnnuityLoan, Language::English, "10000<enter>5<enter>0<enter>",
       "Repayment and interest per. period: no result for 0 periods", 37},
      {RunAnnuityLoan, Language::Danish, "10000<enter>5<enter>0<enter>",
       "Ydelse pr. termin: intet resultat for 0 terminer", 20},
      {RunCapitalExtrapolation, Language::English, "1e300<enter>100<enter>100<enter>",
       "Final capital: number too large", 16},
      {RunAnnuitySavings, Language::Danish, "1e308<enter>5<enter>1000<enter>",
       "Slutkapital: tallet er for stort", 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row11);
    ScreenTest t(c.run, c.language);
    t.keys(c.inputs);
    EXPECT_EQ(t.row(11).substr(0, c.row11.size()), c.row11);
    EXPECT_EQ(t.fg(1, 11), LightGray);
    EXPECT_EQ(t.fg(c.messageColumn, 11), LightRed);
    // The after-result prompt also follows a message, so the user can try again without leaving.
    EXPECT_EQ(t.text(27, 22, 6), c.language == Language::English ? "Do you" : "Vil du");
  }
}

}  // namespace
}  // namespace zyrak
