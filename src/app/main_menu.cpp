#include "app/main_menu.h"

#include <string_view>

#include "calc/quadratic_screen.h"
#include "input/calculator.h"
#include "input/calculator_state.h"
#include "input/help_viewer.h"
#include "linalg/linear_algebra_menu.h"
#include "linalg/matrix_store.h"
#include "shell/graphics_surface.h"
#include "shell/menu.h"

namespace zyrak {
namespace {

constexpr int kMainMenuTopic = 1;
constexpr int kEntries = 13;

// What each entry runs; kNone returns to a freshly drawn menu.
enum class Screen {
  kNone,
  kPlaneVectors,
  kSpaceVectors,
  kLinearAlgebra,
  kQuadratic,
  kLinesIntersection,
  kPolynomialRoots,
  kInterest,
  kProbability,
  kPointToLine,
  kAreaVolume,
  kPolynomialCalculus,
  kPointToPoint,
  kEnd,
};

struct Entry {
  std::string_view text;
  Screen screen;
};

struct MainMenuTexts {
  std::string_view title, subtitle, helpLine, legend;
  int legendColumn;
  std::string_view f1Text, f2Text;
  int keysColumn;
  Entry entries[kEntries];
};

constexpr MainMenuTexts kMainMenuTexts[2] = {
    {"Zyrak V4.1",
     "main menu",
     "Choose one of the functions above using cursor keys",
     "The following keys can be used at any point in the program:",
     11,
     "On-line help",
     "Simple calculator",
     30,
     {{"2D - Vectors", Screen::kPlaneVectors},
      {"3D - Vectors", Screen::kSpaceVectors},
      {"Linear algebra", Screen::kLinearAlgebra},
      {"Quadratic equation", Screen::kQuadratic},
      {"Lines intersection", Screen::kLinesIntersection},
      {"Roots in a polynomial", Screen::kPolynomialRoots},
      {"Computation of interest", Screen::kInterest},
      {"Computation of probability", Screen::kProbability},
      {"Distance from point to line", Screen::kPointToLine},
      {"Area, volume and circumference", Screen::kAreaVolume},
      {"Integral & differential quotient for polynomial", Screen::kPolynomialCalculus},
      {"Distance from point to point + the lines equation", Screen::kPointToPoint},
      {"End program", Screen::kEnd}}},
    {"ZYRAK V4.1",
     "hovedmenu",
     "Vælg en af ovenstående funktioner med cursortasterne",
     "Følgende taster kan benyttes overalt i programmet:",
     16,
     "On-line hjælp",
     "Simpel regnemaskine",
     28,
     {{"2D - Vektorer", Screen::kPlaneVectors},
      {"3D - Vektorer", Screen::kSpaceVectors},
      {"Rentesregning", Screen::kInterest},
      {"Lineær algebra", Screen::kLinearAlgebra},
      {"Andengradsligning", Screen::kQuadratic},
      {"Liniers skæringspunkt", Screen::kLinesIntersection},
      {"Sandsynlighedsregning", Screen::kProbability},
      {"Rødder i et polynomium", Screen::kPolynomialRoots},
      {"Rumfang, Areal, Omkreds", Screen::kAreaVolume},
      {"Afstand fra punkt til linje", Screen::kPointToLine},
      {"Afstand fra punkt til punkt + linjens ligning", Screen::kPointToPoint},
      {"Integral & differentialkvotient til polynomium", Screen::kPolynomialCalculus},
      {"Afslut program", Screen::kEnd}}},
};

void RunScreen(Program& program, Screen screen) {
  switch (screen) {
    case Screen::kQuadratic:
      RunQuadraticEquation(program);
      break;
    case Screen::kLinearAlgebra:
      RunLinearAlgebraMenu(program);
      break;
    default:
      break;  // not built yet: straight back to the menu
  }
}

void WriteFooter(Console& console, const MainMenuTexts& t) {
  console.TextColor(LightGray);
  console.GotoXY(t.legendColumn, 22);
  console.Write(t.legend);
  const std::string_view lines[2][2] = {{"F1: ", t.f1Text}, {"F2: ", t.f2Text}};
  for (int i = 0; i < 2; ++i) {
    console.GotoXY(t.keysColumn, 23 + i);
    console.TextColor(Magenta);
    console.Write(lines[i][0]);
    console.TextColor(LightBlue);
    console.Write(lines[i][1]);
  }
}

}  // namespace

void PrepareProgramState(Program& program) {
  program.State<MatrixStore>();  // all slots free
  program.State<GraphicsSurface>();
  program.State<CalculatorState>().lastExpression.clear();
}

void RunMainMenu(Program& program) {
  const MainMenuTexts& t = TextsFor(program, kMainMenuTexts);
  Console& console = program.console;
  for (;;) {
    int selection = 1;
    console.TextBackground(Blue);
    console.ClrScr();
    MenuList list = StandardMenuList(t.title, t.subtitle, t.helpLine);
    for (int i = 0; i < kEntries; ++i) list.items[i] = t.entries[i].text;
    WriteFooter(console, t);
    EnableMenuHotKey(1, list);
    EnableMenuHotKey(2, list);

    uint8_t choice = RunMenu(console, 2, 2, 77, Cyan, Blue, kEntries, selection, list);
    while (choice == scan::kF1 || choice == scan::kF2) {
      if (choice == scan::kF1) {
        ShowHelp(program, kMainMenuTopic);
      } else {
        RunCalculator(program);
      }
      choice = ResumeMenu(console, 2, 2, Cyan, kEntries, selection, list);
    }
    const Screen screen = t.entries[choice - 1].screen;
    if (screen == Screen::kEnd) return;
    RunScreen(program, screen);
  }
}

}  // namespace zyrak
