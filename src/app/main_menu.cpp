/*
 * Describes the main menu as constant data and hands it to RunMenuScreen, which does the showing
 * and choosing. kEntries holds the entries in English order, each with a submenu, a screen to run
 * or the flag that leaves; kDanishOrder rearranges them by index, and a static_assert checks that
 * order. PrepareProgramState sets up the state in Program that the screens share, and belongs
 * before RunMainMenu.
 */
#include "app/main_menu.h"

#include <cstdint>
#include <iterator>
#include <string_view>

#include "calc/area_menu.h"
#include "calc/integral_screen.h"
#include "calc/interest_menu.h"
#include "calc/plane_geometry_screen.h"
#include "calc/polynomial_roots_screen.h"
#include "calc/probability_screen.h"
#include "calc/quadratic_screen.h"
#include "input/calculator.h"
#include "input/calculator_state.h"
#include "input/help_topics.h"
#include "input/help_viewer.h"
#include "linalg/linear_algebra_menu.h"
#include "linalg/matrix_store.h"
#include "linalg/store_file.h"
#include "shell/graphics_surface.h"
#include "shell/menu_screen.h"
#include "vectors/plane_vector_menu.h"
#include "vectors/space_vector_menu.h"
#include "vectors/vector_drawings.h"

namespace zyrak {
namespace {

struct FooterTexts {
  std::string_view legend;
  int legendColumn;
  std::string_view f1Text, f2Text;
  int keysColumn;
};

// The legend columns centre it on 80 columns: the English one has 59 characters and runs from
// column 11 to 69, the Danish one has 50 and runs from 16 to 65. A changed text needs a new
// column.
constexpr FooterTexts kFooterTexts[2] = {
    {.legend = "The following keys can be used at any point in the program:",
     .legendColumn = 11,
     .f1Text = "On-line help",
     .f2Text = "Simple calculator",
     .keysColumn = 30},
    {.legend = "Følgende taster kan benyttes overalt i programmet:",
     .legendColumn = 16,
     .f1Text = "On-line hjælp",
     .f2Text = "Simpel regnemaskine",
     .keysColumn = 28},
};

// Reached through kMainMenu.drawExtras. It writes to rows 22 to 24, which the menu's own lines
// must leave free, and leaves the text colour at LightBlue.
void WriteFooter(Program& program) {
  const FooterTexts& t = TextsFor(program, kFooterTexts);
  Console& console = program.console;
  console.TextColor(LightGray);
  console.GotoXY(t.legendColumn, 22);
  console.Write(t.legend);
  const std::string_view lines[2][2] = {{"F1: ", t.f1Text}, {"F2: ", t.f2Text}};
  // Only the key's name is positioned; its explanation follows where that Write stopped, after the
  // blank in "F1: ".
  for (int i = 0; i < 2; ++i) {
    console.GotoXY(t.keysColumn, 23 + i);
    console.TextColor(Magenta);
    console.Write(lines[i][0]);
    console.TextColor(LightBlue);
    console.Write(lines[i][1]);
  }
}

// Binds the topic, since functionKeys takes functions of the program alone.
void ShowMainMenuHelp(Program& program) { ShowHelp(program, topic::kMainMenu); }

// In the English order.
constexpr MenuEntry kEntries[] = {
    {.english = "2D - Vectors", .danish = "2D - Vektorer", .submenu = PlaneVectorsMenu},
    {.english = "3D - Vectors", .danish = "3D - Vektorer", .submenu = SpaceVectorsMenu},
    {.english = "Linear algebra", .danish = "Lineær algebra", .submenu = LinearAlgebraMenu},
    {.english = "Quadratic equation",
     .danish = "Andengradsligning",
     .run = RunQuadraticEquation,
     .help = topic::kQuadratic},
    {.english = "Lines intersection",
     .danish = "Liniers skæringspunkt",
     .run = RunLinesIntersection,
     .help = topic::kLinesIntersection},
    {.english = "Roots in a polynomial",
     .danish = "Rødder i et polynomium",
     .run = RunPolynomialRoots,
     .help = topic::kPolynomialRoots},
    {.english = "Computation of interest", .danish = "Rentesregning", .submenu = InterestMenu},
    {.english = "Computation of probability",
     .danish = "Sandsynlighedsregning",
     .run = RunProbability,
     .help = topic::kProbability},
    {.english = "Distance from point to line",
     .danish = "Afstand fra punkt til linje",
     .run = RunDistancePointLine,
     .help = topic::kPointToLine},
    {.english = "Area, volume and circumference", .danish = "Rumfang, Areal, Omkreds", .submenu = AreaMenu},
    {.english = "Integral & differential quotient for polynomial",
     .danish = "Integral & differentialkvotient til polynomium",
     .run = RunIntegralDerivative,
     .help = topic::kPolynomialCalculus},
    {.english = "Distance from point to point + the lines equation",
     .danish = "Afstand fra punkt til punkt + linjens ligning",
     .run = RunDistancePointPoint,
     .help = topic::kPointToPoint},
    {.english = "End program", .danish = "Afslut program", .leaves = true},
};

// The Danish menu's order, as indexes into kEntries.
constexpr uint8_t kDanishOrder[] = {0, 1, 6, 2, 3, 4, 7, 5, 9, 8, 11, 10, 12};

// Every entry once in the Danish order, and "End program" last in both.
constexpr bool DanishOrderIsWhole() {
  constexpr size_t count = std::size(kEntries);
  // The sizes are compared first, so that the last element is looked up only in an order of full
  // length. With 13 entries it must be 12.
  if (std::size(kDanishOrder) != count || kDanishOrder[count - 1] != count - 1) return false;
  for (size_t index = 0; index < count; ++index) {
    // As the sizes are equal, finding each index exactly once also rules out repeats and numbers
    // past the end.
    int seen = 0;
    for (const uint8_t k : kDanishOrder) seen += k == index;
    if (seen != 1) return false;
  }
  // Tests the flag, not the text, so an entry added after "End program" fails here.
  return kEntries[count - 1].leaves;
}
// An entry added to kEntries without a place in the Danish order stops the build instead of going
// missing from that menu.
static_assert(DanishOrderIsWhole(), "kDanishOrder must hold every index of kEntries once, End program last");

// functionKeys lists F1 before F2, and WriteFooter names the keys in that order; change the two
// together.
constexpr Menu kMainMenu{
    .texts = {{.title = "Zyrak V4.1",
               .subtitle = "main menu",
               .helpLine = "Choose one of the functions above using cursor keys"},
              {.title = "ZYRAK V4.1",
               .subtitle = "hovedmenu",
               .helpLine = "Vælg en af ovenstående funktioner med cursortasterne"}},
    .entries = kEntries,
    .danishOrder = kDanishOrder,
    .functionKeys = {ShowMainMenuHelp, RunCalculator},
    .drawExtras = WriteFooter,
};

}  // namespace

// The store is asked for before ConnectStoreFile, which may put the file's matrices into it. The
// calls whose result is dropped are made for their effect on `program`.
void PrepareProgramState(Program& program) {
  program.State<MatrixStore>();  // all slots free
  ConnectStoreFile(program);     // unless the file has matrices
  program.State<GraphicsSurface>();
  program.State<CalculatorState>().lastExpression.clear();
  ConnectVectorDrawings(program);
}

void RunMainMenu(Program& program) { RunMenuScreen(program, kMainMenu); }

// Lets --help list the same entries that the screen shows, so the two cannot drift apart.
const Menu& MainMenu() { return kMainMenu; }

}  // namespace zyrak
