/*
 * Reads a number of outcomes, folds each value and percentage into a ProbabilitySums as soon as it
 * is typed, and prints the moments derived from those sums. The outcomes themselves are not kept,
 * so an entry cannot be taken back. ReadOutcomes gives up on a total that does not fit, and the
 * pass then skips the results but still ends at the prompt for another one.
 */
#include "calc/probability_screen.h"

#include <string>
#include <string_view>

#include "calc/calc_screen.h"
#include "calc/probability.h"
#include "input/help_topics.h"
#include "input/prompts.h"
#include "shell/heading.h"
#include "shell/number_format.h"
#include "shell/screen_frame.h"

namespace zyrak {
namespace {

constexpr int kMessageMilliseconds = 2000;

// The wording in one language. The outcomes column belongs to the length of its prompt: the
// English colon stands in column 19 and the field at 21.
struct ProbabilityTexts {
  std::string_view title, description;
  std::string_view outcomesPrompt;  // blank-padded so that it wipes an earlier answer
  int outcomesColumn;
  std::string_view valuePrompt, afterNumber, probabilityPrompt;
  std::string_view overHundred, underHundred;
  std::string_view meanLabel, varianceLabel, dispersionLabel;
  std::string_view negativeVariance;
};

constexpr ProbabilityTexts kProbabilityTexts[2] = {
    {.title = "COMPUTATION OF PROBABILITY",
     .description = "Calculates average, variation and dispersion.",
     .outcomesPrompt = "Number of outcomes:              ",
     .outcomesColumn = 21,
     .valuePrompt = "Value ",
     .afterNumber = ": ",
     .probabilityPrompt = "Probability in %: ",
     .overHundred = "Total probabilitys exeeds 100%... Error.",
     .underHundred = "Total probabilitys below 100%... Error.",
     .meanLabel = "Average: ",
     .varianceLabel = "Variation:   ",
     .dispersionLabel = "Dispersion:  ",
     .negativeVariance = "none, the variation is negative"},
    {.title = "SANDSYNLIGHEDSREGNING",
     .description = "Udregner middelværdi, varians og spredning for en stokastisk variabel.",
     .outcomesPrompt = "Antal udfald:              ",
     .outcomesColumn = 15,
     .valuePrompt = "Værdi ",
     .afterNumber = ": ",
     .probabilityPrompt = "Sandsynlighed i %: ",
     .overHundred = "Samlede sandsynligheder over 100%... Fejlindtastning.",
     .underHundred = "Samlede sandsynligheder under 100%... Fejlindtastning.",
     .meanLabel = "Middelværdi: ",
     .varianceLabel = "Variation:   ",
     .dispersionLabel = "Spredning:   ",
     .negativeVariance = "ingen, variansen er negativ"},
};

// Asks until the count is at least 2; a single outcome, 0 and negative numbers are refused.
int32_t AskOutcomeCount(Program& program, const ProbabilityTexts& t) {
  int32_t n = 0;
  do {
    n = AskInteger(program, {.row = 7, .fieldColumn = t.outcomesColumn}, t.outcomesPrompt);
  } while (n < 2);
  return n;
}

// Blanks `width` columns of `row` from column 1.
void BlankRow(Console& console, int row, int width) {
  console.GotoXY(1, row);
  console.Write(std::string(width, ' '));
}

// The error message on row 13, standing for two seconds with the cursor hidden.
void ShowTotalError(Console& console, std::string_view message) {
  console.HideCursor();
  CentredLine(console, LightRed, 13, message);
  console.Delay(kMessageMilliseconds);
  console.ShowCursor();
}

// Reads the outcomes into the sums; false after an error message.
bool ReadOutcomes(Program& program, const ProbabilityTexts& t, ProbabilitySums& sums) {
  Console& console = program.console;
  const int32_t n = AskOutcomeCount(program, t);
  for (int32_t i = 1; i <= n; ++i) {
    console.TextColor(LightGray);
    // The value prompt carries no padding, so the text of the previous outcome has to be blanked
    // before the next one is asked on the same row.
    BlankRow(console, 9, 38);
    const std::string valuePrompt =
        std::string(t.valuePrompt) + FormatInteger(i) + std::string(t.afterNumber);
    const double value = AskReal(program, {.row = 9}, valuePrompt);
    console.TextColor(LightGray);
    BlankRow(console, 10, 48);
    const double percent = AskReal(program, {.row = 10}, t.probabilityPrompt);
    sums.Add(value, percent);
    // Tested after every outcome, so 60 followed by 50 ends the reading at 110 however many were
    // announced. The running total must stay within 100, not just the final one: a later negative
    // percentage comes too late to bring it down.
    if (sums.OverHundred()) {
      ShowTotalError(console, t.overHundred);
      return false;
    }
  }
  // A low total can only be judged once the last outcome is in: 50 and 30 stop here at 80.
  if (sums.UnderHundred()) {
    ShowTotalError(console, t.underHundred);
    return false;
  }
  return true;
}

}  // namespace

void RunProbability(Program& program) {
  const HelpTopicScope help(program, topic::kProbability);
  const ProbabilityTexts& t = TextsFor(program, kProbabilityTexts);
  Console& console = program.console;
  do {
    CalculatorFrame(console, t.title, {t.description});
    // Fresh sums for each pass; anything carried over would count towards the next total.
    ProbabilitySums sums;
    if (!ReadOutcomes(program, t, sums)) continue;  // the message stands; on to the prompt

    const Moments moments = MomentsOf(sums);
    WriteResult(program, 13, t.meanLabel, moments.mean, kResultNotation);
    WriteResult(program, 14, t.varianceLabel, moments.variance, kResultNotation);
    // Values 1 and 3 at 50 % each give mean 2, mean of squares 5, and so variance 1 and dispersion
    // 1. With -10 % for value 2 and then 110 % for value 0 the total is 100 but the variance is
    // -0.44, and the dispersion is empty. A sum that overflowed yields an infinite dispersion,
    // which counts as present and is written as a number.
    if (moments.dispersion) {
      WriteResult(program, 15, t.dispersionLabel, *moments.dispersion, kResultNotation);
    } else {
      WriteResultMessage(program, 15, t.dispersionLabel, t.negativeVariance);
    }
  } while (AfterResultPrompt(program, PromptVariant::MainMenu));
}

}  // namespace zyrak
