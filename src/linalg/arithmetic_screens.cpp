/*
 * Runs the matrix operations as repeated passes: draw the frame, ask for the operands, compute
 * into the store's result matrix, show it or a message, then ask whether to stay. Sum, difference
 * and product share one loop and differ only in texts, help topic, function and sign. Scaling has
 * its own loop because its second operand is a typed number instead of a stored matrix.
 */
#include "linalg/arithmetic_screens.h"

#include <string>
#include <string_view>

#include "input/help_topics.h"
#include "input/key_reading.h"
#include "input/prompts.h"
#include "linalg/matrix_arithmetic.h"
#include "linalg/matrix_store.h"
#include "linalg/one_matrix_screen.h"
#include "linalg/slot_dialogs.h"
#include "linalg/slot_list.h"
#include "shell/heading.h"
#include "shell/number_format.h"

namespace zyrak {
namespace {

// One operation's wording in one language; the tables below hold English first, then Danish, the
// order TextsFor selects by.
struct OperationTexts {
  std::string_view title;
  std::string_view intro[2];  // empty when the screen has fewer lines
  std::string_view firstPrompt, secondPrompt;
  std::string_view sizeMessage;  // operands that do not fit
  // Row 14 goes with the English product text, the only one with two intro lines; the other size
  // messages use row 12.
  int sizeMessageRow;
  std::string_view resultOf;
};

constexpr OperationTexts kAddTexts[2] = {
    {.title = "ADD TWO MATRIXES",
     .intro = {"The two matrixes must have the same size.", ""},
     .firstPrompt = "State memory field of matrix 1: ",
     .secondPrompt = "State memory field of matrix 2: ",
     .sizeMessage = "The matrixes do not have the same size",
     .sizeMessageRow = 12,
     .resultOf = "Result of "},
    {.title = "ADDER TO MATRICER",
     .intro = {"Matricerne der adderes skal have samme størrelse.", ""},
     .firstPrompt = "Angiv lagerfelt for 1. matrix: ",
     .secondPrompt = "Angiv lagerfelt for 2. matrix: ",
     .sizeMessage = "Matricerne har ikke samme størrrelse",
     .sizeMessageRow = 12,
     .resultOf = "Resultat af "},
};

constexpr OperationTexts kSubtractTexts[2] = {
    {.title = "SUBTRACT ONE MATRIX FROM ANOTHER",
     .intro = {"The two matrixes must have the same size.", ""},
     .firstPrompt = "State memory field of matrix 1: ",
     .secondPrompt = "State memory field of matrix to subtract: ",
     .sizeMessage = "The matrixes do not have the same size",
     .sizeMessageRow = 12,
     .resultOf = "Result of "},
    {.title = "TRÆK EN MATRIX FRA EN ANDEN",
     .intro = {"Matricerne der indgår i subtraktionen skal have samme størrelse.", ""},
     .firstPrompt = "Angiv lagerfelt for 1. matrix: ",
     .secondPrompt = "Angiv lagerfelt for matrix der skal trækkes fra: ",
     .sizeMessage = "Matricerne har ikke samme størrrelse",
     .sizeMessageRow = 12,
     .resultOf = "Resultat af "},
};

// The size message and its row stay empty because a single matrix has nothing to mismatch with,
// and RunScaleMatrix does not read them.
constexpr OperationTexts kScaleTexts[2] = {
    {.title = "MULTIPLY A MATRIX BY A NUMBER",
     .intro = {"", ""},
     .firstPrompt = "State memory field of matrix: ",
     .secondPrompt = "State the number to multiply the matrix by: ",
     .sizeMessage = "",
     .sizeMessageRow = 0,
     .resultOf = "Result of "},
    {.title = "MULTIPLICER EN MATRIX MED ET TAL",
     .intro = {"", ""},
     .firstPrompt = "Angiv lagerfelt for matrix: ",
     .secondPrompt = "Angiv tallet matricen skal ganges med: ",
     .sizeMessage = "",
     .sizeMessageRow = 0,
     .resultOf = "Resultat af "},
};

// The sizes fit when the first matrix has as many columns as the second has rows: 2 rows by 3
// columns times 3 rows by 4 columns gives 2 rows by 4 columns.
constexpr OperationTexts kMultiplyTexts[2] = {
    {.title = "MULTIPLY MATRIX BY MATRIX",
     .intro = {"The 1st matrixs' number of columns (n) must be the same as the 2nd matrixs'",
               "as the 2nd matrixs' number of rows (m)"},
     .firstPrompt = "State memory field of matrix 1: ",
     .secondPrompt = "State memory field of matrix 2: ",
     .sizeMessage = "n in matrix 1 is does not match m in matrix 2.",
     .sizeMessageRow = 14,
     .resultOf = "Result of "},
    {.title = "MULTIPLICER TO MATRICER",
     .intro = {"1. matrix skal have samme antal søjler (n) som 2. matrix har rækker (m).", ""},
     .firstPrompt = "Angiv lagerfelt for 1. matrix: ",
     .secondPrompt = "Angiv lagerfelt for 2. matrix: ",
     .sizeMessage = "Antal søjler i 1. matrix er ikke det samme som antal rækker i 2. matrix.",
     .sizeMessageRow = 12,
     .resultOf = "Resultat af "},
};

// Heading, intro lines and the stored letters; leaves the cursor at the
// start of the first prompt's row.
void DrawFrame(Program& program, const OperationTexts& t) {
  MatrixScreenFrame(program, t.title, {t.intro[0], t.intro[1]}, SlotListKind::Occupied);
}

// The number returned serves both as index for store.slot and as argument for SlotLetter. The
// cursor is not moved to a new row here; callers do that before the next prompt.
int AskSlot(Program& program, std::string_view prompt) {
  program.console.TextColor(LightGray);
  program.console.Write(prompt);
  return ReadStoredSlot(program, false);
}

// One pass of a screen that combines two stored matrices.
using Combine = ArithmeticOutcome (*)(const Matrix&, const Matrix&, Matrix&);

// Both operands are asked for before their sizes are compared, so a mismatch shows only after the
// second answer. Nothing here stops the same slot being given twice; the operands are passed as
// const and the outcome goes to a separate matrix.
void TwoMatrixPass(Program& program, const OperationTexts& t, Combine combine, std::string_view sign) {
  Console& console = program.console;
  MatrixStore& store = program.State<MatrixStore>();
  DrawFrame(program, t);
  const int a = AskSlot(program, t.firstPrompt);
  console.NewLine();
  const int b = AskSlot(program, t.secondPrompt);
  console.NewLine();
  // The function must fill store.result() before the result is shown, since ShowResultAndOfferSave
  // is handed only the program and a caption. With slots lettered A and C and the sign " + ", the
  // caption reads "Result of A + C".
  switch (combine(store.slot(a), store.slot(b), store.result())) {
    case ArithmeticOutcome::Done:
      ShowResultAndOfferSave(program,
                             std::string(t.resultOf) + SlotLetter(a) + std::string(sign) + SlotLetter(b));
      break;
    case ArithmeticOutcome::SizeMismatch:
      CentredLine(console, LightRed, t.sizeMessageRow, t.sizeMessage);
      break;
    case ArithmeticOutcome::OutOfRange:
      WriteResultRangeMessage(program);
      break;
  }
}

// The help topic is set outside the loop and so covers all passes, while AfterResultPrompt sets
// its own for the time of its question. The first pass runs unconditionally.
void RunTwoMatrixScreen(Program& program, const OperationTexts (&texts)[2], int topic, Combine combine,
                        std::string_view sign) {
  const HelpTopicScope help(program, topic);
  do {
    TwoMatrixPass(program, TextsFor(program, texts), combine, sign);
  } while (AfterResultPrompt(program, PromptVariant::Submenu));
}

}  // namespace

void RunAddMatrices(Program& program) {
  RunTwoMatrixScreen(program, kAddTexts, topic::kMatrixSum, MatrixSum, " + ");
}

// Order matters: the slot asked for first is the left operand and the second is subtracted from
// it, as the prompts say.
void RunSubtractMatrices(Program& program) {
  RunTwoMatrixScreen(program, kSubtractTexts, topic::kMatrixDifference, MatrixDifference, " - ");
}

void RunMultiplyMatrices(Program& program) {
  RunTwoMatrixScreen(program, kMultiplyTexts, topic::kMatrixProduct, MatrixProduct, " * ");
}

void RunScaleMatrix(Program& program) {
  const HelpTopicScope help(program, topic::kMatrixTimesNumber);
  const OperationTexts& t = TextsFor(program, kScaleTexts);
  Console& console = program.console;
  MatrixStore& store = program.State<MatrixStore>();
  do {
    DrawFrame(program, t);
    const int a = AskSlot(program, t.firstPrompt);
    console.NewLine();
    console.TextColor(LightGray);
    console.Write(t.secondPrompt);
    // ReadReal is called without WritePrompt, so the field colour has to be set by hand.
    console.TextColor(LightGreen);
    const double k = ReadReal(program);
    // With no sizes to compare, every outcome other than Done is reported as a range error.
    if (ScaledMatrix(store.slot(a), k, store.result()) == ArithmeticOutcome::Done) {
      // The caption rounds k to two decimals but the product uses it in full: 0.004 appears as
      // 0.00 and still scales by 0.004.
      ShowResultAndOfferSave(program, std::string(t.resultOf) + FormatFixed(k, 8, 2) + " * " + SlotLetter(a));
    } else {
      WriteResultRangeMessage(program);
    }
  } while (AfterResultPrompt(program, PromptVariant::Submenu));
}

}  // namespace zyrak
