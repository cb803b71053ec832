/*
 * Runs three calculators: the distance from a point to a line, the distance between two points
 * with the line through them, and the intersection of two lines. They share one text table and
 * small helpers that draw the frame and ask for a point or a line as a block under its heading. A
 * pass draws the frame, collects its inputs from top to bottom, calls plane_geometry.h and writes
 * the result beneath; AfterResultPrompt then decides whether another pass follows. No input or
 * result is carried from one pass to the next.
 */
#include "calc/plane_geometry_screen.h"

#include <string_view>

#include "calc/calc_screen.h"
#include "calc/plane_geometry.h"
#include "input/help_topics.h"
#include "input/prompts.h"
#include "shell/heading.h"
#include "shell/screen_frame.h"

namespace zyrak {
namespace {

constexpr FixedNotation kEquationNotation{10, 4};  // the slope and intercept of the line through two points

// The texts of the three screens lie together in one record per language. The prompts for a, b, x
// and y each serve two screens, so a change of wording shows on both.
struct PlaneGeometryTexts {
  std::string_view pointLineTitle, pointLineDescription[2], lineHeading, pointHeading;
  std::string_view pointPointTitle, pointPointDescription[2], pointHeadings[2];
  std::string_view promptA, promptB, promptC, promptX, promptY;
  std::string_view distanceLabel, equationLabel, equationY, equationX;
  std::string_view intersectionTitle, intersectionDescription[2], lineHeadings[2];
  int intersectionTop;  // the row of the first line heading
  std::string_view parallel, intersectionLabel, yLabel;
};

// The Danish intersection screen has one description row against two in English, so its first
// heading stands a row higher, on 7 instead of 8.
constexpr PlaneGeometryTexts kPlaneGeometryTexts[2] = {
    {.pointLineTitle = "DISTANCE FROM POINT TO LINE",
     .pointLineDescription = {"Calculates the distance from a point which is perpendicular on the line,",
                              "in a system of co-ordinates."},
     .lineHeading = "Line: Y = aX + b",
     .pointHeading = "Point: (x,y)",
     .pointPointTitle = "DISTANCE FROM POINT TO POINT",
     .pointPointDescription =
         {"Calculates the distance from one point to another, in a system of co-ordinates,",
          "and calculates the equation for the line which goes through the two points."},
     .pointHeadings = {"Point 1: (x,y)", "Point 2: (x,y)"},
     .promptA = " State a: ",
     .promptB = " State b: ",
     .promptC = " State c: ",
     .promptX = " State x: ",
     .promptY = " State y: ",
     .distanceLabel = "Distance: ",
     .equationLabel = "Equation: ",
     .equationY = "Y = ",
     .equationX = " X + ",
     .intersectionTitle = "LINES INTERSECTION",
     .intersectionDescription = {"Calculates the point of intersection for two lines,",
                                 "in a system of co-ordinates."},
     .lineHeadings = {"Line 1: aX + bY = c", "Line 2: aX + bY = c"},
     .intersectionTop = 8,
     .parallel = "The lines are parallel",
     .intersectionLabel = "Point of intersection:  X: ",
     .yLabel = " Y: "},
    {.pointLineTitle = "AFSTAND FRA PUNKT TIL LINJE",
     .pointLineDescription = {"Udregner den afstand fra et punkt der står vinkelret på linjen,",
                              "i et koordinatsystem."},
     .lineHeading = "Linje: Y = aX + b",
     .pointHeading = "Punkt: (x,y)",
     .pointPointTitle = "AFSTAND FRA PUNKT TIL PUNKT",
     .pointPointDescription = {"Udregner afstanden fra et punkt til et andet, i et koordinatsystem,",
                               "og udregner linjens ligning, for den linje der går gennem de to punkter."},
     .pointHeadings = {"Punkt 1: (x,y)", "Punkt 2: (x,y)"},
     .promptA = " Angiv a: ",
     .promptB = " Angiv b: ",
     .promptC = " Angiv c: ",
     .promptX = " Angiv x: ",
     .promptY = " Angiv y: ",
     .distanceLabel = "Afstand: ",
     .equationLabel = "Ligning: ",
     .equationY = "Y = ",
     .equationX = " X + ",
     .intersectionTitle = "LINIERS SKÆRINGSPUNKT",
     .intersectionDescription = {"Beregner skæringspunktet for to linjer i et koordinatsystem.", ""},
     .lineHeadings = {"Linje 1: aX + bY = c", "Linje 2: aX + bY = c"},
     .intersectionTop = 7,
     .parallel = "Linierne er parallele",
     .intersectionLabel = "Skæringspunkt:  X: ",
     .yLabel = " Y: "},
};

// The start of every pass: the frame with the title and the description
// (one or two rows from row 4, an empty second one is skipped).
void StartPass(Program& program, std::string_view title, const std::string_view (&description)[2]) {
  CalculatorFrame(program.console, title, {description[0], description[1]});
}

// A heading and the point's x and y on the two rows below it.
Point AskPoint(Program& program, const PlaneGeometryTexts& t, int row, std::string_view heading) {
  WriteBlockHeading(program.console, row, heading);
  // Named locals fix the order of the questions, x before y; as arguments of one function call
  // their order would be unspecified.
  const double x = AskReal(program, {.row = row + 1}, t.promptX);
  const double y = AskReal(program, {.row = row + 2}, t.promptY);
  return {x, y};
}

// A heading and the line's a, b and c on the three rows below it.
Line AskLine(Program& program, const PlaneGeometryTexts& t, int row, std::string_view heading) {
  // The block takes four rows counted from its heading, which the callers' row numbers must allow
  // for.
  WriteBlockHeading(program.console, row, heading);
  const double a = AskReal(program, {.row = row + 1}, t.promptA);
  const double b = AskReal(program, {.row = row + 2}, t.promptB);
  const double c = AskReal(program, {.row = row + 3}, t.promptC);
  return {a, b, c};
}

// The colour is set on each call, so a label can follow a number without depending on the colour
// left behind.
void WriteLabel(Console& console, std::string_view label) {
  console.TextColor(LightGray);
  console.Write(label);
}

}  // namespace

void RunDistancePointLine(Program& program) {
  const HelpTopicScope help(program, topic::kPointToLine);
  const PlaneGeometryTexts& t = TextsFor(program, kPlaneGeometryTexts);
  do {
    StartPass(program, t.pointLineTitle, t.pointLineDescription);
    // The line is asked for here and not through AskLine, because it is given as Y = aX + b and
    // has no c.
    WriteBlockHeading(program.console, 8, t.lineHeading);
    const double a = AskReal(program, {.row = 9}, t.promptA);
    const double b = AskReal(program, {.row = 10}, t.promptB);
    const Point point = AskPoint(program, t, 12, t.pointHeading);
    // The point block starts on row 12 and ends with y on row 14, so row 17 leaves two rows free
    // above the result.
    WriteResult(program, 17, t.distanceLabel, DistancePointLine(a, b, point), kResultNotation);
  } while (AfterResultPrompt(program, PromptVariant::MainMenu));
}

void RunDistancePointPoint(Program& program) {
  const HelpTopicScope help(program, topic::kPointToPoint);
  const PlaneGeometryTexts& t = TextsFor(program, kPlaneGeometryTexts);
  Console& console = program.console;
  do {
    StartPass(program, t.pointPointTitle, t.pointPointDescription);
    const Point p1 = AskPoint(program, t, 8, t.pointHeadings[0]);
    const Point p2 = AskPoint(program, t, 12, t.pointHeadings[1]);
    WriteResult(program, 17, t.distanceLabel, DistancePointPoint(p1, p2), kResultNotation);
    // Two points with the same x have no equation of this form; row 18 is then not written and the
    // distance stands alone.
    if (const auto line = LineThrough(p1, p2)) {
      console.GotoXY(1, 18);
      WriteLabel(console, t.equationLabel);
      console.TextColor(LightGreen);
      console.Write(t.equationY);
      WriteNumber(program, line->slope, kEquationNotation);
      // Set again because WriteNumber ran in between, and the colour it leaves is not relied upon.
      console.TextColor(LightGreen);
      console.Write(t.equationX);
      WriteNumber(program, line->intercept, kEquationNotation);
    }
  } while (AfterResultPrompt(program, PromptVariant::MainMenu));
}

void RunLinesIntersection(Program& program) {
  const HelpTopicScope help(program, topic::kLinesIntersection);
  const PlaneGeometryTexts& t = TextsFor(program, kPlaneGeometryTexts);
  Console& console = program.console;
  // The layout of both blocks and of the result hangs on this one row. With top = 8 the lines take
  // rows 8 to 11 and 13 to 16 and the result goes to 18; with top = 7 each of them is a row
  // higher.
  const int top = t.intersectionTop;
  do {
    StartPass(program, t.intersectionTitle, t.intersectionDescription);
    const Line l1 = AskLine(program, t, top, t.lineHeadings[0]);
    const Line l2 = AskLine(program, t, top + 5, t.lineHeadings[1]);
    // A determinant beyond the double range still yields a point, made of NaNs, so it takes this
    // branch and is not reported as parallel.
    if (const auto point = LinesIntersection(l1, l2)) {
      console.GotoXY(1, top + 10);
      WriteLabel(console, t.intersectionLabel);
      WriteNumber(program, point->x, kResultNotation);
      WriteLabel(console, t.yLabel);
      WriteNumber(program, point->y, kResultNotation);
    } else {
      // Two identical lines end here as well, since their determinant is also 0. The row is fixed
      // at 17 and does not follow top: it is directly below the last prompt when top is 8, and one
      // row further down when it is 7.
      CentredLine(console, LightRed, 17, t.parallel);
    }
  } while (AfterResultPrompt(program, PromptVariant::MainMenu));
}

}  // namespace zyrak
