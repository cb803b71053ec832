/*
 * Drives the space vector calculators through the headless screen harness and compares the cells,
 * colours and cursor they leave with literal rows. A VectorScreen starts one calculator, keys()
 * types the script, and the checks then read the text back, so typing must come before the reads
 * it explains. The drawing hooks installed by the fixture record their vectors in the drawings
 * member instead of running the real viewer. Layout is covered by a parameter table, while the
 * tests after it follow sequences: a screen cleared halfway, a picture shown and left, results too
 * large to print, and a second pass.
 */
#include "vectors/space_vector_screens.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "vector_screen_fixture.h"

namespace zyrak {
namespace {

using test::Numbers;
using test::Screen;
using test::VectorScreen;

constexpr Language kEnglish = Language::English, kDanish = Language::Danish;

// The row comes first here and in the tables below, while the harness takes the column first; the
// loop that reads these entries swaps the two.
struct Text {
  int row, column;
  std::string text;
};

// One run of a screen: the inputs are typed in one go and the expected rows are read only after
// the last of them. Rows left out of the list are not checked, so a case names just the ones that
// tell it apart.
struct LayoutCase {
  const char* name;
  Screen screen;
  Language language;
  std::string inputs;
  std::vector<Text> expected;
  bool graphic;  // the graphic question follows the results
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the parameter in its
// output; without it the struct would be printed as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// Forty columns are enough to catch a result or error on a row that should be empty, since both
// start well to the left of column 40. Whatever stands further right goes unnoticed.
const std::string kBlank(40, ' ');
const std::string kEnglishError = "Error: Division with zero vector.",
                  kDanishError = "Fejl: Division med nulvektor.";

class SpaceVectorLayout : public testing::TestWithParam<LayoutCase> {};

// The results must be in place before the follow-up is read: a case with a picture has to end at
// the graphic question, one without it directly at the prompt for staying or leaving. Widths go
// through Cells because a Danish letter such as æ takes two bytes in UTF-8 but one cell on the
// screen.
TEST_P(SpaceVectorLayout, InputRowsResultRowsAndWhatFollows) {
  const LayoutCase& c = GetParam();
  VectorScreen s(c.screen, c.language);
  s.t.keys(c.inputs);
  for (const Text& e : c.expected) {
    EXPECT_EQ(s.t.text(e.column, e.row, test::Cells(e.text)), e.text) << "row " << e.row;
    // An error may be listed with its leading blanks or by its own column. With 23 blanks from
    // column 1, first is 23 and the colour is read at column 24, the same cell as an entry written
    // {19, 24, kEnglishError}. Only spaces come before it, so the byte offset equals the cell
    // offset. An all-blank row gives npos and skips the colour check.
    const size_t first = e.text.find_first_not_of(' ');
    const bool error = first != std::string::npos &&
                       (e.text.find(kEnglishError) == first || e.text.find(kDanishError) == first);
    if (error) {
      EXPECT_EQ(s.t.fg(e.column + static_cast<int>(first), e.row), LightRed);
    }
  }
  const std::string question = c.language == kEnglish ? "Graphic (Y/N)?" : "Grafik (J/N)?";
  const std::string prompt =
      c.language == kEnglish ? "Do you want to stay (H)ere" : "Vil du (B)live her eller";
  // The two outcomes sit on different rows, 23 for the question and 22 for the prompt. The
  // zero-vector cases expect the prompt, since there is no result to draw.
  if (c.graphic) {
    EXPECT_EQ(s.t.text(34, 23, test::Cells(question)), question);
  } else {
    EXPECT_EQ(s.t.text(27, 22, test::Cells(prompt)), prompt);
  }
}

// The inputs are small enough to check by hand. The length is √(9+16+144) = 13; (2,0,0) onto
// (1,-1,0) has the factor 2/2 = 1 and gives (1,-1,0); the skew lines give 2/√2 = 1.41421356. The
// English text for the projection onto a plane fills all 80 columns of row 4, and the blocks under
// it stand one row lower than in Danish, with the error on row 19 instead of 18. The case names
// become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpaceVectorLayout,
    testing::Values(
        LayoutCase{"LengthEnglish",
                   RunVectorLength,
                   kEnglish,
                   Numbers({"3", "4", "12"}),
                   {{7, 1, "X = 3 "}, {9, 1, "Z = 12"}, {10, 1, kBlank}, {11, 1, "Length: 13.00000000 "}},
                   false},
        LayoutCase{"LengthDanish",
                   RunVectorLength,
                   kDanish,
                   Numbers({"3", "4", "12"}),
                   {{8, 1, "Y = 4"}, {11, 1, "Længde: 13.00000000 "}},
                   false},
        LayoutCase{"ProjectionEnglish",
                   RunSpaceProjection,
                   kEnglish,
                   Numbers({"1", "2", "3", "0", "0", "2"}),
                   {{7, 1, kBlank},
                    {8, 1, "Vector to be projected: "},
                    {9, 1, " X = 1"},
                    {11, 1, " Z = 3"},
                    {13, 1, "Vector to be projected onto: "},
                    {14, 1, " X = 0"},
                    {16, 1, " Z = 2"},
                    {17, 1, kBlank},
                    {18, 1, "             X = 0.00000000 "},
                    {19, 1, "Projection:  Y = 0.00000000 "},
                    {20, 1, "             Z = 3.00000000 "}},
                   true},
        LayoutCase{"ProjectionDanish",
                   RunSpaceProjection,
                   kDanish,
                   Numbers({"2", "0", "0", "1", "-1", "0"}),
                   {{8, 1, "Vektor der skal projiceres: "},
                    {13, 1, "Vektor der skal projiceres på: "},
                    {18, 1, "             X = 1.00000000 "},
                    {19, 1, "Projektion:  Y = -1.00000000 "},
                    {20, 1, "             Z = 0.00000000 "}},
                   true},
        LayoutCase{"ProjectionOntoZero",
                   RunSpaceProjection,
                   kEnglish,
                   Numbers({"1", "2", "3", "0", "0", "0"}),
                   {{18, 1, kBlank}, {19, 1, std::string(23, ' ') + kEnglishError}, {20, 1, kBlank}},
                   false},
        LayoutCase{
            "OntoPlaneEnglishOneRowLower",
            RunProjectionOntoPlane,
            kEnglish,
            Numbers({"1", "2", "3", "0", "0", "1"}),
            {{4, 1, "Calculates the projection of a vector on a plane using the planes normal vector."},
             {5, 1, kBlank},
             {7, 1, kBlank},
             {8, 1, "Vector: "},
             {9, 1, " X = 1"},
             {13, 1, "Normal vector to the plane: "},
             {16, 1, " Z = 1"},
             {18, 1, "             X = 1.00000000 "},
             {19, 1, "Projection:  Y = 2.00000000 "},
             {20, 1, "             Z = 0.00000000 "}},
            true},
        LayoutCase{"OntoPlaneDanish",
                   RunProjectionOntoPlane,
                   kDanish,
                   Numbers({"1", "0", "0", "1", "-1", "0"}),
                   {{7, 1, "Vektor: "},
                    {8, 1, " X = 1"},
                    {12, 1, "Normalvektor for planen: "},
                    {15, 1, " Z = 0"},
                    {17, 1, "             X = 0.50000000 "},
                    {18, 1, "Projektion:  Y = 0.50000000 "},
                    {19, 1, "             Z = 0.00000000 "},
                    {20, 1, kBlank}},
                   true},
        LayoutCase{"OntoPlaneZeroNormalEnglish",
                   RunProjectionOntoPlane,
                   kEnglish,
                   Numbers({"1", "0", "0", "0", "0", "0"}),
                   {{18, 1, kBlank}, {19, 24, kEnglishError}},
                   false},
        LayoutCase{"OntoPlaneZeroNormalDanish",
                   RunProjectionOntoPlane,
                   kDanish,
                   Numbers({"1", "0", "0", "0", "0", "0"}),
                   {{17, 1, kBlank}, {18, 1, std::string(24, ' ') + kDanishError}},
                   false},
        LayoutCase{"CrossProductEnglish",
                   RunCrossProduct,
                   kEnglish,
                   Numbers({"2", "3", "4", "5", "6", "7"}),
                   {{8, 1, "Vector 1: "},
                    {13, 1, "Vector 2: "},
                    {16, 1, " Z = 7"},
                    {18, 1, "                 X = -3.00000000 "},
                    {19, 1, "Vector product:  Y = 6.00000000 "},
                    {20, 1, "                 Z = -3.00000000 "}},
                   true},
        LayoutCase{"CrossProductDanishParallel",
                   RunCrossProduct,
                   kDanish,
                   Numbers({"1", "0", "0", "2", "0", "0"}),
                   {{8, 1, "Vektor 1: "},
                    {18, 1, "                X = 0.00000000 "},
                    {19, 1, "Vektorprodukt:  Y = 0.00000000 "},
                    {20, 1, "                Z = 0.00000000 "}},
                   true},
        LayoutCase{"PointPlaneEnglish",
                   RunPointPlaneDistance,
                   kEnglish,
                   Numbers({"1", "2", "3", "0", "0", "1", "0"}),
                   {{7, 1, "Point: "},
                    {8, 1, " x = 1"},
                    {10, 1, " z = 3"},
                    {12, 1, "Plane: aX + bY + cZ + d = 0 "},
                    {13, 1, " a = 0"},
                    {16, 1, " d = 0"},
                    {17, 1, kBlank},
                    {18, 1, "Distance: 3.00000000 "}},
                   false},
        LayoutCase{
            "PointPlaneDanishOnThePlane",
            RunPointPlaneDistance,
            kDanish,
            Numbers({"1", "1", "0", "1", "-1", "0", "0"}),
            {{7, 1, "Punkt: "}, {12, 1, "Plan: aX + bY + cZ + d = 0 "}, {18, 1, "Afstand: 0.00000000 "}},
            false},
        LayoutCase{"PointPlaneNoNormal",
                   RunPointPlaneDistance,
                   kEnglish,
                   Numbers({"1", "2", "3", "0", "0", "0", "4"}),
                   {{18, 1, kBlank}, {19, 24, kEnglishError}},
                   false},
        LayoutCase{"SkewLinesEnglish",
                   RunSkewLinesDistance,
                   kEnglish,
                   Numbers({"0", "0", "0", "0", "0", "5", "1", "0", "0", "0", "1", "0"}),
                   {{7, 1, "Vector of direction for line 1: "},
                    {8, 1, " X = 1"},
                    {12, 1, "Vector of direction for line 2: "},
                    {13, 1, " X = 0"},
                    {16, 1, kBlank},
                    {17, 1, "Distance: 5.00000000 "}},
                   false},
        LayoutCase{"SkewLinesDanish",
                   RunSkewLinesDistance,
                   kDanish,
                   Numbers({"0", "0", "0", "0", "0", "2", "1", "0", "0", "0", "1", "1"}),
                   {{7, 1, "Retningsvektor for linje 1: "},
                    {12, 1, "Retningsvektor for linje 2: "},
                    {17, 1, "Afstand: 1.41421356 "}},
                   false},
        LayoutCase{"SkewLinesParallelEnglish",
                   RunSkewLinesDistance,
                   kEnglish,
                   Numbers({"0", "0", "0", "1", "0", "0", "1", "1", "1", "2", "2", "2"}),
                   {{17, 1, kBlank}, {18, 1, std::string(23, ' ') + kEnglishError}},
                   false},
        LayoutCase{"SkewLinesParallelDanish",
                   RunSkewLinesDistance,
                   kDanish,
                   Numbers({"0", "0", "0", "1", "0", "0", "1", "1", "1", "2", "2", "2"}),
                   {{17, 1, kBlank}, {18, 25, kDanishError}},
                   false}),
    [](const testing::TestParamInfo<LayoutCase>& param) { return std::string(param.param.name); });

// The heading is checked before any key is typed, so it must already stand while the first field
// waits for input.
TEST(SpaceVectorScreens, DescriptionsAndTitles) {
  // An empty row5 is a real expectation: the description takes one row and the row below it must
  // be blank.
  struct Case {
    Screen screen;
    Language language;
    std::string title, row4, row5;
  };
  const Case cases[] = {
      {RunSpaceProjection, kEnglish, "PROJECTION OF A VECTOR ON A VECTOR IN 3D",
       "Calculates the projection of a vector onto another vector in 3D,",
       "using the two vectors co-ordinates."},
      {RunCrossProduct, kDanish, "VEKTORPRODUKT", "Udregner vektorproduktet (krydsprodukt) for to vektorer.",
       "Vektorproduktet er normalvektor til det plan der udspændes af de to vektorer."},
      {RunSkewLinesDistance, kDanish, "AFSTAND MELLEM VINDSKÆVE LINJER",
       "Udregner den vinkelrette afstand mellem to linjer i rummet.", ""},
      {RunVectorLength, kDanish, "LÆNGDE AF VEKTOR I RUMMET",
       "Udregner længden af en 3D vektor ud fra vektorens koordinater.", ""},
  };
  // Cutting the blanks at both ends leaves the indentation of a row unchecked. For "  AB " first
  // is 2 and the last letter is at 3, so the length is 3 - 2 + 1 = 2. A row of blanks has to be
  // caught first, because substr throws when it starts at npos.
  const auto trimmed = [](const std::string& row) {
    const size_t first = row.find_first_not_of(' ');
    return first == std::string::npos ? "" : row.substr(first, row.find_last_not_of(' ') - first + 1);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    VectorScreen s(c.screen, c.language);
    EXPECT_EQ(trimmed(s.t.row(2)), c.title);
    EXPECT_EQ(s.t.fg(40, 2), White);
    EXPECT_EQ(trimmed(s.t.row(4)), c.row4);
    EXPECT_EQ(trimmed(s.t.row(5)), c.row5);
    EXPECT_EQ(s.t.fg(40, 4), Yellow);
  }
}

// The twelve inputs do not fit on one screen, so the calculator asks for the two points, clears
// the area and then asks for the two directions in the same place. Anything left over from the
// points would be read as part of the directions.
TEST(SpaceVectorScreens, SkewLinesBlankTheInputAreaBeforeTheDirections) {
  VectorScreen s(RunSkewLinesDistance);
  // Three numbers complete the first point only. The label of the next field is then already up,
  // with nothing typed after it.
  s.t.keys(Numbers({"1", "2", "3"}));
  EXPECT_EQ(s.t.text(1, 7, 16), "Point on line 1:");
  EXPECT_EQ(s.t.text(1, 8, 6), " x = 1");
  EXPECT_EQ(s.t.text(1, 12, 16), "Point on line 2:");
  EXPECT_EQ(s.t.text(1, 13, 5), " x = ");
  // The sixth number is what triggers the clearing; no further key is needed before the direction
  // heading appears.
  s.t.keys(Numbers({"4", "5", "6"}));
  EXPECT_EQ(s.t.row(6), std::string(80, ' '));
  EXPECT_EQ(s.t.text(1, 7, 32), "Vector of direction for line 1: ");
  EXPECT_EQ(s.t.fg(1, 7), LightCyan);
  // The capital X tells the new label from the small x of the point that stood on this row. The
  // label takes five cells, so the sixth must be blank, and the cursor waits there at column 6.
  EXPECT_EQ(s.t.text(1, 8, 6), " X =  ");
  EXPECT_EQ(s.t.cursorColumn(), 6);
  EXPECT_EQ(s.t.cursorRow(), 8);
  // The rows are checked for their background as well as their text, since a clear in the wrong
  // colour would leave blank but visibly different rows. Starting at row 9 also shows that the
  // labels of later fields are not drawn ahead of time.
  for (int row = 9; row <= 23; ++row) {
    EXPECT_EQ(s.t.row(row), std::string(80, ' ')) << row;
    EXPECT_EQ(s.t.bg(1, row), Blue) << row;
  }
  EXPECT_EQ(s.t.text(1, 24, 80), std::string(80, ' '));
}

// Follows the graphic question from a refused key to the picture and back. The screen after the
// picture has to match the one a user gets by answering no, which is why every case is run twice.
TEST(SpaceVectorScreens, ViewerGetsTheVectorsAndTheTextScreenComesBack) {
  struct Case {
    Screen screen;
    Language language;
    // The ignored keys include the yes letter of the other language: "j" in English and "y" in
    // Danish must leave the question standing. The accepted letters are given in both cases to
    // show that either works.
    std::string inputs, ignored, yes;
    // The inputs come first in yellow and the result last in light cyan. The projection onto a
    // plane passes on two vectors only, leaving out the normal, and a cross product of zero is
    // still handed over.
    std::vector<SceneVector> shown;
  };
  const Case cases[] = {
      {RunSpaceProjection,
       kEnglish,
       Numbers({"1", "2", "3", "0", "0", "2"}),
       "j",
       "y",
       {{{1, 2, 3}, Yellow}, {{0, 0, 2}, Yellow}, {{0, 0, 3}, LightCyan}}},
      {RunProjectionOntoPlane,
       kDanish,
       Numbers({"1", "2", "3", "0", "0", "1"}),
       "y",
       "J",
       {{{1, 2, 3}, Yellow}, {{1, 2, 0}, LightCyan}}},
      {RunCrossProduct,
       kEnglish,
       Numbers({"1", "0", "0", "2", "0", "0"}),
       "<esc><enter>",
       "Y",
       {{{1, 0, 0}, Yellow}, {{2, 0, 0}, Yellow}, {{0, 0, 0}, LightCyan}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inputs);
    // The reference run declines the picture. Its screen is copied, so it can be compared after
    // the second run has gone through the viewer.
    VectorScreen no(c.screen, c.language);
    no.t.keys(c.inputs + "n");
    const TextScreen expected = no.t.backend().shown();

    VectorScreen s(c.screen, c.language);
    s.t.keys(c.inputs + c.ignored);
    // The hook records its vectors before it waits for a key, so an empty list proves that the
    // ignored keys did not start a drawing.
    EXPECT_TRUE(s.drawings.space.empty());
    s.t.keys(c.yes);
    // This has to stop the test on failure, because the next check reads element 0.
    ASSERT_EQ(s.drawings.space.size(), 1u);
    EXPECT_EQ(s.drawings.space[0], c.shown);
    EXPECT_TRUE(s.t.backend().pictureShown());
    // The recording hook waits for one key and then leaves the picture, so this key ends the
    // drawing and does not answer the prompt behind it.
    s.t.keys("<esc>");
    EXPECT_FALSE(s.t.backend().pictureShown());
    // Compares the cells only; the position and visibility of the cursor are not part of this
    // check.
    EXPECT_TRUE(s.t.backend().shown().cells == expected.cells);
    EXPECT_TRUE(s.drawings.plane.empty());
  }
}

// Every input here fits in a double but its result does not: 1e200 · 1e200 = 1e400, and 1.7e308 ·
// √2 is about 2.4e308, while the largest double is about 1.8e308. Such a result is replaced by
// words, and the graphic question is skipped although the vectors themselves are valid.
TEST(SpaceVectorScreens, ResultsBeyondTheDoubleRangeSayTooLargeAndAreNotDrawn) {
  struct Case {
    Screen screen;
    Language language;
    std::string inputs;
    int row;
    std::string line, prompt;
  };
  const Case cases[] = {
      {RunCrossProduct, kEnglish, Numbers({"1e200", "0", "0", "0", "1e200", "0"}), 20,
       "                 Z = number too large", "Do you want to stay (H)ere"},
      {RunCrossProduct, kDanish, Numbers({"1e200", "0", "0", "0", "1e200", "0"}), 20,
       "                Z = tallet er for stort", "Vil du (B)live her eller"},
      {RunVectorLength, kEnglish, Numbers({"1.7e308", "1.7e308", "0"}), 11, "Length: number too large",
       "Do you want to stay (H)ere"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inputs);
    VectorScreen s(c.screen, c.language);
    s.t.keys(c.inputs);
    // One cell more than the text is read, so that a digit or letter left directly after the
    // message fails the check.
    EXPECT_EQ(s.t.text(1, c.row, test::Cells(c.line) + 1), c.line + " ");
    // The line starts in column 1, so its width is also the column of its last character, which
    // lies inside the message and not in the label.
    EXPECT_EQ(s.t.fg(test::Cells(c.line), c.row), LightRed);
    // The after-result prompt is up at once: no graphic question came first.
    EXPECT_EQ(s.t.text(27, 22, test::Cells(c.prompt)), c.prompt);
    // Both yes letters are typed, so one script covers both languages; with no graphic question
    // pending, neither may open a picture.
    s.t.keys("yj");
    EXPECT_TRUE(s.drawings.space.empty());
  }
}

// The keys differ by language and overlap: "h" stays in English, while staying is "b" in Danish.
// The test goes through the calculator twice in one run to show that nothing carries over from the
// first pass.
TEST(SpaceVectorScreens, StayStartsAFreshPassAndTheSubmenuKeyLeaves) {
  for (Language language : {kEnglish, kDanish}) {
    VectorScreen s(RunPointPlaneDistance, language);
    s.t.keys(Numbers({"1", "2", "3", "0", "0", "1", "0"}));
    s.t.keys(language == kEnglish ? "h" : "b");
    // The old distance must be gone from row 18 and the cursor back in the first field, at column
    // 6 of row 8, before new input is typed.
    EXPECT_EQ(s.t.row(18), std::string(80, ' '));
    EXPECT_EQ(s.t.cursorColumn(), 6);
    EXPECT_EQ(s.t.cursorRow(), 8);
    // The normal is now zero, so the second pass ends in the error; the prompt must come up after
    // that too.
    s.t.keys(Numbers({"1", "2", "3", "0", "0", "0", "0"}));
    // Neither key may end the calculator. The Danish run types the English stay letter here.
    s.t.keys(language == kEnglish ? "m" : "h");
    EXPECT_FALSE(s.t.finished());
    // Sent as a capital, while the stay key above was a small letter.
    s.t.keys(language == kEnglish ? "S" : "U");
    EXPECT_TRUE(s.t.finished());
  }
}

}  // namespace
}  // namespace zyrak
