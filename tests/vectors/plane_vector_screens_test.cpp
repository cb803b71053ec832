/*
 * Types vectors into the angle, projection and area screens and compares the screen at each stop.
 * Four numbers lead either to a result followed by the graphic question, or to an error or
 * too-large message followed directly by the prompt to stay or leave. VectorScreen pairs the
 * screen, t, with drawings.plane, where requested drawings are recorded. The checks read the
 * screen while the program waits for a key, so their order relative to the t.keys calls matters.
 */
#include "vectors/plane_vector_screens.h"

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

// Strips spaces at both ends, so centred text can be compared without its column. A row of spaces
// gives an empty string; without that case, substr would be called with npos and throw.
std::string Trimmed(const std::string& row) {
  const size_t first = row.find_first_not_of(' ');
  return first == std::string::npos ? "" : row.substr(first, row.find_last_not_of(' ') - first + 1);
}

TEST(PlaneVectorScreens, InputRowsAndColours) {
  VectorScreen s(RunPlaneAngle);
  test::ScreenTest& t = s.t;
  EXPECT_EQ(Trimmed(t.row(2)), "ANGLE BETWEEN VECTORS IN THE PLANE");
  EXPECT_EQ(Trimmed(t.row(4)), "Calculates the angle between two vectors using the vector's co-ordinates.");
  EXPECT_EQ(t.fg(4, 4), Yellow);
  EXPECT_EQ(t.text(1, 7, 9), "Vector 1:");
  EXPECT_EQ(t.fg(1, 7), LightCyan);
  EXPECT_EQ(t.text(1, 8, 5), " X = ");
  EXPECT_EQ(t.fg(2, 8), LightGray);
  EXPECT_EQ(t.cursorColumn(), 6);
  EXPECT_EQ(t.cursorRow(), 8);
  EXPECT_TRUE(t.cursorVisible());
  // The numbers go in by stages, so that labels and cursor can be checked between inputs.
  t.keys(Numbers({"1", "0"}));
  EXPECT_EQ(t.text(1, 9, 6), " Y = 0");
  EXPECT_EQ(t.fg(6, 8), LightGreen);
  EXPECT_EQ(t.bg(6, 8), Blue);
  EXPECT_EQ(t.text(1, 11, 9), "Vector 2:");
  EXPECT_EQ(t.text(1, 12, 5), " X = ");
  EXPECT_EQ(t.cursorRow(), 12);
  t.keys(Numbers({"0"}));
  EXPECT_EQ(t.text(1, 13, 5), " Y = ");
  t.keys(Numbers({"1"}));
  EXPECT_EQ(t.row(14), std::string(80, ' '));
  // The label takes columns 1 to 7, the number 8 to 18 and the degree sign 19. The blank in column
  // 20 shows that nothing follows.
  EXPECT_EQ(t.text(1, 15, 20), "Angle: 90.00000000° ");
  EXPECT_EQ(t.fg(1, 15), LightGray);
  EXPECT_EQ(t.fg(8, 15), LightGreen);
  EXPECT_EQ(t.fg(19, 15), LightGreen);
}

