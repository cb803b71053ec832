/*
 * Runs the screen that differentiates and integrates a polynomial. Each pass reads the degree and
 * the coefficients, clears that part of the screen, reads the interval, and prints the derivative,
 * the indefinite integral and the definite integral below it. The maths comes from
 * calc/integral.h; the code here handles prompts, layout and numbers that are not finite. A graph
 * is offered only when every printed result is finite.
 */
#include "calc/integral_screen.h"

#include <cmath>
#include <string>
#include <string_view>

#include "calc/integral.h"
#include "calc/polynomial_graph.h"
#include "calc/polynomial_screen_parts.h"
#include "input/help_topics.h"
#include "input/prompts.h"
#include "input/screen_lines.h"
#include "shell/heading.h"
#include "shell/number_format.h"
#include "shell/screen_frame.h"

namespace zyrak {
namespace {

// Used only for a coefficient that is not finite; the ordinary terms are formatted by TermList.
constexpr FixedNotation kTermNotation{1, 3};

struct IntegralTexts {
  std::string_view title, note, degreePrompt;
  int degreeColumn;
  std::string_view zeroHint, coefficientPrompt, powerSuffix, constantPrompt, startPrompt, endPrompt;
  int endColumn;
  std::string_view intervalError, derivativeLabel, integralLabel, definiteLabel;
};

// The columns belong to the prompt texts: each is the label's length without its trailing blanks,
// plus 2. "Polynomial degree (2-10):" has 25 characters, so its field starts in column 27. Count
// characters, not bytes: the Danish end prompt has 47, with "æ" as one, which gives 49. The blanks
// behind the end prompt overwrite what the start prompt left on the same row.
constexpr IntegralTexts kIntegralTexts[2] = {
    {
        .title = "INTEGRAL OG DIFFERENTIAL QUOTIENT TO A POLYNOMIAL",
        .note = "Calculates indeterminate og determinate integral + differential quotient.",
        .degreePrompt = "Polynomial degree (2-10):                  ",
        .degreeColumn = 27,
        .zeroHint = "State 0 if the term does not exist.",
        .coefficientPrompt = "Coefficient to term of ",
        .powerSuffix = ". degree: ",
        .constantPrompt = "State constant: ",
        .startPrompt = "Start x-value when calculating determinate integral: ",
        .endPrompt = "End x-value when calculating determinate integral:              ",
        .endColumn = 52,
        .intervalError = "Error: Start x-value must be smaller than end x-value...",
        .derivativeLabel = "Differential quotient: ",
        .integralLabel = "Indeterminate integral: ",
        .definiteLabel = "Determinate integral: ",
    },
    {
        .title = "INTEGRAL OG DIFFERENTIALKVOTIENT TIL POLYNOMIUM",
        .note = "Udregner ubestemt og bestemt integral + differentialkvotient til polynomiet.",
        .degreePrompt = "Polynomiets grad (2-10):                  ",
        .degreeColumn = 26,
        .zeroHint = "Angiv 0 hvis leddet ikke findes.",
        .coefficientPrompt = "Koefficient til led af ",
        .powerSuffix = ". grad: ",
        .constantPrompt = "Angiv konstant: ",
        .startPrompt = "Start x-værdi ved beregning af bestemt integral: ",
        .endPrompt = "Slut x-værdi ved beregning af bestemt integral:              ",
        .endColumn = 49,
        .intervalError = "Fejl: Start x-værdi skal være mindre end slut x-værdi...",
        .derivativeLabel = "Differentialkvotient: ",
        .integralLabel = "Ubestemt integral: ",
        .definiteLabel = "Bestemt integral: ",
    },
};

Polynomial ReadPolynomial(Program& program, const IntegralTexts& t) {
  Polynomial polynomial;
  polynomial.degree = AskDegree(program, t.degreePrompt, t.degreeColumn, 2, kMaxCalculusDegree);
  WriteZeroHint(program.console, t.zeroHint);

  // One row per power, the highest first and the constant last. Degree 10 takes rows 10 to 20,
  // which lie within the rows that RunIntegralDerivative clears afterwards.
  int row = 10;
  for (int k = polynomial.degree; k >= 0; --k, ++row) {
    const std::string prompt =
        k > 0 ? std::string(t.coefficientPrompt) + FormatInteger(k) + std::string(t.powerSuffix)
              : std::string(t.constantPrompt);
    polynomial.coefficients[k] = AskReal(program, {.row = row}, prompt);
  }
  return polynomial;
}

// At the cursor: the label in LightGray, then the terms from `highest` down to
// `lowest` in LightGreen, or the message for a number too large when one of
// the coefficients is not finite; then the line ends.
bool WriteTermLine(Program& program, std::string_view label, const double* coefficients, int highest,
                   int lowest) {
  Console& console = program.console;
  console.TextColor(LightGray);
  console.Write(label);
  // All the coefficients are checked before any term is printed, so a line holds either the full
  // list or the message. A finite input can still fail here: 1e308 at power 2 becomes 2e308 in the
  // derivative, beyond the double range.
  for (int p = highest; p >= lowest; --p) {
    if (!std::isfinite(coefficients[p])) {
      WriteNumber(program, coefficients[p], kTermNotation);
      console.WriteLine("");
      return false;
    }
  }
  console.TextColor(LightGreen);
  console.WriteLine(TermList(coefficients, highest, lowest));
  return true;
}

}  // namespace

void RunIntegralDerivative(Program& program) {
  const HelpTopicScope help(program, topic::kPolynomialCalculus);
  const IntegralTexts& t = TextsFor(program, kIntegralTexts);
  Console& console = program.console;
  do {
    CalculatorFrame(console, t.title, {t.note});

    const Polynomial polynomial = ReadPolynomial(program, t);
    // Overwrites the coefficient prompts with blanks and leaves the rows above 6 standing, so the
    // title need not be drawn again.
    for (int row = 6; row <= 23; ++row) {
      console.GotoXY(1, row);
      console.Write(std::string(kScreenColumns, ' '));
    }

    const double start = AskReal(program, {.row = 7}, t.startPrompt);
    double end = 0;
    // Only the end value is asked for again; the start stays as typed. The comparison is strict,
    // so with a start of 5 an end of 5 is refused as well.
    for (;;) {
      end = AskReal(program, {.row = 7, .fieldColumn = t.endColumn}, t.endPrompt);
      if (start < end) break;
      FlashMessage(console, 9, t.intervalError);
    }

    const auto derivative = DerivativeCoefficients(polynomial);
    const auto integral = IntegralCoefficients(polynomial);
    const double definite = DefiniteIntegral(polynomial, start, end);
    console.GotoXY(1, 9);
    bool finite = WriteTermLine(program, t.derivativeLabel, derivative.data(), polynomial.degree - 1, 0);
    // The call stands before `&& finite` on purpose: the other way round, a derivative that is not
    // finite would short-circuit it and the integral's line would not be printed.
    finite = WriteTermLine(program, t.integralLabel, integral.data(), polynomial.degree + 1, 1) && finite;
    console.TextColor(LightGray);
    console.Write(t.definiteLabel);
    WriteNumber(program, definite, kDefiniteNotation);
    console.WriteLine("");

    // Numbers beyond the double range leave nothing to draw.
    if (finite && std::isfinite(definite) && GraphicPrompt(program))
      ShowPolynomialGraph(program, GraphSamples(polynomial, start, end));
  } while (AfterResultPrompt(program, PromptVariant::MainMenu));
}

}  // namespace zyrak
