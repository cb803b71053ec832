// Numbers at the edges of the double range typed into every calculator, and
// results that leave it: each screen shows a readable outcome, never "nan" or
// "inf", and goes on to its "stay here or go back" question. The cases below
// say how to reach each screen's fields; a screen the menus offer that has no
// case of its own gets X typed into field after field (kGenericScript).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "calc/integral_screen.h"
#include "calc/interest_screen.h"
#include "calc/plane_geometry_screen.h"
#include "calc/polynomial_roots_screen.h"
#include "calc/probability_screen.h"
#include "calc/quadratic_screen.h"
#include "linalg/arithmetic_screens.h"
#include "linalg/determinant_screen.h"
#include "linalg/echelon_screen.h"
#include "linalg/gram_schmidt_screen.h"
#include "linalg/inverse_screen.h"
#include "linalg/matrix_browser_screen.h"
#include "linalg/matrix_entry_screen.h"
#include "linalg/matrix_store.h"
#include "linalg/null_space_screen.h"
#include "matrix_builder.h"
#include "screen_checks.h"
#include "screen_test.h"
#include "started_program.h"
#include "vectors/plane_vector_screens.h"
#include "vectors/space_vector_screens.h"

namespace zyrak {
namespace {

using test::FromRows;
using test::ScreenTest;

// The numbers each case is run with: the largest and smallest magnitudes a
// field takes, a subnormal, and one whose square leaves the range.
const char* const kValues[] = {"1e308", "-1e308", "1e-320", "1e300"};

// The screen runs with `x`, the number typed, at hand (the matrix screens
// find it in their stored matrices).
using Body = std::function<void(Program&, double x)>;

// The screen a case runs, and how (with matrices stored or not).
struct Run {
  Body body;
  MenuAction screen;
};

struct OverflowCase {
  std::string name;
  Run run;
  // Keys up to the result; "X" stands for the number under test. Scripts
  // without an "X" run once, unless the stored matrices hold it.
  std::vector<std::string> scripts;
  bool valueStored = false;
};

// A screen without a case of its own: X and Enter, field after field, until
// the question (OnToThePrompt answers what comes between).
const std::string kGenericScript = [] {
  std::string script;
  for (int k = 0; k < 16; ++k) script += "X<enter>";
  return script;
}();

// Screens the menus offer that take no number.
const MenuAction kWithoutNumbers[] = {RunMatrixBrowser};

Run Screen(MenuAction screen) {
  return {[screen](Program& p, double) { screen(p); }, screen};
}

// The area submenu's figure `name`, as the menu runs it.
MenuAction Figure(const std::string& name) {
  return test::MenuScreenAt({"Area, volume and circumference", name});
}

// n number fields: X in all of them, then X in each alone with 2 in the others.
std::vector<std::string> EachField(int n, const std::string& before = "", const std::string& after = "") {
  std::vector<std::string> scripts;
  std::string all = before;
  for (int k = 0; k < n; ++k) all += "X<enter>";
  scripts.push_back(all + after);
  for (int k = 0; k < n; ++k) {
    std::string one = before;
    for (int j = 0; j < n; ++j) one += j == k ? "X<enter>" : "2<enter>";
    scripts.push_back(one + after);
  }
  return scripts;
}

// A = [x 1; 1 x] (regular unless x is 1), B = [-x x; x x], C = [x x; 1 1]
// (rank 1), then the screen.
Run WithMatrices(MenuAction screen) {
  return {[screen](Program& p, double x) {
            MatrixStore& store = p.State<MatrixStore>();
            const Matrix matrices[] = {FromRows({{x, 1}, {1, x}}), FromRows({{-x, x}, {x, x}}),
                                       FromRows({{x, x}, {1, 1}})};
            for (int slot = 1; slot <= 3; ++slot) {
              store.slot(slot) = matrices[slot - 1];
              store.MarkOccupied(slot);
            }
            screen(p);
          },
          screen};
}

std::vector<OverflowCase> HandCases() {
  const std::string poly3 = "3<enter>";
  std::vector<OverflowCase> cases = {
      {"CapitalExtrapolation", Screen(RunCapitalExtrapolation), EachField(3)},
      {"AnnuitySavings", Screen(RunAnnuitySavings), EachField(3)},
      {"AnnuityLoan", Screen(RunAnnuityLoan), EachField(3)},
      {"Parallelogram", Screen(Figure("Parallelogram")), EachField(2)},
      {"Circle", Screen(Figure("Circle")), EachField(1)},
      {"Cylinder", Screen(Figure("Cylinder")), EachField(2)},
      {"Trapezium", Screen(Figure("Trapezium")), EachField(3)},
      {"Sphere", Screen(Figure("Sphere")), EachField(1)},
      {"Cone", Screen(Figure("Cone")), EachField(3)},
      {"Ellipse", Screen(Figure("Ellipse")), EachField(2)},
      {"DistancePointLine", Screen(RunDistancePointLine), EachField(4)},
      {"DistancePointPoint", Screen(RunDistancePointPoint), EachField(4)},
      {"LinesIntersection", Screen(RunLinesIntersection), EachField(6)},
      {"Probability",
       Screen(RunProbability),
       {"2<enter>X<enter>50<enter>X<enter>50<enter>", "2<enter>X<enter>50<enter>-1<enter>50<enter>",
        "2<enter>1<enter>X<enter>", "2<enter>1<enter>50<enter>2<enter>X<enter>"}},
      {"Quadratic", Screen(RunQuadraticEquation), EachField(3)},
      {"PolynomialRoots", Screen(RunPolynomialRoots), EachField(4, poly3, "-10<enter>10<enter>")},
      {"PolynomialRootsWideInterval",
       Screen(RunPolynomialRoots),
       // Too wide to search: both ends are asked again.
       {poly3 + "1<enter>0<enter>-1<enter>0<enter>-1e308<enter>1e308<enter>-10<enter>10<enter>",
        poly3 + "1<enter>0<enter>-1<enter>0<enter>1e307<enter>1e308<enter>-10<enter>10<enter>",
        poly3 + "X<enter>X<enter>X<enter>X<enter>-1e308<enter>1e308<enter>-10<enter>10<enter>"}},
      {"Integral", Screen(RunIntegralDerivative), EachField(3, "2<enter>", "0<enter>1<enter>")},
      {"IntegralWideInterval",
       Screen(RunIntegralDerivative),
       {"2<enter>1<enter>1<enter>1<enter>-1e308<enter>1e308<enter>",
        "2<enter>1<enter>1<enter>1<enter>0<enter>1e-320<enter>",
        "2<enter>X<enter>X<enter>X<enter>-1e308<enter>1e308<enter>"}},
      {"PlaneAngle", Screen(RunPlaneAngle), EachField(4)},
      {"PlaneProjection", Screen(RunPlaneProjection), EachField(4)},
      {"ParallelogramArea", Screen(RunParallelogramArea), EachField(4)},
      {"VectorLength", Screen(RunVectorLength), EachField(3)},
      {"SpaceProjection", Screen(RunSpaceProjection), EachField(6)},
      {"ProjectionOntoPlane", Screen(RunProjectionOntoPlane), EachField(6)},
      {"CrossProduct", Screen(RunCrossProduct), EachField(6)},
      {"PointPlaneDistance", Screen(RunPointPlaneDistance), EachField(7)},
      {"SkewLinesDistance", Screen(RunSkewLinesDistance), EachField(12)},
      // The entry's fields take -9999 to 9999: X is refused and asked again.
      {"MatrixEntry",
       WithMatrices(RunMatrixEntry),
       {"d1<enter>X<enter>1<enter>2<enter>X<enter>3<enter>"},
       true},
      {"AddMatrices", WithMatrices(RunAddMatrices), {"aa", "ab", "bb"}, true},
      {"SubtractMatrices", WithMatrices(RunSubtractMatrices), {"ab", "ba", "bc"}, true},
      {"ScaleMatrix", WithMatrices(RunScaleMatrix), {"aX<enter>", "bX<enter>", "a2<enter>"}, true},
      {"MultiplyMatrices", WithMatrices(RunMultiplyMatrices), {"aa", "ab", "bc", "cb"}, true},
      {"Determinant", WithMatrices(RunDeterminantScreen), {"a", "b", "c"}, true},
      {"Echelon", WithMatrices(RunEchelonScreen), {"a", "b", "c"}, true},
      {"Inverse", WithMatrices(RunInverseScreen), {"a", "b", "c"}, true},
      {"NullSpace", WithMatrices(RunNullSpaceBasis), {"a", "b", "c"}, true},
      {"GramSchmidt", WithMatrices(RunGramSchmidt), {"a", "b", "c"}, true},
  };
  return cases;
}

// The cases above, each with the screen it runs, and a generic case for each
// screen of the menus that has none.
std::vector<OverflowCase> Cases() {
  std::vector<OverflowCase> cases = HandCases();
  for (const test::MenuScreen& screen : test::MenuScreens()) {
    bool covered = std::find(std::begin(kWithoutNumbers), std::end(kWithoutNumbers), screen.run) !=
                   std::end(kWithoutNumbers);
    for (const OverflowCase& c : cases) covered = covered || c.run.screen == screen.run;
    if (covered) continue;
    std::string name = "Menu";
    for (const std::string& text : screen.path)
      for (const char ch : text)
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    cases.push_back({name, WithMatrices(screen.run), {kGenericScript}, true});
  }
  return cases;
}

std::string WithValue(std::string script, const std::string& value) {
  for (size_t at = script.find('X'); at != std::string::npos; at = script.find('X', at + value.size()))
    script.replace(at, 1, value);
  return script;
}

// The screen's rows, one per line; letters beyond ASCII as "?".
std::string Text(const TextScreen& screen) {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const uint8_t ch = screen.at(column, row).ch;
      text += ch >= ' ' && ch < 0x7f ? static_cast<char>(ch) : '?';
    }
    text += '\n';
  }
  return text;
}

