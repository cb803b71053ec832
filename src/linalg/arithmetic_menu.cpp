/*
 * Describes the submenu of matrix arithmetic as constant tables and hands the same menu both to
 * the menu runner and to callers that ask for it, so the two cannot drift apart.
 */
#include "linalg/arithmetic_menu.h"

#include "input/help_topics.h"
#include "linalg/arithmetic_screens.h"
#include "shell/menu_screen.h"

namespace zyrak {
namespace {

// An entry that opens a screen pairs its function with that screen's help topic; the last has
// neither and sets only `leaves`. The topics are named constants, so renumbering a help source
// needs no edit here.
constexpr MenuEntry kEntries[] = {
    {.english = "Add two matrixes",
     .danish = "Adder to matricer",
     .run = RunAddMatrices,
     .help = topic::kMatrixSum},
    {.english = "Subtract one matrix from another",
     .danish = "Træk en matrix fra en anden",
     .run = RunSubtractMatrices,
     .help = topic::kMatrixDifference},
    {.english = "Multiply a matrix by a number",
     .danish = "Multiplicer en matrix med et tal",
     .run = RunScaleMatrix,
     .help = topic::kMatrixTimesNumber},
    {.english = "Multiply a matrix by a matrix",
     .danish = "Multiplicer to matricer",
     .run = RunMultiplyMatrices,
     .help = topic::kMatrixProduct},
    {.english = "Return to submenu", .danish = "Tilbage til undermenu", .leaves = true},
};

// The two text blocks are told apart by position alone, English first and Danish second, so
// swapping them would still compile.
constexpr Menu kArithmeticMenu{
    .texts = {{.title = "ADDITION, SUBTRACTION OG MULTIPLICATION",
               .subtitle = "submenu",
               .helpLine = "Choose one of the functions above using cursor keys"},
              {.title = "ADDITION, SUBTRAKTION OG MULTIPLIKATION",
               .subtitle = "undermenu",
               .helpLine = "Vælg en af ovenstående funktioner med cursortasterne"}},
    .entries = kEntries,
};

}  // namespace

void RunArithmeticMenu(Program& program) { RunMenuScreen(program, kArithmeticMenu); }

// The table has static storage, so the reference stays valid for the whole run.
const Menu& ArithmeticMenu() { return kArithmeticMenu; }

}  // namespace zyrak
