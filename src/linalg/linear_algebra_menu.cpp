#include "linalg/linear_algebra_menu.h"

#include <string>
#include <string_view>

#include "linalg/arithmetic_menu.h"
#include "linalg/determinant_screen.h"
#include "linalg/echelon_screen.h"
#include "linalg/gram_schmidt_screen.h"
#include "linalg/inverse_screen.h"
#include "linalg/matrix_browser_screen.h"
#include "linalg/matrix_entry_screen.h"
#include "linalg/matrix_store.h"
#include "linalg/null_space_screen.h"
#include "platform/cp865.h"
#include "shell/heading.h"
#include "shell/menu.h"

namespace zyrak {
namespace {

constexpr int kItems = 9;
constexpr int kEmptyStoreMilliseconds = 2000;

struct LinearAlgebraTexts {
  std::string_view title, subtitle, helpLine;
  std::string_view items[kItems];
  std::string_view emptyStore;
};

constexpr LinearAlgebraTexts kLinearAlgebraTexts[2] = {
    {"LINEAR ALGEBRA",
     "submenu",
     "Choose one of the functions above using cursor keys",
     {"Enter matrixes", "See matrixes", "Addition, subtraction and multiplication", "Determinant",
      "Convert to echelon", "Find inverse matrix", "Base for the matrix's core",
      "Ortonormalisation (Gram-Schmidt)", "Return to main menu"},
     "Enter one or more matrixes first."},
    {"LINEÆR ALGEBRA",
     "undermenu",
     "Vælg en af ovenstående funktioner med cursortasterne",
     {"Indtast matricer", "Se matricer", "Addition, subtraktion og multiplikation", "Determinant",
      "Omform til echelonform", "Find invers matrix", "Basis for nulrum (kernen)",
      "Ortonomalisering (Gram-Schmidt)", "Tilbage til hovedmenu"},
     "Indtast en eller flere matricer først."},
};

// Items 2-8 need a stored matrix: with none, the message stands for two
// seconds and the menu comes back.
void RefuseEmptyStore(Program& program, std::string_view message) {
  Console& console = program.console;
  console.HideCursor();
  console.TextBackground(Blue);
  CentredLine(console, LightRed, 21, message);
  console.Delay(kEmptyStoreMilliseconds);
  CentredLine(console, LightRed, 21, std::string(Utf8ToCp865(message).size(), ' '));
  console.ShowCursor();
}

}  // namespace

void RunLinearAlgebraMenu(Program& program) {
  const LinearAlgebraTexts& t = TextsFor(program, kLinearAlgebraTexts);
  Console& console = program.console;
  for (;;) {
    int selection = 1;
    console.TextBackground(Blue);
    console.ClrScr();
    MenuList list = StandardMenuList(t.title, t.subtitle, t.helpLine);  // no function key returns
    for (int k = 0; k < kItems; ++k) list.items[k] = t.items[k];
    const int item = RunMenu(console, 2, 2, 77, Cyan, Blue, kItems, selection, list);

    if (item == kItems) return;
    if (item == 1) {
      RunMatrixEntry(program);
      continue;
    }
    if (!program.State<MatrixStore>().AnyOccupied()) {
      RefuseEmptyStore(program, t.emptyStore);
      continue;
    }
    switch (item) {
      case 2:
        RunMatrixBrowser(program);
        break;
      case 3:
        RunArithmeticMenu(program);
        break;
      case 4:
        RunDeterminantScreen(program);
        break;
      case 5:
        RunEchelonScreen(program);
        break;
      case 6:
        RunInverseScreen(program);
        break;
      case 7:
        RunNullSpaceBasis(program);
        break;
      default:
        RunGramSchmidt(program);
        break;
    }
  }
}

}  // namespace zyrak
