// F1 at the waits of every calculator opens that wait's own help topic: the
// window's top row carries the topic's title as written here, in each
// language, and Esc puts the screen back with the cursor where it was.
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
#include "linalg/echelon_screen.h"
#include "linalg/gram_schmidt_screen.h"
#include "linalg/inverse_screen.h"
#include "linalg/linalg_screens.h"
#include "linalg/null_space_screen.h"
#include "linalg/reduction_screens.h"
#include "vectors/plane_vector_screens.h"
#include "vectors/space_vector_screens.h"

namespace zyrak {
namespace {

using test::FromRows;
using test::MenuItem;
using test::ScreenTest;

// One wait of one screen: how to start the screen, what to type to reach the wait, and the help
// title expected there. A screen with several waits has a case for each one tested.
struct HelpCase {
  std::string wait;
  std::function<void(Program&)> run;
  std::string keys;             // typed before F1; Y is the language's yes
  std::string english, danish;  // the title atop the help window
};

// Binds a figure to RunAreaFigure to give the one-argument form that HelpCase::run needs. The
// figure is captured by value, because the function is called long after this one has returned.
std::function<void(Program&)> Figure(AreaFigure figure) {
  return [figure](Program& p) { RunAreaFigure(p, figure); };
}

// Many scripts end in the middle of an input. "1<enter>12", for example, completes the first field
// and leaves 12 typed but not entered in the second, so F1 is pressed with the cursor behind
// unfinished text. An empty script tests the first wait of the screen.
std::vector<HelpCase> Cases() {
  // The degree 3 is followed by its four coefficients 1, 0, -1 and 0, which brings the roots
  // screen to the start of the interval; a further "-2<enter>" brings it to the end.
  const std::string cubic = "3<enter>1<enter>0<enter>-1<enter>0<enter>";  // x^3 - x
  // The menu starts with a 2 x 2 matrix in slot 1, which the scripts choose with the letter a.
  // That makes a the slot already in use and b a free one in the entry cases, and gives the
  // calculations an operand without typing it in first.
  const auto linalg = test::MenuWith({{1, FromRows({{1, 2}, {3, 4}})}});
  // The same stored matrix for screens that are started directly instead of through the menu. It
  // takes a plain function pointer, so only functions without captures fit.
  const auto with = [](void (*screen)(Program&)) {
    return test::ScreenWith(screen, {{1, FromRows({{1, 2}, {3, 4}})}});
  };
  // Key scripts that open a function from the menu: entry is its first item, add the first item of
  // the submenu behind the third. The subtract, scale and multiply cases use items 2 to 4 of that
  // submenu.
  const std::string entry = MenuItem(1), add = MenuItem(3) + MenuItem(1);
  // The expected topic follows the wait and not just the calculator, as the add cases show. Both
  // operand prompts have the topic on adding; after "aa" the result display has the one on showing
  // matrixes; x leaves the display for the save question; Y goes on to the slot prompt under the
  // same topic; and a further a, the slot in use, brings the topic on used matrixes. Answering n
  // instead leads to the question whether to stay. A changed menu order or an extra prompt in a
  // screen therefore shifts the scripts here.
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
      {"roots: degree", RunPolynomialRoots, "", "Roots in a polynomial", "Rødder i et polynomium"},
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
      {"plane projection", RunPlaneProjection, "", "Projection in the plane", "Projektion i planen"},
      {"parallelogram area", RunParallelogramArea, "1<enter>2<enter>3<enter>", "Area of parallelogram",
       "Areal af parallelogram"},
      {"vector length", RunVectorLength, "", "Length of a 3D vector", "Længde af vektor i rummet"},
      {"space projection", RunSpaceProjection, "1<enter>", "Projection onto a vector in 3D",
       "Projektion af vektor på vektor"},
      {"vector product", RunCrossProduct, "", "Vector product", "Vektorprodukt"},
      {"point to plane", RunPointPlaneDistance, "1<enter>2<enter>3<enter>4<enter>",
       "Distance from point to plane", "Afstand fra punkt til plan"},
      {"projection onto plane", RunProjectionOntoPlane, "", "Projection onto a plane",
       "Projektion af vektor på plan"},
      {"skew lines", RunSkewLinesDistance, "1<enter>2<enter>3<enter>4<enter>5<enter>6<enter>7",
       "Distance between skew lines", "Afstand mellem vindskæve linjer"},
      {"entry: slot letter", linalg, entry, "Enter matrixes", "Indtast matricer"},
      {"entry: rows", linalg, entry + "b", "Enter matrixes", "Indtast matricer"},
      {"entry: element", linalg, entry + "b1<enter>1<enter>", "Enter matrixes", "Indtast matricer"},
      {"entry: after the matrix", linalg, entry + "b1<enter>1<enter>5<enter>",
       "Stay or return to the submenu", "Bliv her eller gå til undermenuen"},
      {"entry: slot in use", linalg, entry + "a", "The matrix is already used",
       "Matricen er allerede i brug"},
      {"entry: seeing the stored matrix", linalg, entry + "as", "Showing matrixes", "Visning af matricer"},
      {"browser", linalg, MenuItem(2), "Showing matrixes", "Visning af matricer"},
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
      {"determinant", linalg, MenuItem(4), "Determinant", "Determinant"},
      {"determinant: after the result", linalg, MenuItem(4) + "a", "Stay or return to the submenu",
       "Bliv her eller gå til undermenuen"},
      {"echelon", with(RunEchelonScreen), "", "Convert to echelon", "Omform til echelonform"},
      {"inverse", with(RunInverseScreen), "", "Inverse matrix", "Invers matrix"},
      {"null space", with(RunNullSpaceBasis), "", "The matrix's core", "Nulrum for matrix"},
      {"Gram-Schmidt", with(RunGramSchmidt), "", "Orthonormalisation (Gram-Schmidt)",
       "Ortonormalisering (Gram-Schmidt)"},
  };
}

// Goes through the whole table once in each language. Each case gets its own ScreenTest, so keys
// typed or matrices saved in one case do not reach the next.
TEST(HelpTitles, F1AtEachWaitOpensItsOwnTopic) {
  for (Language language : {Language::English, Language::Danish}) {
    for (const HelpCase& c : Cases()) {
      // Names the case and language in a failure message, as the checks below are the same lines
      // for each case.
      SCOPED_TRACE(c.wait + (language == Language::English ? " (English)" : " (Danish)"));
      ScreenTest t(test::WithShippedHelp(c.run), language);
      std::string keys = c.keys;
      std::replace(keys.begin(), keys.end(), 'Y', language == Language::English ? 'y' : 'j');
      if (!keys.empty()) t.keys(keys);  // an empty script would wait for a change that never comes
      // EXPECT and not ASSERT, so one wrong title does not keep the remaining cases from running.
      EXPECT_TRUE(test::F1ShowsHelp(t, language == Language::English ? c.english : c.danish));
    }
  }
}

}  // namespace
}  // namespace zyrak
