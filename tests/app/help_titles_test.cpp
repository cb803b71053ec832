// F1 at the waits of every calculator opens that wait's own help topic: the
// window's top row carries the topic's title, in each language, and Esc puts
// the screen back with the cursor where it was. Every screen the menus lead
// to is pressed at its first wait, against the topic its menu entry names;
// the waits further in are listed by hand, with their titles as written here.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "calc/area_volume_screen.h"
#include "calc/integral_screen.h"
#include "calc/interest_screen.h"
#include "calc/plane_geometry_screen.h"
#include "calc/polynomial_roots_screen.h"
#include "calc/probability_screen.h"
#include "help_checks.h"
#include "input/help_file.h"
#include "linalg/linalg_screens.h"
#include "linalg/reduction_screens.h"
#include "platform/cp865.h"
#include "started_program.h"
#include "vectors/plane_vector_screens.h"
#include "vectors/space_vector_screens.h"

namespace zyrak {
namespace {

using test::FromRows;
using test::MenuItem;
using test::ScreenTest;

// One wait to press F1 at: run starts the calculator, keys take it from its first wait to the one
// meant, and the help window must then carry the title of the language in use. The rows in Cases()
// fill the fields by position, and four of the five are strings, so swapping two of those would
// still compile and only show up as a wrong script or title.
struct HelpCase {
  // Names the case in the failure trace; nothing is looked up by it.
  std::string wait;
  std::function<void(Program&)> run;
  // Many scripts stop in the middle of a number, as "1<enter>12" does, so that F1 is pressed with
  // digits already typed in the field. Every capital Y is replaced, so a script can't use that
  // letter for anything else.
  std::string keys;             // typed before F1; Y is the language's yes
  std::string english, danish;  // the title atop the help window
};

// Binds the figure so that RunAreaFigure, which takes two arguments, fits HelpCase::run. The
// capture is by value because the parameter is gone by the time the program runs.
std::function<void(Program&)> Figure(AreaFigure figure) {
  return [figure](Program& p) { RunAreaFigure(p, figure); };
}

// Builds the table anew on each call. The matrix cases start from a linear algebra menu with one
// stored matrix and extend each other's keys, so a changed prompt early in a chain shifts the
// cases after it as well.
std::vector<HelpCase> Cases() {
  // Degree 3, then the coefficients 1, 0, -1 and 0 from the highest power down. The next wait is
  // the start of the interval, and "-2<enter>" after it leads on to the end.
  const std::string cubic = "3<enter>1<enter>0<enter>-1<enter>0<enter>";  // x^3 - x
  // The stored matrix is the one the scripts pick with "a", while "b" is still free: entry + "a"
  // meets the question about a used matrix, entry + "b" goes straight to the rows. It is square,
  // so it can be added to itself, multiplied by itself and have its determinant taken.
  const auto linalg = test::MenuWith({{1, FromRows({{1, 2}, {3, 4}})}});
  // Key scripts for the menu: entry takes the first item, add the third item and then the first
  // one of its submenu.
  const std::string entry = MenuItem(1), add = MenuItem(3) + MenuItem(1);
  // One screen can pass through several topics. In the add chain "aa" adds the matrix to itself
  // and shows the sum, "x" goes on to the save question, "Y" to the choice of slot and a further
  // "a" to the slot in use, while "n" leads to the question after the result.
  return {
      {"capital", RunCapitalExtrapolation, "1<enter>12", "Extrapolation of capital", "Kapitalfremskrivning"},
      {"savings", RunAnnuitySavings, "1<enter>2<enter>12", "Annuity savings", "Annuitetsopsparing"},
      {"loan", RunAnnuityLoan, "1<enter>12", "Annuity loan", "Annuitetslån"},
      {"parallelogram", Figure(AreaFigure::kParallelogram), "1<enter>12", "Parallelogram", "Parallelogram"},
      {"circle", Figure(AreaFigure::kCircle), "12", "Circle", "Cirkel"},
      {"cylinder", Figure(AreaFigure::kCylinder), "1<enter>12", "Cylinder", "Cylinder"},
      {"trapezium", Figure(AreaFigure::kTrapezium), "1<enter>1<enter>12", "Trapezium", "Trapez"},
      {"sphere", Figure(AreaFigure::kSphere), "12", "Sphere", "Kugle"},
      {"cone", Figure(AreaFigure::kCone), "1<enter>1<enter>12", "Cone", "Kegle"},
      {"ellipse", Figure(AreaFigure::kEllipse), "1<enter>12", "Ellipse", "Ellipse"},
      {"point to line", RunDistancePointLine, "1<enter>1<enter>1<enter>12", "Distance from point to line",
       "Afstand fra punkt til linje"},
      {"point to point", RunDistancePointPoint, "1<enter>1<enter>1<enter>12", "Distance from point to point",
       "Afstand fra punkt til punkt"},
      {"intersection", RunLinesIntersection, "1<enter>1<enter>1<enter>1<enter>1<enter>12",
       "Lines intersection", "Linjers skæringspunkt"},
      {"probability: outcomes", RunProbability, "12", "Computation of probability", "Sandsynlighedsregning"},
      {"probability: percentage", RunProbability, "2<enter>5<enter>12", "Computation of probability",
       "Sandsynlighedsregning"},
      {"roots: coefficient", RunPolynomialRoots, "3<enter>", "Roots in a polynomial",
       "Rødder i et polynomium"},
      {"roots: start", RunPolynomialRoots, cubic, "Roots in a polynomial", "Rødder i et polynomium"},
      {"roots: end", RunPolynomialRoots, cubic + "-2<enter>", "Roots in a polynomial",
       "Rødder i et polynomium"},
      {"integral: degree", RunIntegralDerivative, "2", "Integral and differential quotient",
       "Integral og differentialkvotient"},
      {"integral: coefficient", RunIntegralDerivative, "2<enter>", "Integral and differential quotient",
       "Integral og differentialkvotient"},
      {"integral: start", RunIntegralDerivative, "2<enter>1<enter>1<enter>1<enter>",
       "Integral and differential quotient", "Integral og differentialkvotient"},
      {"integral: end", RunIntegralDerivative, "2<enter>1<enter>1<enter>1<enter>0<enter>",
       "Integral and differential quotient", "Integral og differentialkvotient"},
      {"plane angle", RunPlaneAngle, "1<enter>2", "Angle between vectors", "Vinkel mellem vektorer"},
      {"parallelogram area", RunParallelogramArea, "1<enter>2<enter>3<enter>", "Area of parallelogram",
       "Areal af parallelogram"},
      {"space projection", RunSpaceProjection, "1<enter>", "Projection onto a vector in 3D",
       "Projektion af vektor på vektor"},
      {"point to plane", RunPointPlaneDistance, "1<enter>2<enter>3<enter>4<enter>",
       "Distance from point to plane", "Afstand fra punkt til plan"},
      {"skew lines", RunSkewLinesDistance, "1<enter>2<enter>3<enter>4<enter>5<enter>6<enter>7",
       "Distance between skew lines", "Afstand mellem vindskæve linjer"},
      {"entry: rows", linalg, entry + "b", "Enter matrixes", "Indtast matricer"},
      {"entry: element", linalg, entry + "b1<enter>1<enter>", "Enter matrixes", "Indtast matricer"},
      {"entry: after the matrix", linalg, entry + "b1<enter>1<enter>5<enter>",
       "Stay or return to the submenu", "Bliv her eller gå til undermenuen"},
      {"entry: slot in use", linalg, entry + "a", "The matrix is already used",
       "Matricen er allerede i brug"},
      {"entry: seeing the stored matrix", linalg, entry + "as", "Showing matrixes", "Visning af matricer"},
      {"add: first operand", linalg, add, "Add two matrixes", "Adder to matricer"},
      {"add: second operand", linalg, add + "a", "Add two matrixes", "Adder to matricer"},
      {"add: result display", linalg, add + "aa", "Showing matrixes", "Visning af matricer"},
      {"add: save question", linalg, add + "aax", "Save matrix (Y/N)?", "Gem matrix (J/N)?"},
      {"add: save slot", linalg, add + "aaxY", "Save matrix (Y/N)?", "Gem matrix (J/N)?"},
      {"add: save slot in use", linalg, add + "aaxYa", "The matrix is already used",
       "Matricen er allerede i brug"},
      {"add: after the result", linalg, add + "aaxn", "Stay or return to the submenu",
       "Bliv her eller gå til undermenuen"},
      {"subtract", linalg, MenuItem(3) + MenuItem(2) + "a", "Subtract one matrix from another",
       "Træk en matrix fra en anden"},
      {"scale: operand", linalg, MenuItem(3) + MenuItem(3), "Multiply a matrix by a number",
       "Multiplicer en matrix med et tal"},
      {"scale: factor", linalg, MenuItem(3) + MenuItem(3) + "a", "Multiply a matrix by a number",
       "Multiplicer en matrix med et tal"},
      {"multiply", linalg, MenuItem(3) + MenuItem(4) + "a", "Multiply matrix by matrix",
       "Multiplicer to matricer"},
      {"determinant: after the result", linalg, MenuItem(4) + "a", "Stay or return to the submenu",
       "Bliv her eller gå til undermenuen"},
  };
}

// The title of `topic` in the help file that ships, in UTF-8; empty when the
// file has no such topic.
std::string ShippedTitle(int topic, Language language) {
  // The index is built into a fresh state on each call, and must be there before the topic is
  // looked up.
  HelpState help;
  BuildHelpIndex(help, test::ShippedHelpFile());
  // The file's titles are in code page 865, so without the conversion letters such as ø and å
  // would not compare equal to UTF-8 text.
  return Cp865ToUtf8(FindHelpTopic(help, topic, language == Language::English ? "UK" : "DK").title);
}

// Takes both the screens and their expected topics from the menus, so a new menu entry is covered
// without a change here. No keys are typed before F1, which makes it each screen's first wait.
TEST(HelpTitles, EveryScreenOfTheMenusOpensItsEntrysTopic) {
  const std::vector<test::MenuScreen> screens = test::MenuScreens();
  // With an empty list the loops below would pass without checking anything; at least 31 screens
  // must be found.
  ASSERT_GT(screens.size(), 30u);
  for (Language language : {Language::English, Language::Danish}) {
    for (const test::MenuScreen& screen : screens) {
      std::string name = language == Language::English ? "(English)" : "(Danish)";
      for (const std::string& text : screen.path) name += " > " + text;
      SCOPED_TRACE(name);
      // Zero stands for an entry without a topic. The assertions in this loop end the whole test,
      // whereas the expectation at its end lets the remaining screens run.
      ASSERT_NE(screen.help, 0) << "the menu entry names no help topic";
      const std::string title = ShippedTitle(screen.help, language);
      // An empty title would give the check of the window nothing to compare, so it is ruled out
      // before the screen starts.
      ASSERT_FALSE(title.empty()) << "no topic " << screen.help << " in the help file";
      // A stored matrix lets the linear algebra screens start.
      ScreenTest t(test::WithShippedHelp(test::ScreenWith(screen.run, {{1, FromRows({{1, 2}, {3, 4}})}})),
                   language);
      EXPECT_TRUE(test::F1ShowsHelp(t, title));
    }
  }
}

// Every case gets its own ScreenTest in each language, so typed keys and saved matrices don't
// carry over from one case to the next.
TEST(HelpTitles, F1AtEachWaitOpensItsOwnTopic) {
  for (Language language : {Language::English, Language::Danish}) {
    for (const HelpCase& c : Cases()) {
      SCOPED_TRACE(c.wait + (language == Language::English ? " (English)" : " (Danish)"));
      ScreenTest t(test::WithShippedHelp(c.run), language);
      std::string keys = c.keys;
      // The script "aaxYa" becomes "aaxya" in English and "aaxja" in Danish. It is done on a copy,
      // as the case itself is const.
      std::replace(keys.begin(), keys.end(), 'Y', language == Language::English ? 'y' : 'j');
      if (!keys.empty()) t.keys(keys);  // an empty script would wait for a change that never comes
      EXPECT_TRUE(test::F1ShowsHelp(t, language == Language::English ? c.english : c.danish));
    }
  }
}

}  // namespace
}  // namespace zyrak
