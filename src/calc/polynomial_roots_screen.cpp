/*
 * Leads the user from the degree through the coefficients, highest power first, and the constant
 * to the interval, then hands the filled Polynomial and the bounds to SearchRoots. ReadInterval
 * returns only when the width lies from 1 to 100000, so the search starts on bounds that have been
 * checked. ShowRoots either overwrites the waiting message or clears the screen for the list, and
 * the prompt that follows decides whether another pass begins.
 */
#include "calc/polynomial_roots_screen.h"

#include <string>
#include <string_view>

#include "calc/polynomial.h"
#include "calc/polynomial_screen_parts.h"
#include "input/help_topics.h"
#include "input/prompts.h"
#include "input/screen_lines.h"
#include "shell/heading.h"
#include "shell/number_format.h"
#include "shell/screen_frame.h"

namespace zyrak {
namespace {

constexpr FixedNotation kRootNotation{7, 4};
constexpr int kMessageRow = 16;
// The coarse scan steps through the interval by 0.1 and reads no key on the
// way: an interval longer than this (a million grid points and more) would
// leave the program deaf for minutes or, far out, for good.
const Extended kLongestInterval = 100000;
// The coefficients and the constant are all asked on this row, each prompt written over the one
// before.
constexpr int kPromptRow = 10;

// The wording in one language, with the columns where answer fields begin. A column depends on the
// length of its prompt, so the two must be changed together: for power 20 the English coefficient
// prompt has its colon in column 42 and the field at 44. Trailing blanks in a prompt wipe an
// earlier answer on the same row.
struct PolynomialRootsTexts {
  std::string_view title, note, degreePrompt;
  int degreeColumn;
  std::string_view zeroHint, coefficientPrompt, powerSuffix;
  int coefficientColumn;
  std::string_view constantPrompt;
  int constantColumn;
  std::string_view startPrompt, endPrompt;
  int endColumn;
  std::string_view orderMessage, tooCloseMessage, tooFarMessage, examining, noRoots, rootLabel, tableFull;
};

constexpr PolynomialRootsTexts kPolynomialRootsTexts[2] = {
    {
        .title = "ROOTS IN A POLYNOMIAL",
        .note = "Can only be used for polynomials with integer indexs.",
        .degreePrompt = "State the degree of the polynomial (3-20):                          ",
        .degreeColumn = 44,
        .zeroHint = "State 0 if the term does not exist.",
        .coefficientPrompt = "State coefficient to the term of ",
        .powerSuffix = ". grad:              ",
        .coefficientColumn = 44,
        .constantPrompt = "State constant:                                                ",
        .constantColumn = 17,
        .startPrompt = "State start of interval for root seeking: ",
        .endPrompt = "State end of interval for root seeking:                  ",
        .endColumn = 41,
        .orderMessage = "The start of the interval must be less than the end.",
        .tooCloseMessage = "The start and the end of the interval is too close.",
        .tooFarMessage = "The start and the end of the interval are too far apart.",
        .examining = "Examining polynomial",
        .noRoots = "        No Roots        ",
        .rootLabel = ". root: ",
        .tableFull = "There are more roots: only the first 20 are listed.",
    },
    {
        .title = "RØDDER I ET POLYNOMIUM",
        .note = "Kan kun benyttes til polynomier med hele eksponenter",
        .degreePrompt = "Angiv polynomiets grad (3-20):                          ",
        .degreeColumn = 32,
        .zeroHint = "Angiv 0 hvis leddet ikke findes.",
        .coefficientPrompt = "Angiv koefficient til led af ",
        .powerSuffix = ". grad:              ",
        .coefficientColumn = 40,
        .constantPrompt = "Angiv konstantled:                                                ",
        .constantColumn = 20,
        .startPrompt = "Angiv intervalstart for rod-søgning: ",
        .endPrompt = "Angiv intervalende for rod-søgning:                  ",
        .endColumn = 37,
        .orderMessage = "Intervalstart skal være mindre end intervalende ",
        .tooCloseMessage = "Intervalstart og intervalende ligger for tæt",
        .tooFarMessage = "Intervalstart og intervalende ligger for langt fra hinanden",
        .examining = "Undersøger polynomiet",
        .noRoots = "      Ingen rødder      ",
        .rootLabel = ". rod: ",
        .tableFull = "Der er flere rødder: kun de første 20 er vist.",
    },
};

void ShowRoots(Program& program, const PolynomialRootsTexts& t, const RootSearch& search) {
  Console& console = program.console;
  if (search.rootCount == 0) {
    // The examining message stands on this same row. The blanks around the text make it 24 columns
    // wide, enough to cover the 20 of the English message and the 21 of the Danish one.
    CentredLine(console, LightGreen, kMessageRow, t.noRoots);
    return;
  }
  // The background is set first because clearing fills the screen with the current one. Row 1
  // stays free for the table-full message; a full table of 20 roots takes rows 2 to 21.
  console.TextBackground(Blue);
  console.ClrScr();
  if (search.tableFull) CentredLine(console, LightRed, 1, t.tableFull);
  for (int i = 0; i < search.rootCount; ++i) {
    console.GotoXY(1, 2 + i);
    console.TextColor(LightGray);
    console.Write(FormatInteger(i + 1, 2));
    console.Write(t.rootLabel);
    WriteNumber(program, search.roots[i], kRootNotation);
  }
}

struct Interval {
  double start, end;
};

// The start, then the end until it fits: after the order or the too-close
// message only the end is asked again. An interval too wide to search cannot
// be mended by its end alone (a start of -1e308 has no end that fits), so
// then both are asked again.
Interval ReadInterval(Program& program, const PolynomialRootsTexts& t) {
  Console& console = program.console;
  for (;;) {
    const double start = AskReal(program, {.row = 12}, t.startPrompt);
    for (;;) {
      const double end = AskReal(program, {.row = 13, .fieldColumn = t.endColumn}, t.endPrompt);
      // With a start of 0, an end of 0 gets the order message, 0.5 the too-close one (0.5 - 1 lies
      // below 0), and 1 is accepted, so the narrowest interval is exactly 1 wide. The negated test
      // also turns away a bound that is not a number.
      if (!(start < end)) {
        FlashMessage(console, kMessageRow, t.orderMessage);
      } else if (static_cast<Extended>(end) - 1 < start) {
        FlashMessage(console, kMessageRow, t.tooCloseMessage);
      } else if (static_cast<Extended>(end) - start <= kLongestInterval) {
        return {start, end};
      } else {
        FlashMessage(console, kMessageRow, t.tooFarMessage);
        // The start prompt has no trailing blanks to cover an old answer, so both rows are wiped
        // before they are asked again.
        for (const int row : {12, 13}) {
          console.GotoXY(1, row);
          console.ClrEol();
        }
        // Leaves the inner loop only, so the outer one asks for a new start.
        break;
      }
    }
  }
}

}  // namespace

void RunPolynomialRoots(Program& program) {
  const HelpTopicScope help(program, topic::kPolynomialRoots);
  const PolynomialRootsTexts& t = TextsFor(program, kPolynomialRootsTexts);
  Console& console = program.console;
  do {
    CalculatorFrame(console, t.title, {t.note});

    // Made anew in each pass, so coefficients above the chosen degree are 0 and not left over from
    // an earlier polynomial.
    Polynomial polynomial;
    polynomial.degree = AskDegree(program, t.degreePrompt, t.degreeColumn, 3, kMaxPolynomialDegree);
    WriteZeroHint(console, t.zeroHint);

    // Degree 3 asks for the powers 3, 2 and 1; index 0 is filled separately below because the
    // constant has its own prompt and field column.
    for (int k = polynomial.degree; k >= 1; --k) {
      const std::string prompt =
          std::string(t.coefficientPrompt) + FormatInteger(k) + std::string(t.powerSuffix);
      polynomial.coefficients[k] =
          AskReal(program, {.row = kPromptRow, .fieldColumn = t.coefficientColumn}, prompt);
    }
    polynomial.coefficients[0] =
        AskReal(program, {.row = kPromptRow, .fieldColumn = t.constantColumn}, t.constantPrompt);

    const auto [start, end] = ReadInterval(program, t);

    console.HideCursor();
    CentredLine(console, LightRed + kBlink, kMessageRow, t.examining);
    console.Flush();  // on the screen while the search runs
    // The search is an argument, so it has finished before ShowRoots touches the screen; until
    // then the examining message remains in view.
    ShowRoots(program, t, SearchRoots(polynomial, start, end));
  } while (AfterResultPrompt(program, PromptVariant::MainMenu));
}

}  // namespace zyrak