bool AtAfterResultPrompt(const ScreenTest& t) {
  const std::string screen = t.screenText();
  return screen.find("Do you want to stay (H)ere") != std::string::npos ||
         screen.find("Vil du (B)live her eller") != std::string::npos;
}

// Past what may stand between the script and the question: "Graphic
// (Y/N)?" gets yes when `draw`, "Save matrix (Y/N)?" no; anything else, a
// field that refused its number and asks again, a matrix or a drawing shown
// until a key, gets 2 and Enter.
// True when a drawing was offered.
bool OnToThePrompt(ScreenTest& t, bool draw) {
  bool offered = false;
  for (int step = 0; step < 12 && !AtAfterResultPrompt(t); ++step) {
    const std::string screen = t.screenText();
    const bool graphic = screen.find("Graphic (Y/N)?") != std::string::npos ||
                         screen.find("Grafik (J/N)?") != std::string::npos;
    const bool save =
        screen.find("(Y/N)?") != std::string::npos || screen.find("(J/N)?") != std::string::npos;
    offered = offered || graphic;
    if (graphic && draw) {
      t.keys(t.program().english() ? "y" : "j");
    } else {
      t.keys(graphic || save ? "n" : "2<enter>");
    }
  }
  return offered;
}

// "nan" or "inf" standing as a word or at a word's start, in any case.
bool HasGarbage(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (const std::string_view word : {"nan", "inf"}) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
      if (at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]))) return true;
  }
  return false;
}

