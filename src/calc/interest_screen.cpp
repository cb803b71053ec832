/*
 * Puts three interest computations on screen through one shared routine, RunComputation. Each
 * public function passes it a pointer to the member holding its texts, its help topic and its
 * formula from interest.h, so the passes differ only in those three arguments. A pass asks for
 * three numbers, calls the formula once and turns the outcome into a result or a message on row
 * 11.
 */
#include "calc/interest_screen.h"

#include <cmath>
#include <string_view>

#include "calc/calc_screen.h"
#include "calc/interest.h"
#include "input/help_topics.h"
#include "input/prompts.h"
#include "shell/screen_frame.h"

namespace zyrak {
namespace {

struct ComputationTexts {
  std::string_view title;
  std::string_view prompts[3];
  std::string_view result;
};

// The two messages are shared by the three computations, though only the loan formula returns
// kNoPeriods.
struct InterestTexts {
  ComputationTexts capital, savings, loan;
  std::string_view rateTooLow, noPeriods;
};

constexpr InterestTexts kInterestTexts[2] = {
    {.capital = {.title = "EXTRAPOLATION OF CAPITAL",
                 .prompts = {"State starting capital: ", "State rate of interest in %: ",
                             "State the number of periods: "},
                 .result = "Final capital: "},
     .savings = {.title = "ANNUITY SAVINGS",
                 .prompts = {"Payment per period: ", "Interest in %: ", "Number of periods: "},
                 .result = "Final capital: : "},
     .loan = {.title = "ANNUITY LOAN",
              .prompts = {"Principal: ", "Interest in %: ", "Number of periods: "},
              .result = "Repayment and interest per. period: "},
     .rateTooLow = "no result for a rate of -100 % or less",
     .noPeriods = "no result for 0 periods"},
    {.capital = {.title = "KAPITALFREMSKRIVNING",
                 .prompts = {"Angiv startkapital: ", "Angiv rentesats i %: ", "Angiv antal terminer: "},
                 .result = "Slutkapital: "},
     .savings = {.title = "ANNUITETSOPSPARING",
                 .prompts = {"Indbetaling pr. termin: ", "Rente i %: ", "Antal terminer: "},
                 .result = "Slutkapital: "},
     .loan = {.title = "ANNUITETSLÅN",
              .prompts = {"Hovedstol: ", "Rente i %: ", "Antal terminer: "},
              .result = "Ydelse pr. termin: "},
     .rateTooLow = "intet resultat for en rente på -100 % eller derunder",
     .noPeriods = "intet resultat for 0 terminer"},
};

using Formula = InterestResult (*)(double amount, double percent, double periods);

// One computation, pass after pass: inputs on rows 5, 7 and 9, the result on row 11.
void RunComputation(Program& program, ComputationTexts InterestTexts::*which, int topic, Formula formula) {
  const HelpTopicScope help(program, topic);
  const InterestTexts& texts = TextsFor(program, kInterestTexts);
  // Applying the member pointer after the language is chosen lets a caller name a computation
  // without knowing the language.
  const ComputationTexts& t = texts.*which;
  Console& console = program.console;
  do {
    CalculatorFrame(console, t.title);
    double inputs[3];
    for (int k = 0; k < 3; ++k) inputs[k] = AskReal(program, {.row = 5 + 2 * k}, t.prompts[k]);

    // The three formulas share one order of parameters, so the prompts must keep it too: amount,
    // percent, periods.
    const InterestResult result = formula(inputs[0], inputs[1], inputs[2]);
    // Each outcome has its own case and there is no default, so a new outcome would print nothing
    // until a case is added.
    switch (result.outcome) {
      case InterestResult::Outcome::kValue:
        WriteResult(program, 11, t.result, result.value, kResultNotation);
        break;
      case InterestResult::Outcome::kRateTooLow:
        WriteResultMessage(program, 11, t.result, texts.rateTooLow);
        break;
      case InterestResult::Outcome::kNoPeriods:
        WriteResultMessage(program, 11, t.result, texts.noPeriods);
        break;
      case InterestResult::Outcome::kTooLarge:
        // The stored value is 0 for this outcome, so an infinite one is passed in its place;
        // printing result.value would show a plausible but false 0.
        WriteResult(program, 11, t.result, HUGE_VAL, kResultNotation);
        break;
    }
  } while (AfterResultPrompt(program, PromptVariant::Submenu));
}

}  // namespace

void RunCapitalExtrapolation(Program& program) {
  RunComputation(program, &InterestTexts::capital, topic::kCapitalGrowth, ExtrapolateCapital);
}

void RunAnnuitySavings(Program& program) {
  RunComputation(program, &InterestTexts::savings, topic::kAnnuitySavings, AnnuitySavings);
}

// A principal of 1000 at 10 % over 2 periods gives a payment near 576.19.
void RunAnnuityLoan(Program& program) {
  RunComputation(program, &InterestTexts::loan, topic::kAnnuityLoan, AnnuityLoan);
}

}  // namespace zyrak
