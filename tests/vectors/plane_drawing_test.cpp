// The plane calculators' drawing as the program connects it: the plot with
// its axes and the vectors in their colours, the key line, and the text
// screen back cell for cell after a key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_test.h"
#include "shell/graphics_surface.h"
#include "vector_screen_fixture.h"
#include "vectors/plane_vector_screens.h"
#include "vectors/vector_drawings.h"

namespace zyrak {
namespace {

using test::Numbers;
using test::Screen;
using test::ScreenTest;

struct Pixel {
  int x, y, colour;
  const char* what;
};

// The key line as PressAKey draws it in `language`, on an empty surface.
Picture KeyLine(Language language) {
  GraphicsSurface surface;
  surface.Open();
  surface.SetBkColor(Blue);
  surface.ClearDevice();
  surface.SetColor(LightBlue);
  surface.OutTextXY(274, 470, language == Language::English ? "Press a key!" : "Tryk en tast!");
  return surface.picture();
}

// Every pixel of the key line is in the picture, and no other LightBlue one
// in its rows.
void ExpectKeyLine(const Picture& shown, Language language) {
  const Picture expected = KeyLine(language);
  for (int y = 470; y < 478; ++y)
    for (int x = 0; x < kSurfaceWidth; ++x)
      if ((expected.at(x, y) == LightBlue) != (shown.at(x, y) == LightBlue)) {
        ADD_FAILURE() << "key line differs at (" << x << "," << y << ")";
        return;
      }
}

TEST(PlaneDrawing, EachCalculatorShowsItsPlotAndGetsItsTextScreenBack) {
  struct Case {
    const char* name;
    Screen screen;
    Language language;
    std::string inputs, yes;
    std::vector<Pixel> pixels;
  };
  const Case cases[] = {
      {"angle",
       RunPlaneAngle,
       Language::English,
       Numbers({"3", "4", "-2", "-1"}),
       "y",
       {{629, 10, Yellow, "tip of (3, 4): 3 * (310 / 3) falls short of 310"},
        {630, 10, Blue, "beside that tip"},
        {114, 297, Yellow, "tip of (-2, -1)"},
        {10, 240, White, "left end of the X axis"},
        {626, 244, White, "X arrowhead"},
        {320, 470, White, "bottom of the Y axis"},
        {324, 14, White, "Y arrowhead"}}},
      {"projection, drawn last over the vector it lies on",
       RunPlaneProjection,
       Language::Danish,
       Numbers({"3", "4", "1", "0"}),
       "j",
       {{629, 10, Yellow, "tip of (3, 4)"},
        {400, 240, LightCyan, "(3, 0) over the shaft of (1, 0)"},
        {629, 240, LightCyan, "tip of (3, 0) over the axis"},
        {631, 240, Blue, "past the axis tip"},
        {320, 100, White, "Y axis"}}},
      {"projection with zero vectors",
       RunPlaneProjection,
       Language::English,
       Numbers({"0", "0", "1", "1"}),
       "Y",
       {{320, 240, LightCyan, "the zero projection: a dot at the origin"},
        {321, 239, Yellow, "shaft of (1, 1)"},
        {630, 10, Yellow, "tip of (1, 1)"},
        {319, 240, White, "X axis beside the dot"}}},
      {"area",
       RunParallelogramArea,
       Language::Danish,
       Numbers({"2", "4", "-1", "0,5"}),
       "J",
       {{630, 10, Yellow, "tip of (2, 4)"},
        {165, 212, Yellow, "tip of (-1, 0.5)"},
        {10, 240, White, "X axis"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = [&c](Program& p) {
      ConnectVectorDrawings(p);
      c.screen(p);
    };
    // The same pass answered No: the screen as it must be after the drawing.
    ScreenTest no(run, c.language);
    no.keys(c.inputs + "n");
    const TextScreen expected = no.backend().shown();

    ScreenTest t(run, c.language);
    t.keys(c.inputs + c.yes);
    ASSERT_TRUE(t.backend().pictureShown());
    const Picture picture = t.backend().picture();
    ASSERT_EQ(picture.width, kSurfaceWidth);
    for (const Pixel& px : c.pixels) EXPECT_EQ(picture.at(px.x, px.y), px.colour) << px.what;
    ExpectKeyLine(picture, c.language);

    t.keys("<right>");
    EXPECT_FALSE(t.backend().pictureShown());
    const TextScreen shown = t.backend().shown();
    EXPECT_TRUE(shown.cells == expected.cells) << t.screenText();
    EXPECT_EQ(shown.cursorVisible, expected.cursorVisible);
    EXPECT_EQ(shown.cursorColumn, expected.cursorColumn);
    EXPECT_EQ(shown.cursorRow, expected.cursorRow);
    EXPECT_FALSE(t.program().State<GraphicsSurface>().IsOpen());
  }
}

TEST(PlaneDrawing, HotKeysDoNothingOnThePlot) {
  ScreenTest t(
      [](Program& p) {
        ConnectVectorDrawings(p);
        RunPlaneAngle(p);
      },
      Language::English);
  t.keys(Numbers({"1", "0", "0", "1"}) + "y");
  ASSERT_TRUE(t.backend().pictureShown());
  // F1 is the key that ends the picture, not a call for help over it.
  t.keys("<f1>");
  EXPECT_FALSE(t.backend().pictureShown());
  EXPECT_EQ(t.text(27, 22, 26), "Do you want to stay (H)ere");
}

}  // namespace
}  // namespace zyrak