class OverflowInputs : public testing::TestWithParam<OverflowCase> {};

TEST_P(OverflowInputs, ReadableOutcomeThenTheQuestion) {
  const OverflowCase& c = GetParam();
  for (Language language : {Language::English, Language::Danish}) {
    for (const std::string& script : c.scripts) {
      const bool takesValue = c.valueStored || script.find('X') != std::string::npos;
      for (const char* value : kValues) {
        bool offered = false;
        for (bool draw : {false, true}) {
          if (draw && !offered) break;
          const std::string keys = WithValue(script, value);
          SCOPED_TRACE(test::LanguageName(language) + ": " + keys + (draw ? ", drawn" : ""));
          const double x = std::strtod(value, nullptr);
          ScreenTest t([&c, x](Program& p) { c.run.body(p, x); }, language);
          t.keys(keys);
          offered = OnToThePrompt(t, draw);
          for (const TextScreen& shown : t.backend().history()) {
            const std::string screen = Text(shown);
            if (HasGarbage(screen)) {
              ADD_FAILURE() << screen;
              break;
            }
          }
          EXPECT_TRUE(AtAfterResultPrompt(t)) << t.screenText();
        }
        if (!takesValue) break;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, OverflowInputs, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<OverflowCase>& param) { return param.param.name; });

}  // namespace
}  // namespace zyrak
