/*
 * Describes the linear-algebra submenu as constant tables and leaves showing it to RunMenuScreen.
 * An entry either runs a screen, opens a further submenu or leaves the menu, and the entries that
 * work on stored matrices name a guard. The guard looks at the program's MatrixStore, which the
 * entry screens share, so a matrix typed in on one screen opens the others. The same table serves
 * the call that runs the menu and a parent menu that wants its entries.
 */
#include "linalg/linear_algebra_menu.h"

#include <string_view>

#include "input/help_topics.h"
#include "linalg/arithmetic_menu.h"
#include "linalg/determinant_screen.h"
#include "linalg/echelon_screen.h"
#include "linalg/gram_schmidt_screen.h"
#include "linalg/inverse_screen.h"
#include "linalg/matrix_browser_screen.h"
#include "linalg/matrix_entry_screen.h"
#include "linalg/matrix_store.h"
#include "linalg/null_space_screen.h"
#include "shell/heading.h"
#include "shell/menu_screen.h"

namespace zyrak {
namespace {

// English first, Danish second: the order of the text tables that the other screens hand to
// TextsFor.
constexpr std::string_view kEmptyStoreTexts[2] = {"Enter one or more matrixes first.",
                                                  "Indtast en eller flere matricer først."};

// Every entry but entering needs a stored matrix: with none, the message
// stands for two seconds and the menu comes back.
bool RequireStoredMatrix(Program& program) {
  // One matrix in any slot is enough for every guarded entry. Whether a matrix suits the operation
  // is checked later by the screen, as the inverse screen does for a matrix that is not square.
  if (program.State<MatrixStore>().AnyOccupied()) return true;
  const std::string_view message = TextsFor(program, kEmptyStoreTexts);
  Console& console = program.console;
  console.TextBackground(Blue);
  FlashMessage(console, 21, message);
  return false;
}

// Entering has no guard because it is the way out of an empty store.
constexpr MenuEntry kEntries[] = {
    {.english = "Enter matrixes",
     .danish = "Indtast matricer",
     .run = RunMatrixEntry,
     .help = topic::kMatrixEntry},
    {.english = "See matrixes",
     .danish = "Se matricer",
     .run = RunMatrixBrowser,
     .help = topic::kMatrixDisplay,
     .guard = RequireStoredMatrix},
    {.english = "Addition, subtraction and multiplication",
     .danish = "Addition, subtraktion og multiplikation",
     .submenu = ArithmeticMenu,
     .guard = RequireStoredMatrix},
    {.english = "Determinant",
     .danish = "Determinant",
     .run = RunDeterminantScreen,
     .help = topic::kDeterminant,
     .guard = RequireStoredMatrix},
    {.english = "Convert to echelon",
     .danish = "Omform til echelonform",
     .run = RunEchelonScreen,
     .help = topic::kEchelon,
     .guard = RequireStoredMatrix},
    {.english = "Find inverse matrix",
     .danish = "Find invers matrix",
     .run = RunInverseScreen,
     .help = topic::kInverse,
     .guard = RequireStoredMatrix},
    {.english = "Base for the matrix's core",
     .danish = "Basis for nulrum (kernen)",
     .run = RunNullSpaceBasis,
     .help = topic::kNullSpace,
     .guard = RequireStoredMatrix},
    {.english = "Ortonormalisation (Gram-Schmidt)",
     .danish = "Ortonomalisering (Gram-Schmidt)",
     .run = RunGramSchmidt,
     .help = topic::kGramSchmidt,
     .guard = RequireStoredMatrix},
    {.english = "Return to main menu", .danish = "Tilbage til hovedmenu", .leaves = true},
};

constexpr Menu kLinearAlgebraMenu{
    .texts = {{.title = "LINEAR ALGEBRA",
               .subtitle = "submenu",
               .helpLine = "Choose one of the functions above using cursor keys"},
              {.title = "LINEÆR ALGEBRA",
               .subtitle = "undermenu",
               .helpLine = "Vælg en af ovenstående funktioner med cursortasterne"}},
    .entries = kEntries,
};

}  // namespace

void RunLinearAlgebraMenu(Program& program) { RunMenuScreen(program, kLinearAlgebraMenu); }

// The table has static storage, so the reference stays valid for the whole run.
const Menu& LinearAlgebraMenu() { return kLinearAlgebraMenu; }

}  // namespace zyrak
