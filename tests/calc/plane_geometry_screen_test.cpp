/*
 * Checks three plane geometry screens in English and Danish: distance from a point to a line,
 * distance between two points with the equation of their line, and the intersection of two lines.
 * Each test types the inputs and then reads text and colours from the screen. TypeFields checks
 * prompts as it types, Centred reads a line where centred text belongs, and the point-to-line test
 * compares a snapshot of the whole screen. Special inputs cover vertical and parallel lines and
 * numbers beyond the double range.
 */
#include "calc/plane_geometry_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_checks.h"
#include "screen_test.h"

namespace zyrak {
namespace {

using test::Cells;
using test::ScreenTest;

const std::string kBlankRow(80, ' ');

// The text centred on `row` as CentredLine puts it.
std::string Centred(ScreenTest& t, int row, const std::string& text) {
  // The half is rounded down: 18 cells start at column 31, and 21 cells at column 30. The result
  // equals the text just when it stands at that place, so callers compare it with the text they
  // passed.
  return t.text(40 - Cells(text) / 2, row, Cells(text));
}

// Types the fields one after another: checks each prompt (LightGray, at
// column 1) and that the field starts right behind it.
void TypeFields(ScreenTest& t, const std::vector<std::pair<int, std::string>>& prompts,
                const std::vector<std::string>& values) {
  // prompts and values are paired by index, so values needs at least as many entries. The pairs
  // must follow the order in which the screen asks, because the cursor is checked before each
  // answer.
  for (size_t k = 0; k < prompts.size(); ++k) {
    const auto& [row, prompt] = prompts[k];
    SCOPED_TRACE(prompt);
    EXPECT_EQ(t.text(1, row, Cells(prompt)), prompt);
    EXPECT_EQ(t.fg(2, row), LightGray);
    EXPECT_EQ(t.cursorRow(), row);
    EXPECT_EQ(t.cursorColumn(), Cells(prompt) + 1);
    // Enter comes before the colour check and also opens the next field, which the next round
    // expects.
    t.keys(values[k] + "<enter>");
    EXPECT_EQ(t.fg(Cells(prompt) + 1, row), LightGreen);
  }
}

// The whole screen after one pass, as a snapshot (text, then the colour
// runs): the heading, the description in Yellow, the two blocks of inputs
// under their LightCyan headings with the fields in LightGreen, the distance
// on row 17 and the after-result prompt.
TEST(PointLineScreen, RowsColumnsAndColours) {
  struct Case {
    Language language;
    std::string a, b, x, y, snapshot;
  };
  // With the line Y = X + 1 and the point (0, 0) the distance is 1 / √2 = 0.7071068. The number is
  // padded to ten cells, which gives the second blank behind the colon. In the colour part each
  // run reads first-last column, then foreground/background as hex digits: A is the LightGreen of
  // the fields, B the LightCyan of the headings and E the Yellow of the description. A field's
  // colour reaches to column 80, however short the answer.
  const Case cases[] = {
      {Language::English, " State a: ", " State b: ", " State x: ", " State y: ",
       R"(────────────────────────────────────────────────────────────────────────────────
                          DISTANCE FROM POINT TO LINE
────────────────────────────────────────────────────────────────────────────────
   Calculates the distance from a point which is perpendicular on the line,
                         in a system of co-ordinates.


Line: Y = aX + b
 State a: 1
 State b: 1

Point: (x,y)
 State x: 0
 State y: 0


Distance:  0.7071068




                         Do you want to stay (H)ere
                         or return to the (M)ain menu


colours:
1: 1-80 4/1
2: 1-26 7/1, 27-53 F/1, 54-80 7/1
3: 1-80 4/1
4: 1-3 7/1, 4-75 E/1, 76-80 7/1
5: 1-25 7/1, 26-53 E/1, 54-80 7/1
6: 1-80 7/1
7: 1-80 7/1
8: 1-16 B/1, 17-80 7/1
9: 1-10 7/1, 11-80 A/1
10: 1-10 7/1, 11-80 A/1
11: 1-80 7/1
12: 1-12 B/1, 13-80 7/1
13: 1-10 7/1, 11-80 A/1
14: 1-10 7/1, 11-80 A/1
15: 1-80 7/1
16: 1-80 7/1
17: 1-10 7/1, 11-20 A/1, 21-80 7/1
18: 1-80 7/1
19: 1-80 7/1
20: 1-80 7/1
21: 1-80 7/1
22: 1-25 7/1, 26-53 E/3, 54-80 7/1
23: 1-25 7/1, 26-53 E/3, 54-55 E/0, 56-80 7/1
24: 1-27 7/1, 28-55 E/0, 56-80 7/1
25: 1-80 7/1
)"},
      {Language::Danish, " Angiv a: ", " Angiv b: ", " Angiv x: ", " Angiv y: ",
       R"(────────────────────────────────────────────────────────────────────────────────
                          AFSTAND FRA PUNKT TIL LINJE
────────────────────────────────────────────────────────────────────────────────
        Udregner den afstand fra et punkt der står vinkelret på linjen,
                             i et koordinatsystem.


Linje: Y = aX + b
 Angiv a: 1
 Angiv b: 1

Punkt: (x,y)
 Angiv x: 0
 Angiv y: 0


Afstand:  0.7071068




                          Vil du (B)live her eller
                          gå til (H)ovedmenu


colours:
1: 1-80 4/1
2: 1-26 7/1, 27-53 F/1, 54-80 7/1
3: 1-80 4/1
4: 1-8 7/1, 9-71 E/1, 72-80 7/1
5: 1-29 7/1, 30-50 E/1, 51-80 7/1
6: 1-80 7/1
7: 1-80 7/1
8: 1-17 B/1, 18-80 7/1
9: 1-10 7/1, 11-80 A/1
10: 1-10 7/1, 11-80 A/1
11: 1-80 7/1
12: 1-12 B/1, 13-80 7/1
13: 1-10 7/1, 11-80 A/1
14: 1-10 7/1, 11-80 A/1
15: 1-80 7/1
16: 1-80 7/1
17: 1-9 7/1, 10-19 A/1, 20-80 7/1
18: 1-80 7/1
19: 1-80 7/1
20: 1-80 7/1
21: 1-80 7/1
22: 1-26 7/1, 27-50 E/3, 51-80 7/1
23: 1-26 7/1, 27-50 E/3, 51-52 E/0, 53-80 7/1
24: 1-28 7/1, 29-52 E/0, 53-80 7/1
25: 1-80 7/1
)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(test::LanguageName(c.language));
    ScreenTest t(RunDistancePointLine, c.language);
    // Two calls, since a blank row and the heading of the point lie between the two blocks of
    // fields.
    TypeFields(t, {{9, c.a}, {10, c.b}}, {"1", "1"});
    TypeFields(t, {{13, c.x}, {14, c.y}}, {"0", "0"});
    // The snapshot has to be taken before the prompt is answered, as it includes the prompt on
    // rows 22 to 24.
    EXPECT_EQ(test::Snapshot(t), c.snapshot);
    t.keys(c.language == Language::English ? "s" : "u");  // the submenu letters do nothing here
    EXPECT_FALSE(t.finished());
    t.keys(c.language == Language::English ? "M" : "H");
    EXPECT_TRUE(t.finished());
  }
}

TEST(PointLineScreen, DistanceBeyondTheRange) {
  ScreenTest t(RunDistancePointLine);
  // Here a · x is 1e308 · 1e308 = 1e616, far beyond the double range, and the message takes the
  // place of the number, directly behind the label at column 11.
  t.keys("1e308<enter>1e308<enter>1e308<enter>0<enter>");
  EXPECT_EQ(t.text(1, 17, 26), "Distance: number too large");
  EXPECT_EQ(t.fg(11, 17), LightRed);
  // A new pass must remove the message and return to the field for a, whose prompt has 10 cells.
  t.keys("h");  // a fresh pass
  EXPECT_EQ(t.row(17), kBlankRow);
  EXPECT_EQ(t.cursorRow(), 9);
  EXPECT_EQ(t.cursorColumn(), 11);
}

TEST(PointPointScreen, DistanceAndEquationRows) {
  struct Case {
    Language language;
    std::string inputs, row17, row18;
  };
  // First case: the points (1, 2) and (3, 6) give √(4 + 16) = 4.4721360, slope 4 / 2 = 2 and
  // intercept 2 - 2 · 1 = 0. The fourth has equal x-values, a vertical line without a slope, so
  // row18 is empty. Ten cells are a minimum width for the numbers: in the last case they simply
  // grow and push the rest to the right.
  const Case cases[] = {
      {Language::English, "1<enter>2<enter>3<enter>6<enter>", "Distance:  4.4721360",
       "Equation: Y =     2.0000 X +     0.0000"},
      {Language::Danish, "4<enter>5<enter>0<enter>5<enter>", "Afstand:  4.0000000",
       "Ligning: Y =     0.0000 X +     5.0000"},
      {Language::English, "0<enter>-3<enter>1<enter>-1<enter>", "Distance:  2.2360680",
       "Equation: Y =     2.0000 X +    -3.0000"},
      {Language::English, "2<enter>1<enter>2<enter>7<enter>", "Distance:  6.0000000", ""},
      // A slope beyond the double range is still a number.
      {Language::Danish, "0<enter>0<enter>1e-300<enter>1e10<enter>", "Afstand: 10000000000.0000000",
       "Ligning: Y =  9.99999999999999975E+0309 X +     0.0000"},
      {Language::English, "-253<enter>8386860000000<enter>-546<enter>0<enter>",
       "Distance: 8386860000000.0000000", "Equation: Y = 28624095563.1399 X + 15628756177474.4027"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row17);
    const bool english = c.language == Language::English;
    ScreenTest t(RunDistancePointPoint, c.language);
    const std::string description[2] = {
        english ? "Calculates the distance from one point to another, in a system of co-ordinates,"
                : "Udregner afstanden fra et punkt til et andet, i et koordinatsystem,",
        english ? "and calculates the equation for the line which goes through the two points."
                : "og udregner linjens ligning, for den linje der går gennem de to punkter."};
    for (int k = 0; k < 2; ++k) EXPECT_EQ(Centred(t, 4 + k, description[k]), description[k]);
    EXPECT_EQ(t.text(1, 8, 14), english ? "Point 1: (x,y)" : "Punkt 1: (x,y)");
    const std::string x = english ? " State x: " : " Angiv x: ", y = english ? " State y: " : " Angiv y: ";
    EXPECT_EQ(t.text(1, 9, 10), x);
    // The four answers go in at once; the checks below then find the prompts of both points still
    // on the screen.
    t.keys(c.inputs);
    EXPECT_EQ(t.text(1, 12, 14), english ? "Point 2: (x,y)" : "Punkt 2: (x,y)");
    EXPECT_EQ(t.fg(1, 12), LightCyan);
    EXPECT_EQ(t.text(1, 10, 10), y);
    EXPECT_EQ(t.text(1, 13, 10), x);
    EXPECT_EQ(t.text(1, 14, 10), y);
    EXPECT_EQ(t.row(15), kBlankRow);
    EXPECT_EQ(t.row(16), kBlankRow);
    EXPECT_EQ(t.row(17).substr(0, c.row17.size()), c.row17);
    EXPECT_EQ(t.fg(Cells(c.row17), 17), LightGreen);
    // For a vertical line the distance stands alone. The continue skips the colour checks, which
    // need the text of the equation.
    if (c.row18.empty()) {
      EXPECT_EQ(t.row(18), kBlankRow);
      continue;
    }
    EXPECT_EQ(t.text(1, 18, Cells(c.row18)), c.row18);
    // Cells in the label with its blank: "Equation: " has 10 and "Ligning: " 9, so column label is
    // its last cell and label + 1 is the Y.
    const int label = english ? 10 : 9;
    EXPECT_EQ(t.fg(label, 18), LightGray);
    EXPECT_EQ(t.fg(label + 1, 18), LightGreen);            // "Y = "
    // With an intercept of ten cells this is the plus sign: the first equation has 39 cells and
    // its plus is in column 28. A wider intercept moves the column into the number, which has the
    // same colour.
    EXPECT_EQ(t.fg(Cells(c.row18) - 11, 18), LightGreen);  // " X + "
    EXPECT_EQ(t.fg(Cells(c.row18), 18), LightGreen);
  }
}

TEST(IntersectionScreen, RowsDifferBetweenTheLanguages) {
  struct Case {
    Language language;
    int firstHeading, resultRow;
    std::string line1, line2, a, result;
  };
  // The lines x + y = 2 and x - y = 0 meet at (1, 1). The English description takes two rows and
  // the Danish one a single row, so everything below is one row higher in Danish; the result is
  // ten rows under the first heading in both.
  const Case cases[] = {
      {Language::English, 8, 18, "Line 1: aX + bY = c", "Line 2: aX + bY = c",
       " State a: ", "Point of intersection:  X:  1.0000000 Y:  1.0000000"},
      {Language::Danish, 7, 17, "Linje 1: aX + bY = c", "Linje 2: aX + bY = c",
       " Angiv a: ", "Skæringspunkt:  X:  1.0000000 Y:  1.0000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line1);
    const bool english = c.language == Language::English;
    ScreenTest t(RunLinesIntersection, c.language);
    const std::string title = english ? "LINES INTERSECTION" : "LINIERS SKÆRINGSPUNKT";
    EXPECT_EQ(Centred(t, 2, title), title);
    if (english) {
      EXPECT_EQ(Centred(t, 4, "Calculates the point of intersection for two lines,"),
                "Calculates the point of intersection for two lines,");
      EXPECT_EQ(Centred(t, 5, "in a system of co-ordinates."), "in a system of co-ordinates.");
    } else {
      const std::string d = "Beregner skæringspunktet for to linjer i et koordinatsystem.";
      EXPECT_EQ(Centred(t, 4, d), d);
      EXPECT_EQ(t.fg(40 - Cells(d) / 2, 4), Yellow);
    }
    // The rows between description and first heading: 6 and 7 in English, 5 and 6 in Danish.
    for (int row = english ? 6 : 5; row < c.firstHeading; ++row) EXPECT_EQ(t.row(row), kBlankRow) << row;
    // A block is a heading, three fields and a blank row, hence the step of 5.
    const int h1 = c.firstHeading, h2 = c.firstHeading + 5;
    EXPECT_EQ(t.text(1, h1, Cells(c.line1)), c.line1);
    EXPECT_EQ(t.fg(1, h1), LightCyan);
    const std::string b = english ? " State b: " : " Angiv b: ", cc = english ? " State c: " : " Angiv c: ";
    TypeFields(t, {{h1 + 1, c.a}, {h1 + 2, b}, {h1 + 3, cc}}, {"1", "1", "2"});
    EXPECT_EQ(t.row(h1 + 4), kBlankRow);
    EXPECT_EQ(t.text(1, h2, Cells(c.line2)), c.line2);
    TypeFields(t, {{h2 + 1, c.a}, {h2 + 2, b}, {h2 + 3, cc}}, {"1", "-1", "0"});
    EXPECT_EQ(t.row(h2 + 4), kBlankRow);
    EXPECT_EQ(t.text(1, c.resultRow, Cells(c.result)), c.result);
    // find counts bytes from 0, so the two-byte letter in the Danish label is taken off again. In
    // English x is 24: X stands in column 25, its ten-cell number in columns 28 to 37, and x + 15
    // = 39 is the Y.
    const int x = static_cast<int>(c.result.find("X:")) - (english ? 0 : 1);  // Æ is one cell
    EXPECT_EQ(t.fg(1, c.resultRow), LightGray);
    EXPECT_EQ(t.fg(x + 5, c.resultRow), LightGreen);
    EXPECT_EQ(t.fg(x + 15, c.resultRow), LightGray);  // " Y: "
    EXPECT_EQ(t.fg(Cells(c.result), c.resultRow), LightGreen);
  }
}

// 1 · 2 - 1 · 2 = 0, so the lines have no single common point. The message is on row 17 in both
// languages, although the English coordinates would go on row 18; that row must stay blank.
TEST(IntersectionScreen, ParallelMessageOnRow17InBothLanguages) {
  for (Language language : {Language::English, Language::Danish}) {
    const std::string message =
        language == Language::English ? "The lines are parallel" : "Linierne er parallele";
    ScreenTest t(RunLinesIntersection, language);
    t.keys("1<enter>1<enter>2<enter>2<enter>2<enter>7<enter>");
    EXPECT_EQ(Centred(t, 17, message), message);
    EXPECT_EQ(t.fg(40 - Cells(message) / 2, 17), LightRed);
    EXPECT_EQ(t.row(18), kBlankRow);
  }
}

TEST(IntersectionScreen, NumbersBeyondTheRange) {
  ScreenTest t(RunLinesIntersection);
  // The product 1e200 · 1e200 = 1e400 is beyond the double range. Each coordinate shows the
  // message in its own place, so " Y: " keeps the label colour between two LightRed texts.
  t.keys("1e200<enter>0<enter>1<enter>0<enter>1e200<enter>1<enter>");
  EXPECT_EQ(t.text(1, 18, 63), "Point of intersection:  X: number too large Y: number too large");
  EXPECT_EQ(t.fg(28, 18), LightRed);
  EXPECT_EQ(t.fg(46, 18), LightGray);
}

}  // namespace
}  // namespace zyrak
