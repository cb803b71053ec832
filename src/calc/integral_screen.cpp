#include "calc/integral_screen.h"

#include <string>
#include <string_view>

#include "calc/integral.h"
#include "calc/polynomial_graph.h"
#include "input/key_reading.h"
#include "input/prompts.h"
#include "platform/cp865.h"
#include "shell/heading.h"
#include "shell/number_format.h"

namespace zyrak {
namespace {

constexpr int kIntegralDerivativeTopic = 30;
constexpr int kMessageMilliseconds = 2000;

struct IntegralTexts {
  std::string_view title, note, degreePrompt;
  int degreeColumn;
  std::string_view zeroHint, coefficientPrompt, powerSuffix, constantPrompt, startPrompt, endPrompt;
  int endColumn;
  std::string_view intervalError, derivativeLabel, integralLabel, definiteLabel;
};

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
  Console& console = program.console;
  Polynomial polynomial;
  do {
    console.GotoXY(1, 7);
    console.TextColor(LightGray);
    console.Write(t.degreePrompt);
    console.GotoXY(t.degreeColumn, 7);
    console.TextColor(LightGreen);
    polynomial.degree = ReadByte(program, kIntegralDerivativeTopic);
  } while (polynomial.degree < 2 || polynomial.degree > kMaxCalculusDegree);
  console.GotoXY(1, 9);
  console.TextColor(White);
  console.Write(t.zeroHint);

  int row = 10;
  for (int k = polynomial.degree; k >= 0; --k, ++row) {
    console.GotoXY(1, row);
    console.TextColor(LightGray);
    if (k > 0) {
      console.Write(t.coefficientPrompt);
      console.Write(FormatInteger(k));
      console.Write(t.powerSuffix);
    } else {
      console.Write(t.constantPrompt);
    }
    console.TextColor(LightGreen);
    polynomial.coefficients[k] = ReadReal(program, kIntegralDerivativeTopic);
  }
  return polynomial;
}

}  // namespace

void RunIntegralDerivative(Program& program) {
  const IntegralTexts& t = TextsFor(program, kIntegralTexts);
  Console& console = program.console;
  do {
    console.ShowCursor();
    console.TextBackground(Blue);
    console.ClrScr();
    TitleBox(console, t.title);
    CentredLine(console, Yellow, 4, t.note);

    const Polynomial polynomial = ReadPolynomial(program, t);
    for (int row = 6; row <= 23; ++row) {
      console.GotoXY(1, row);
      console.Write(std::string(kScreenColumns, ' '));
    }

    console.GotoXY(1, 7);
    console.TextColor(LightGray);
    console.Write(t.startPrompt);
    console.TextColor(LightGreen);
    const double start = ReadReal(program, kIntegralDerivativeTopic);
    double end = 0;
    for (;;) {
      console.GotoXY(1, 7);
      console.TextColor(LightGray);
      console.Write(t.endPrompt);
      console.GotoXY(t.endColumn, 7);
      console.TextColor(LightGreen);
      end = ReadReal(program, kIntegralDerivativeTopic);
      if (start < end) break;
      console.HideCursor();
      CentredLine(console, LightRed, 9, t.intervalError);
      console.Delay(kMessageMilliseconds);
      CentredLine(console, LightRed, 9, std::string(Utf8ToCp865(t.intervalError).size(), ' '));
      console.ShowCursor();
    }

    const auto derivative = DerivativeCoefficients(polynomial);
    const auto integral = IntegralCoefficients(polynomial);
    console.GotoXY(1, 9);
    console.TextColor(LightGray);
    console.Write(t.derivativeLabel);
    console.TextColor(LightGreen);
    console.WriteLine(TermList(derivative.data(), polynomial.degree - 1, 0));
    console.TextColor(LightGray);
    console.Write(t.integralLabel);
    console.TextColor(LightGreen);
    console.WriteLine(TermList(integral.data(), polynomial.degree + 1, 1));
    console.TextColor(LightGray);
    console.Write(t.definiteLabel);
    console.TextColor(LightGreen);
    console.WriteLine(FormatFixed(DefiniteIntegral(polynomial, start, end), 1, 4));

    if (GraphicPrompt(program)) ShowPolynomialGraph(program, GraphSamples(polynomial, start, end));
  } while (AfterResultPrompt(program, PromptVariant::MainMenu));
}

}  // namespace zyrak
