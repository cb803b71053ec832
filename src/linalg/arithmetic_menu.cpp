#include "linalg/arithmetic_menu.h"

#include <string_view>

#include "linalg/arithmetic_screens.h"
#include "shell/menu.h"

namespace zyrak {
namespace {

constexpr int kItems = 5;

struct ArithmeticMenuTexts {
  std::string_view title, subtitle, helpLine;
  std::string_view items[kItems];
};

constexpr ArithmeticMenuTexts kArithmeticMenuTexts[2] = {
    {"ADDITION, SUBTRACTION OG MULTIPLICATION",
     "submenu",
     "Choose one of the functions above using cursor keys",
     {"Add two matrixes", "Subtract one matrix from another", "Multiply a matrix by a number",
      "Multiply a matrix by a matrix", "Return to submenu"}},
    {"ADDITION, SUBTRAKTION OG MULTIPLIKATION",
     "undermenu",
     "Vælg en af ovenstående funktioner med cursortasterne",
     {"Adder to matricer", "Træk en matrix fra en anden", "Multiplicer en matrix med et tal",
      "Multiplicer to matricer", "Tilbage til undermenu"}},
};

}  // namespace

void RunArithmeticMenu(Program& program) {
  const ArithmeticMenuTexts& t = TextsFor(program, kArithmeticMenuTexts);
  Console& console = program.console;
  for (;;) {
    int selection = 1;
    console.TextBackground(Blue);
    console.ClrScr();
    MenuList list = StandardMenuList(t.title, t.subtitle, t.helpLine);
    for (int k = 0; k < kItems; ++k) list.items[k] = t.items[k];
    switch (RunMenu(console, 2, 2, 77, Cyan, Blue, kItems, selection, list)) {
      case 1:
        RunAddMatrices(program);
        break;
      case 2:
        RunSubtractMatrices(program);
        break;
      case 3:
        RunScaleMatrix(program);
        break;
      case 4:
        RunMultiplyMatrices(program);
        break;
      default:
        return;
    }
  }
}

}  // namespace zyrak
