/*
 * Runs the quadratic-equation dialogue: each pass draws a new frame, reads the three coefficients,
 * hands them to SolveQuadratic and prints either two roots or one centred message. The wording is
 * picked once, before the loop, from a two-entry table, so both languages share the same rows and
 * the same flow.
 */
#include "calc/quadratic_screen.h"

#include <string_view>

#include "calc/calc_screen.h"
#include "calc/quadratic.h"
#include "input/help_topics.h"
#include "input/prompts.h"
#include "shell/extended.h"
#include "shell/heading.h"
#include "shell/screen_frame.h"

namespace zyrak {
namespace {

struct QuadraticTexts {
  std::string_view title, syntaxLabel, formula, aPrompt, bPrompt, cPrompt, firstLabel, secondLabel,
      noSolution, overflow;
};

// Within a language the two solution labels are padded to the same length, 17 characters in
// English and 16 in Danish; keep them equal when a text changes.
constexpr QuadraticTexts kQuadraticTexts[2] = {
    {.title = "QUADRATIC EQUATION",
     .syntaxLabel = "Syntax: ",
     .formula = "Ax² + Bx + C = 0",
     .aPrompt = "State A:         ",
     .bPrompt = "State B: ",
     .cPrompt = "State C: ",
     .firstLabel = "First solution:  ",
     .secondLabel = "Second solution: ",
     .noSolution = "There are no solution.",
     .overflow = "The numbers are too large to compute a solution."},
    {.title = "ANDENGRADSLIGNING",
     .syntaxLabel = "Format: ",
     .formula = "Ax² + Bx + C = 0",
     .aPrompt = "Angiv A:         ",
     .bPrompt = "Angiv B: ",
     .cPrompt = "Angiv C: ",
     .firstLabel = "Første løsning: ",
     .secondLabel = "Anden løsning:  ",
     .noSolution = "Der er ingen løsning.",
     .overflow = "Tallene er for store til at beregne en løsning."},
};

// A prompt in LightGray at the start of `row`, then a real read in LightGreen
// from column 10.
double AskCoefficient(Program& program, int row, std::string_view prompt) {
  return AskReal(program, {.row = row, .fieldColumn = 10}, prompt);
}

// A solution's label in LightBlue at the start of `row`, then the root.
void WriteSolution(Program& program, int row, std::string_view label, Extended value) {
  WriteResult(program, row, label, value, kResultNotation, LightBlue);
}

}  // namespace

void RunQuadraticEquation(Program& program) {
  const HelpTopicScope help(program, topic::kQuadratic);
  const QuadraticTexts& t = TextsFor(program, kQuadraticTexts);
  Console& console = program.console;
  do {
    CalculatorFrame(console, t.title);
    console.TextColor(Cyan);
    console.Write(t.syntaxLabel);
    console.TextColor(LightCyan);
    console.WriteLine(t.formula);

    double a = 0;
    // A is asked for again on the same row until it is above zero; the negated test also repeats
    // on a NaN. A positive A keeps 2A from being a zero divisor and makes the first root the
    // larger one: A = 1, B = -3, C = 2 gives D = 1 and the roots 2 and 1.
    do {
      a = AskCoefficient(program, 8, t.aPrompt);
    } while (!(a > 0));
    const double b = AskCoefficient(program, 10, t.bPrompt);
    const double c = AskCoefficient(program, 12, t.cPrompt);

    const QuadraticSolution solution = SolveQuadratic(a, b, c);
    // A zero discriminant still yields roots, so 1, 2, 1 prints -1 on both rows. Without roots,
    // the overflow flag decides which message is true.
    if (solution.roots) {
      WriteSolution(program, 15, t.firstLabel, solution.roots->first);
      WriteSolution(program, 16, t.secondLabel, solution.roots->second);
    } else {
      CentredLine(console, LightRed, 15, solution.overflow ? t.overflow : t.noSolution);
    }
  } while (AfterResultPrompt(program, PromptVariant::MainMenu));
}

}  // namespace zyrak