// One run of a screen with the text expected on rows 15 and 16. The texts carry no trailing
// spaces, and an empty one stands for a blank row.
struct ResultCase {
  Screen screen;
  Language language;
  std::string inputs;
  std::string row15, row16;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ResultCase. Key names shrink to a space: "1<enter>0<enter>" is printed as "1 0 ".
void PrintTo(const ResultCase& c, std::ostream* os) {
  *os << c.row15 << " from ";
  bool inName = false;  // inside "<enter>"
  for (char ch : c.inputs) {
    if (ch == '<' || ch == '>') inName = ch == '<';
    if (ch == '<') *os << ' ';
    if (!inName && ch != '>') *os << ch;
  }
}

class PlaneVectorResults : public testing::TestWithParam<ResultCase> {};

TEST_P(PlaneVectorResults, ResultRowsThenTheGraphicQuestion) {
  const ResultCase& c = GetParam();
  VectorScreen s(c.screen, c.language);
  s.t.keys(c.inputs);
  // Padding to 40 cells also proves the rest of the row blank. It counts cells because the degree
  // sign is one cell but two bytes in UTF-8: the 90-degree line has 19 cells and gets 21 spaces.
  // An expected text must not exceed 40 cells.
  EXPECT_EQ(s.t.text(1, 15, 40), c.row15 + std::string(40 - test::Cells(c.row15), ' '));
  EXPECT_EQ(s.t.text(1, 16, 40), c.row16 + std::string(40 - test::Cells(c.row16), ' '));
  const std::string question = c.language == kEnglish ? "Graphic (Y/N)?▄" : "Grafik (J/N)?▄";
  EXPECT_EQ(s.t.text(34, 23, test::Cells(question)), question);
  EXPECT_FALSE(s.t.cursorVisible());
}

// The cases cover both ends of the angle range, 0 and 180. Projecting (2,0) on (1,-1) gives 2/2
// times (1,-1), so Y is negative. The area keeps its sign: (0,1) and (1,0) give 0*0 - 1*1 = -1,
// and the parallel (2,4) and (1,2) give 2*2 - 4*1 = 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaneVectorResults,
    testing::Values(
        ResultCase{RunPlaneAngle, kEnglish, Numbers({"1", "0", "0", "1"}), "Angle: 90.00000000°", ""},
        ResultCase{RunPlaneAngle, kEnglish, Numbers({"1", "0", "1", "1"}), "Angle: 45.00000000°", ""},
        ResultCase{RunPlaneAngle, kEnglish, Numbers({"1", "0", "-1", "1"}), "Angle: 135.00000000°", ""},
        ResultCase{RunPlaneAngle, kEnglish, Numbers({"2", "0", "-3", "0"}), "Angle: 180.00000000°", ""},
        ResultCase{RunPlaneAngle, kEnglish, Numbers({"1", "1", "2", "2"}), "Angle: 0.00000000°", ""},
        ResultCase{RunPlaneAngle, kEnglish, Numbers({"1", "-1", "1", "1"}), "Angle: 90.00000000°", ""},
        ResultCase{RunPlaneAngle, kDanish, Numbers({"1", "0", "1", "1"}), "Vinkel: 45.00000000°", ""},
        ResultCase{RunPlaneProjection, kEnglish, Numbers({"3", "4", "1", "0"}), "Projection:  X = 3.00000000",
                   "             Y = 0.00000000"},
        ResultCase{RunPlaneProjection, kEnglish, Numbers({"0", "0", "1", "1"}), "Projection:  X = 0.00000000",
                   "             Y = 0.00000000"},
        ResultCase{RunPlaneProjection, kDanish, Numbers({"2", "0", "1", "-1"}), "Projektion:  X = 1.00000000",
                   "             Y = -1.00000000"},
        ResultCase{RunParallelogramArea, kEnglish, Numbers({"1", "0", "0", "1"}), "Area: 1.00000000", ""},
        ResultCase{RunParallelogramArea, kEnglish, Numbers({"0", "1", "1", "0"}), "Area: -1.00000000", ""},
        ResultCase{RunParallelogramArea, kDanish, Numbers({"2", "4", "1", "2"}), "Areal: 0.00000000", ""}));

