/*
 * Types numbers into the area and volume screen for one figure at a time and compares what
 * appears, cell by cell and colour by colour. A table holds the keys and the expected rows for
 * each figure in English and Danish, and one loop plays them against a fresh screen. Two further
 * tests cover a result too large for a double and the question that follows a result. The checks
 * depend on order: a prompt is read before its number is typed, and results only after the last
 * field.
 */
#include "calc/area_volume_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_test.h"

namespace zyrak {
namespace {

using test::Cells;
using test::ScreenTest;

// One number field; typed goes in without the Enter, which the loop adds.
struct Field {
  int row;
  std::string prompt, typed;
};

struct Result {
  int row;
  std::string text;  // from column 1: label and number
};

// Inputs stand in the order the screen asks for them and must not be empty, since the last one's
// row is where the search for results starts. Results run from top to bottom.
struct FigureCase {
  AreaFigure figure;
  Language language;
  std::string title;
  std::vector<Field> inputs;
  std::vector<Result> results;
};

// Numbers are padded to ten places after the label's own space, so 6.0000000 has two spaces before
// it and 113.0973355 one. The sphere of radius 3 has 36π for both surface and volume. The cone
// with sideline 7 gives π · 3 · 7, so the typed sideline counts, not the 5 that radius 3 and
// height 4 would imply.
const FigureCase kFigureCases[] = {
    {AreaFigure::kParallelogram,
     Language::English,
     "PARALLELOGRAM",
     {{5, "State height: ", "2"}, {7, "State baseline: ", "3"}},
     {{9, "Area:  6.0000000"}}},
    {AreaFigure::kCircle,
     Language::English,
     "CIRCLE",
     {{5, "State radius: ", "1"}},
     {{7, "Area:  3.1415927"}, {8, "Circumference:  6.2831853"}}},
    {AreaFigure::kCylinder,
     Language::English,
     "CYLINDER",
     {{5, "State base radius: ", "1"}, {7, "State height: ", "2"}},
     {{9, "Curved surface: 12.5663706"}, {11, "Volume:  6.2831853"}}},
    {AreaFigure::kTrapezium,
     Language::English,
     "TRAPEZIUM",
     {{5, "State height: ", "2"},
      {7, "Lenght of parallel side a: ", "3"},
      {9, "Lenght of parallel side b: ", "5"}},
     {{11, "Area:  8.0000000"}}},
    {AreaFigure::kSphere,
     Language::English,
     "SPHERE",
     {{5, "State radius: ", "3"}},
     {{7, "Surface: 113.0973355"}, {9, "Volume: 113.0973355"}}},
    {AreaFigure::kCone,
     Language::English,
     "CONE",
     {{5, "State base radius: ", "3"}, {7, "State height: ", "4"}, {9, "State lenght of sideline: ", "7"}},
     {{11, "Curved surface: 65.9734457"}, {13, "Volume: 37.6991118"}}},
    {AreaFigure::kEllipse,
     Language::English,
     "ELLIPSE",
     {{5, "State 1. half axis: ", "2"}, {6, "State 2. half axis: ", "3"}},
     {{8, "Area: 18.8495559"}}},
    {AreaFigure::kParallelogram,
     Language::Danish,
     "PARALLELOGRAM",
     {{5, "Angiv højde: ", "-2"}, {7, "Angiv grundlinje: ", "3"}},
     {{9, "Areal: -6.0000000"}}},
    {AreaFigure::kCircle,
     Language::Danish,
     "CIRKEL",
     {{5, "Angiv radius: ", "0"}},
     {{7, "Areal:  0.0000000"}, {8, "Omkreds:  0.0000000"}}},
    {AreaFigure::kCylinder,
     Language::Danish,
     "CYLINDER",
     {{5, "Angiv grundfladeradius: ", "1"}, {7, "Angiv højde: ", "2"}},
     {{9, "Krumme overflade: 12.5663706"}, {11, "Rumfang:  6.2831853"}}},
    {AreaFigure::kTrapezium,
     Language::Danish,
     "TRAPEZ",
     {{5, "Angiv højde: ", "2"},
      {7, "Længde af parallel side a: ", "3"},
      {9, "Længde af parallel side b: ", "5"}},
     {{11, "Areal:  8.0000000"}}},
    {AreaFigure::kSphere,
     Language::Danish,
     "KUGLE",
     {{5, "Angiv radius: ", "3"}},
     {{7, "Overflade: 113.0973355"}, {9, "Rumfang: 113.0973355"}}},
    {AreaFigure::kCone,
     Language::Danish,
     "KEGLE",
     {{5, "Angiv grundfladeradiusradius: ", "3"}, {7, "Angiv højde: ", "4"}, {9, "Angiv sidelinje: ", "5"}},
     {{11, "Krumme overflade: 47.1238898"}, {13, "Rumfang: 37.6991118"}}},
    {AreaFigure::kEllipse,
     Language::Danish,
     "ELLIPSE",
     {{5, "Angiv 1. halvakse: ", "2"}, {6, "Angiv 2. halvakse: ", "3"}},
     {{8, "Areal: 18.8495559"}}},
};

TEST(AreaFigureScreen, RowsColumnsAndColoursOfEachFigure) {
  for (const FigureCase& c : kFigureCases) {
    // Some titles are the same in both languages, so the trace names the language too.
    SCOPED_TRACE(c.title + (c.language == Language::English ? " (English)" : " (Danish)"));
    ScreenTest t([&c](Program& p) { RunAreaFigure(p, c.figure); }, c.language);
    // Centred titles: the 7 cells of ELLIPSE start at column 40 - 3 = 37.
    EXPECT_EQ(t.text(40 - Cells(c.title) / 2, 2, Cells(c.title)), c.title);
    EXPECT_EQ(t.fg(40 - Cells(c.title) / 2, 2), White);
    for (const Field& f : c.inputs) {
      // Width in screen columns, not bytes: a letter such as ø takes one column but more than one
      // byte in UTF-8.
      const int width = Cells(f.prompt);
      EXPECT_EQ(t.text(1, f.row, width), f.prompt);
      EXPECT_EQ(t.fg(1, f.row), LightGray);
      EXPECT_EQ(t.cursorColumn(), width + 1);
      EXPECT_EQ(t.cursorRow(), f.row);
      t.keys(f.typed + "<enter>");
      EXPECT_EQ(t.fg(width + 1, f.row), LightGreen);
    }
    int lastRow = c.inputs.back().row;
    for (const Result& r : c.results) {
      // Rows between the last field and a result, or between two results, must be blank: for the
      // cylinder, rows 8 and 10.
      for (int row = lastRow + 1; row < r.row; ++row) EXPECT_EQ(t.row(row), std::string(80, ' ')) << row;
      lastRow = r.row;
      EXPECT_EQ(t.row(r.row).substr(0, r.text.size()), r.text);
      EXPECT_EQ(t.row(r.row).substr(r.text.size()), std::string(80 - Cells(r.text), ' '));
      EXPECT_EQ(t.fg(1, r.row), LightGray);
      // The last cell of the text is the number's final digit, so label and number are checked for
      // their separate colours.
      EXPECT_EQ(t.fg(Cells(r.text), r.row), LightGreen);
    }
    EXPECT_EQ(t.text(27, 23, 18),
              c.language == Language::English ? "or return to the (" : "gå til (U)ndermenu");
  }
}

TEST(AreaFigureScreen, ResultsBeyondTheDoubleRangeAreNumbersToo) {
  // r · r leaves the double range but not the extended one the area is printed from.
  ScreenTest t([](Program& p) { RunAreaFigure(p, AreaFigure::kCircle); }, Language::Danish);
  t.keys("1e200<enter>");
  EXPECT_EQ(t.text(1, 7, 33), "Areal:  3.14159265358979305E+0400");
  // Column 8 is the blank that pads the number, already in the number's colour.
  EXPECT_EQ(t.fg(8, 7), LightGreen);
  EXPECT_EQ(t.text(1, 8, 35), "Omkreds:  6.28318530717958629E+0200");
  EXPECT_EQ(t.fg(12, 8), LightGreen);
}

TEST(AreaFigureScreen, StayAsksTheSameFigureAgainAndLeaveReturns) {
  ScreenTest t([](Program& p) { RunAreaFigure(p, AreaFigure::kEllipse); });
  t.keys("2<enter>3<enter>h");
  EXPECT_EQ(t.text(37, 2, 7), "ELLIPSE");
  // Row 8 held the first area, so a blank row shows that staying clears the old result.
  EXPECT_EQ(t.row(8), std::string(80, ' '));
  EXPECT_EQ(t.cursorRow(), 5);
  EXPECT_EQ(t.cursorColumn(), 21);
  t.keys("1<enter>1<enter>");
  EXPECT_EQ(t.text(1, 8, 16), "Area:  3.1415927");
  // A key that is neither answer leaves the question waiting. The answers work in either case
  // here: a small h stayed, a capital S leaves.
  t.keys("m");
  EXPECT_FALSE(t.finished());
  t.keys("S");
  EXPECT_TRUE(t.finished());
}

}  // namespace
}  // namespace zyrak
