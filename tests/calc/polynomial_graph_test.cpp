// The polynomial graph on the plot screen: its pixels, and the text screen
// kept around it.
#include "calc/polynomial_graph.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "calc/integral_screen.h"
#include "graphics/plot_screen.h"
#include "platform/headless/headless_backend.h"
#include "polynomial_builder.h"
#include "screen_checks.h"
#include "screen_test.h"
#include "shell/colours.h"

namespace zyrak {
namespace {

using test::Make;
using test::ScreenTest;

// Draws straight onto an open surface, without the waiting for a key, so the pixels can be read
// directly. The samples come from -0.5x + 460 on [0, 248]. The largest value, 460 at x = 0,
// reaches 230 pixels above the axis row 240, so the curve starts on row 10. At x = 248 the value
// is 336, which gives 336 / 460 · 230 = 168 pixels and row 72 in column 625.
TEST(PolynomialGraph, AxisAreaLinesAndCurve) {
  HeadlessBackend backend;
  Program program(backend);
  OpenPlotScreen(program);
  GraphicsSurface& surface = program.State<GraphicsSurface>();
  ASSERT_TRUE(surface.IsOpen());
  DrawPolynomialGraph(surface, GraphSamples(Make({0, -0.5, 460}), 0, 248));
  const Picture& p = surface.picture();
  struct Pixel {
    int x, y, colour;
    const char* what;
  };
  const Pixel pixels[] = {
      {12, 240, White, "axis"},
      {627, 240, White, "axis beyond the last sample"},
      {630, 240, White, "arrow tip"},
      {626, 236, White, "arrowhead, upper end"},
      {628, 242, White, "arrowhead, lower line"},
      {631, 240, Blue, "nothing past the tip"},
      {10, 10, Yellow, "first sample, on the curve"},
      {10, 11, LightBlue, "first area line"},
      {10, 240, LightBlue, "area line down to the axis"},
      {10, 241, Blue, "nothing below the axis"},
      {9, 100, Blue, "nothing left of column 10"},
      {12, 10, Yellow, "curve between samples 1 and 2"},
      {12, 11, Blue, "no area between the columns"},
      {625, 72, Yellow, "last sample"},
      {625, 73, LightBlue, "last area line"},
      {626, 100, Blue, "nothing right of column 625"},
      {320, 300, Blue, "background"},
  };
  for (const Pixel& px : pixels) EXPECT_EQ(p.at(px.x, px.y), px.colour) << px.what;
}

TEST(PolynomialGraph, ShownUntilAKeyWithTheTextScreenKeptAroundIt) {
  // Declared before t because the program lambda holds a reference to it and fills it in while t
  // runs the program.
  test::Pattern pattern;
  ScreenTest t([&pattern](Program& p) {
    pattern = test::DrawPattern(p.console);
    // A curve left over from an earlier graph must not show through.
    ShowPolynomialGraph(p, GraphSamples(Make({1, 0, 0}), -1, 1));
    // Holds the program between the two graphs, so the restored text screen can be checked before
    // the second graph covers it. The second "x" below answers this read.
    p.console.ReadKeyWhole();
    ShowPolynomialGraph(p, GraphSamples(Make({-1, 0, 0}), -1, 1));
  });
  ASSERT_TRUE(t.backend().pictureShown());
  t.keys("x");
  EXPECT_FALSE(t.backend().pictureShown());
  test::ExpectPatternBack(t, pattern);
  EXPECT_FALSE(t.program().State<GraphicsSurface>().IsOpen());

  t.keys("x");
  ASSERT_TRUE(t.backend().pictureShown());
  const Picture p = t.backend().picture();
  EXPECT_EQ(p.at(10, 470), Yellow) << "-x^2 at -1 lies 230 pixels below the axis";
  EXPECT_EQ(p.at(10, 10), Blue) << "x^2 from the graph before is gone";
  t.keys("x");
  test::ExpectPatternBack(t, pattern);
}

// From the screen: yes to the graphic question, a key, and the screen is the
// one a No would have left, cell for cell.
TEST(PolynomialGraph, TheIntegralScreenComesBackExactly) {
  for (Language language : {Language::English, Language::Danish}) {
    SCOPED_TRACE(test::LanguageName(language));
    // x^3 - x on [-2, 2], typed the same way in both languages; just the answer to the graphic
    // question differs.
    const std::string inputs = "3<enter>1<enter>0<enter>-1<enter>0<enter>-2<enter>2<enter>";
    // The run that answers No gives the expected screen, so no screen text has to be written out
    // here.
    ScreenTest no(RunIntegralDerivative, language);
    no.keys(inputs + "n");
    const TextScreen expected = no.backend().shown();

    ScreenTest t(RunIntegralDerivative, language);
    t.keys(inputs + (language == Language::English ? "y" : "j"));
    ASSERT_TRUE(t.backend().pictureShown());
    EXPECT_EQ(t.backend().picture().at(10, 240 + 230), Yellow) << "x^3 - x at -2: the lowest value";
    t.keys("<esc>");
    EXPECT_FALSE(t.backend().pictureShown());
    const TextScreen shown = t.backend().shown();
    // Compared as a bool so that a failure prints the screen as text. The cursor is not part of
    // the cells and is checked on its own.
    EXPECT_TRUE(shown.cells == expected.cells) << t.screenText();
    EXPECT_EQ(shown.cursorVisible, expected.cursorVisible);
  }
}

}  // namespace
}  // namespace zyrak