TEST(PlaneVectorScreens, DanishHeadings) {
  struct Case {
    Screen screen;
    std::string title, description, heading1, heading2;
  };
  const Case cases[] = {
      {RunPlaneAngle, "VINKEL MELLEM TO VEKTORER I PLANEN",
       "Udregner vinklen mellem to vektorer ud fra vektorernes koordinater.", "Vektor 1:", "Vektor 2:"},
      {RunPlaneProjection, "PROJEKTION I PLANEN",
       "Udregner projektionen af en egentlig vektor på anden egentlig vektor.",
       "Vektor der skal projiceres:", "Vektor der skal projiceres på:"},
      {RunParallelogramArea, "AREAL AF PARALLELOGRAM",
       "Areal af parallelogram udspændt af to vektorer (=determinant for vektorerne).",
       "Vektor 1:", "Vektor 2:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    VectorScreen s(c.screen, kDanish);
    EXPECT_EQ(Trimmed(s.t.row(2)), c.title);
    EXPECT_EQ(Trimmed(s.t.row(4)), c.description);
    EXPECT_EQ(Trimmed(s.t.row(7)), c.heading1);
    s.t.keys(Numbers({"1", "2"}));
    EXPECT_EQ(Trimmed(s.t.row(11)), c.heading2);
    EXPECT_EQ(s.t.text(1, 12, 5), " X = ");
  }
}

// The angle is refused when either vector is zero, the projection when the second one is, since
// that is the vector whose squared length divides. A zero first vector is an ordinary projection
// with result (0,0), listed among the result cases.
TEST(PlaneVectorScreens, ZeroVectorErrorInsteadOfResultAndQuestion) {
  struct Case {
    Screen screen;
    Language language;
    std::string inputs;
    int column;
    std::string message, prompt;
  };
  const std::string english = "Error: Division with zero vector.", danish = "Fejl: Division med nulvektor.";
  const Case cases[] = {
      {RunPlaneAngle, kEnglish, Numbers({"0", "0", "1", "0"}), 24, english, "Do you want to stay (H)ere"},
      {RunPlaneAngle, kEnglish, Numbers({"1", "0", "0", "0"}), 24, english, "Do you want to stay (H)ere"},
      {RunPlaneProjection, kEnglish, Numbers({"1", "2", "0", "0"}), 24, english,
       "Do you want to stay (H)ere"},
      {RunPlaneAngle, kDanish, Numbers({"0", "0", "0", "0"}), 25, danish, "Vil du (B)live her eller"},
      {RunPlaneProjection, kDanish, Numbers({"1", "2", "0", "0"}), 25, danish, "Vil du (B)live her eller"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inputs);
    VectorScreen s(c.screen, c.language);
    s.t.keys(c.inputs);
    EXPECT_EQ(s.t.text(1, 16, c.column - 1), std::string(c.column - 1, ' '));
    EXPECT_EQ(s.t.text(c.column, 16, test::Cells(c.message)), c.message);
    EXPECT_EQ(s.t.fg(c.column, 16), LightRed);
    EXPECT_EQ(s.t.row(15), std::string(80, ' '));
    // The after-result prompt is up at once: no graphic question came first.
    EXPECT_EQ(s.t.text(27, 22, test::Cells(c.prompt)), c.prompt);
    // These are the yes keys of both languages. Had a graphic question been waiting, one of them
    // would have recorded a drawing.
    s.t.keys("yj");
    EXPECT_TRUE(s.drawings.plane.empty());
  }
}

// The area 1e200 * 1e200 is 1e400, past the double limit of about 1.8e308. In the projection the
// dot product is 5.1e308 and the squared length 5, so X is 2.04e308: too large even if the steps
// between were held in a wider type.
TEST(PlaneVectorScreens, ResultsBeyondTheDoubleRangeSayTooLargeAndAreNotDrawn) {
  struct Case {
    Screen screen;
    Language language;
    std::string inputs, line, prompt;
  };
  const Case cases[] = {
      {RunParallelogramArea, kEnglish, Numbers({"1e200", "0", "0", "1e200"}), "Area: number too large",
       "Do you want to stay (H)ere"},
      {RunParallelogramArea, kDanish, Numbers({"1e200", "0", "0", "1e200"}), "Areal: tallet er for stort",
       "Vil du (B)live her eller"},
      {RunPlaneProjection, kEnglish, Numbers({"1.7e308", "1.7e308", "2", "1"}),
       "Projection:  X = number too large", "Do you want to stay (H)ere"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inputs);
    VectorScreen s(c.screen, c.language);
    s.t.keys(c.inputs);
    // The extra cell checks that the message ends there, with no digits after it.
    EXPECT_EQ(s.t.text(1, 15, test::Cells(c.line) + 1), c.line + " ");
    EXPECT_EQ(s.t.fg(test::Cells(c.line), 15), LightRed);
    EXPECT_EQ(s.t.text(27, 22, test::Cells(c.prompt)), c.prompt);
    s.t.keys("yj");
    EXPECT_TRUE(s.drawings.plane.empty());
  }
}

TEST(PlaneVectorScreens, DrawingGetsTheVectorsAndTheTextScreenComesBack) {
  struct Case {
    Screen screen;
    Language language;
    // The keys in ignored must leave the question standing. They include the other language's yes
    // key: j in English, y in Danish.
    std::string inputs, ignored, yes;
    // Order counts: the two inputs come first in Yellow, then the projection in LightCyan. For
    // (3,4) on (1,0) that is 3/1 times (1,0), or (3,0).
    std::vector<PlotVector> drawn;
  };
  const Case cases[] = {
      {RunPlaneAngle,
       kEnglish,
       Numbers({"1", "0", "-1", "1"}),
       "jx<enter>",
       "y",
       {{{1, 0}, Yellow}, {{-1, 1}, Yellow}}},
      {RunPlaneProjection,
       kEnglish,
       Numbers({"3", "4", "1", "0"}),
       "j",
       "Y",
       {{{3, 4}, Yellow}, {{1, 0}, Yellow}, {{3, 0}, LightCyan}}},
      {RunParallelogramArea,
       kDanish,
       Numbers({"2", "4", "1", "2"}),
       "y",
       "j",
       {{{2, 4}, Yellow}, {{1, 2}, Yellow}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inputs);
    // The same pass answered No, for the screen as it must be afterwards.
    VectorScreen no(c.screen, c.language);
    no.t.keys(c.inputs + "n");
    const TextScreen expected = no.t.backend().shown();

    VectorScreen s(c.screen, c.language);
    s.t.keys(c.inputs + c.ignored);
    EXPECT_TRUE(s.drawings.plane.empty());
    s.t.keys(c.yes);
    // An ASSERT, because the next line indexes the first drawing and must not run on an empty
    // list.
    ASSERT_EQ(s.drawings.plane.size(), 1u);
    EXPECT_EQ(s.drawings.plane[0], c.drawn);
    EXPECT_TRUE(s.t.backend().pictureShown());
    s.t.keys("<right>");
    EXPECT_FALSE(s.t.backend().pictureShown());
    EXPECT_TRUE(s.t.backend().shown().cells == expected.cells);
    EXPECT_FALSE(s.t.cursorVisible());
  }
}

TEST(PlaneVectorScreens, NoDrawingHookStillPutsTheScreenBack) {
  // A plain ScreenTest instead of VectorScreen, so no drawing recorder is set up and the yes key
  // leads on to the prompt.
  test::ScreenTest t(RunParallelogramArea);
  t.keys(Numbers({"1", "0", "0", "1"}));
  const std::string before = t.screenText();
  t.keys("y");
  EXPECT_EQ(t.text(27, 22, 26), "Do you want to stay (H)ere");
  EXPECT_EQ(t.screenText().substr(0, 80 * 21), before.substr(0, 80 * 21));
}

TEST(PlaneVectorScreens, StayStartsAFreshPassAndTheSubmenuKeyLeaves) {
  for (Language language : {kEnglish, kDanish}) {
    VectorScreen s(RunPlaneProjection, language);
    s.t.keys(Numbers({"3", "4", "1", "0"}) + "n");
    s.t.keys(language == kEnglish ? "h" : "b");
    // A blank result row and an empty X field show that the new pass kept nothing of the old one.
    EXPECT_EQ(s.t.row(15), std::string(80, ' '));
    EXPECT_EQ(s.t.text(1, 8, 6), " X =  ");
    EXPECT_EQ(s.t.cursorRow(), 8);
    EXPECT_TRUE(s.t.cursorVisible());
    // Zero vectors end in the error, which skips the graphic question, so no answer to it is sent
    // before the prompt keys.
    s.t.keys(Numbers({"0", "0", "0", "0"}));
    // A key that must not leave the screen comes first; h means stay in English but does not end
    // the Danish screen either.
    s.t.keys(language == kEnglish ? "m" : "h");
    EXPECT_FALSE(s.t.finished());
    s.t.keys(language == kEnglish ? "s" : "u");
    EXPECT_TRUE(s.t.finished());
  }
}

}  // namespace
}  // namespace zyrak
