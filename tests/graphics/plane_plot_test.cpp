// The plane vector plot on the 640 x 480 surface: where tips, arrowheads and
// axes land, pixel for pixel, and the whole drawing shown and left again.
#include "graphics/plane_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "graphics/plot_screen.h"
#include "input/prompts.h"
#include "platform/headless/headless_backend.h"
#include "platform/terminal/picture_output.h"
#include "platform/terminal/symbol_art.h"
#include "screen_test.h"
#include "shell/colours.h"
#include "shell/graphics_surface.h"

namespace zyrak {
namespace {

struct Point {
  int x, y;
};

class PlanePlotTest : public testing::Test {
 protected:
  int at(int x, int y) { return program.State<GraphicsSurface>().picture().at(x, y); }
  // Draws the vectors in Yellow, LightCyan, LightGreen, ... after taking them all in.
  void Plot(const std::vector<std::pair<double, double>>& vectors) {
    OpenVectorPlot(program, plot);
    for (const auto& [x, y] : vectors) IncludePlotVector(x, y, plot);
    const int colours[] = {Yellow, LightCyan, LightGreen};
    for (size_t i = 0; i < vectors.size(); ++i)
      DrawPlotVector(program, vectors[i].first, vectors[i].second, colours[i], plot);
  }

  HeadlessBackend backend;
  Program program{backend};
  VectorPlot2D plot;
};

TEST_F(PlanePlotTest, AxesWithTheirArrowheadsEndPointsIncluded) {
  VectorPlot2D p;
  OpenVectorPlot(program, p);
  for (const Point q : {Point{10, 240},
                        {630, 240},
                        {626, 236},
                        {626, 244},
                        {320, 10},
                        {320, 470},
                        {316, 14},
                        {324, 14},
                        {628, 238},
                        {322, 12},
                        {100, 240},
                        {320, 400}})
    EXPECT_EQ(at(q.x, q.y), White) << q.x << "," << q.y;
  // Nothing past the ends, no tick marks, Blue all around.
  for (const Point q : {Point{9, 240},
                        {631, 240},
                        {320, 9},
                        {320, 471},
                        {625, 235},
                        {627, 245},
                        {315, 15},
                        {0, 0},
                        {639, 479},
                        {319, 241},
                        {100, 239},
                        {321, 100}})
    EXPECT_EQ(at(q.x, q.y), Blue) << q.x << "," << q.y;
  int white = 0;
  for (uint8_t pixel : program.State<GraphicsSurface>().picture().pixels) white += pixel == White;
  EXPECT_EQ(white, 621 + 461 - 1 + 4 * 4);  // two axes crossing once, four 5-pixel strokes
}

struct VectorCase {
  std::vector<std::pair<double, double>> vectors;
  double scaleX, scaleY;
  // Pixels of the last vector: its tip and the ends of its head strokes.
  Point tip, left, right;
  std::vector<Point> notDrawn;  // where a rounding (not truncating) plot would draw
};

TEST_F(PlanePlotTest, TipsAndHeadsTruncateTowardZero) {
  const VectorCase cases[] = {
      {{{1, 0}}, 310, 230, {630, 240}, {605, 234}, {605, 246}, {}},
      // 310/3 is stored a hair low, so 3 * scaleX falls just short of 310.
      {{{3, 4}}, 310.0 / 3, 57.5, {629, 10}, {}, {}, {{630, 10}}},
      // Spans below 1 are raised: not enlarged to fill the picture.
      {{{0.5, 0.25}}, 310, 230, {475, 183}, {}, {}, {}},
      {{{1, 3}, {-2, -1}}, 155, 230.0 / 3, {10, 316}, {}, {}, {}},
      {{{-1, 0}}, 310, 230, {10, 240}, {35, 246}, {35, 234}, {}},
  };
  for (const VectorCase& c : cases) {
    Plot(c.vectors);
    const auto [x, y] = c.vectors.back();
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    EXPECT_EQ(plot.scaleX, c.scaleX);
    EXPECT_EQ(plot.scaleY, c.scaleY);
    const int colour = c.vectors.size() == 1 ? Yellow : LightCyan;
    EXPECT_EQ(at(c.tip.x, c.tip.y), colour);
    if (c.left.x != 0) {
      EXPECT_EQ(at(c.left.x, c.left.y), colour);
      EXPECT_EQ(at(c.right.x, c.right.y), colour);
    }
    for (const Point q : c.notDrawn) EXPECT_NE(at(q.x, q.y), colour) << q.x << "," << q.y;
  }
}

TEST_F(PlanePlotTest, ArrowheadOfADiagonalVector) {
  // (3,4): base at 92 % = (605,29); sides 0.03 * (-4, 3) units = (-12, 5) pixels.
  Plot({{3, 4}});
  EXPECT_EQ(at(320, 240), Yellow);
  EXPECT_EQ(at(593, 24), Yellow);
  EXPECT_EQ(at(617, 34), Yellow);
  // The shaft is the last thing drawn at its middle.
  EXPECT_EQ(at(320 + 155, 240 - 115), Yellow);
}

TEST_F(PlanePlotTest, ExtentsKeepTheirSigns) {
  VectorPlot2D p;
  IncludePlotVector(-3, 2, p);
  IncludePlotVector(4, -5, p);
  IncludePlotVector(1, 1, p);
  EXPECT_EQ(p.maxX, 4);
  EXPECT_EQ(p.maxY, 2);
  EXPECT_EQ(p.minX, -3);
  EXPECT_EQ(p.minY, -5);
  ComputePlotScale(p);
  EXPECT_EQ(p.scaleX, 310.0 / 4);
  EXPECT_EQ(p.scaleY, 230.0 / 5);
}

TEST_F(PlanePlotTest, TheZeroVectorIsADotAtTheOrigin) {
  Plot({{2, 1}, {0, 0}});
  EXPECT_EQ(at(320, 240), LightCyan);
  EXPECT_EQ(at(321, 240), White);  // the axis around it untouched
  EXPECT_EQ(at(320, 239), White);
  EXPECT_EQ(at(630, 10), Yellow);
}

TEST_F(PlanePlotTest, NonFiniteAndHugeCoordinatesDrawSafely) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Plot({{inf, 1}, {nan, 2}, {1e308, -1e308}});
  // Nothing to assert beyond surviving with the axes intact.
  EXPECT_EQ(at(10, 240), White);
  Plot({{1e308, 1e308}});
  EXPECT_TRUE(at(630, 10) == Yellow || at(629, 11) == Yellow);  // the corner, give or take a truncation
}

TEST(PlotScreen, TheDrawingIsShownWithItsPromptAndLeftWithTheTextScreenIntact) {
  test::ScreenTest t([](Program& p) {
    p.console.TextBackground(Blue);
    p.console.ClrScr();
    p.console.GotoXY(5, 3);
    p.console.Write("before");
    p.console.Flush();
    VectorPlot2D plot;
    OpenVectorPlot(p, plot);
    IncludePlotVector(1, 3, plot);
    IncludePlotVector(-2, -1, plot);
    DrawPlotVector(p, 1, 3, Yellow, plot);
    DrawPlotVector(p, -2, -1, LightCyan, plot);
    PressAKey(p);
    ClosePlotScreen(p);
    p.console.ReadKey();
  });
  ASSERT_TRUE(t.backend().pictureShown());
  const Picture picture = t.backend().picture();
  EXPECT_EQ(picture.at(475, 10), Yellow);
  EXPECT_EQ(picture.at(10, 316), LightCyan);
  // "Press a key!" in LightBlue, its top left corner at (274,470).
  int text = 0;
  for (int y = 470; y < 478; ++y)
    for (int x = 274; x < 274 + 12 * 8; ++x) text += picture.at(x, y) == LightBlue;
  EXPECT_GT(text, 40);
  for (int x = 0; x < 640; ++x) EXPECT_NE(picture.at(x, 469), LightBlue) << x;
  EXPECT_NE(picture.at(273, 470), LightBlue);
  t.keys("<up>");
  EXPECT_FALSE(t.backend().pictureShown());
  EXPECT_EQ(t.text(5, 3, 6), "before");
  EXPECT_EQ(t.bg(1, 1), Blue);
  EXPECT_FALSE(t.finished());
}

// Drawn as symbol art at the sizes of an 80 x 25 and a 120 x 40 terminal,
// every arrowhead (the axes' and the vectors') has lit dots of its colour
// at least a dot away from its shaft's line on either side, so that its
// barbs show which way it points.
TEST_F(PlanePlotTest, ArrowheadsInSymbolArtShowBarbsOnBothSidesOfTheShaft) {
  Plot({{3, 4}, {-2, -1}});
  const Picture& picture = program.State<GraphicsSurface>().picture();
  ASSERT_EQ(picture.arrowHeads.size(), 4u);
  for (const auto& [columns, rows] : {std::pair{80, 25}, std::pair{120, 40}}) {
    TerminalGeometry terminal;
    terminal.columns = columns;
    terminal.rows = rows;
    const CellArea area = FitPicture(picture.width, picture.height, terminal);
    const SymbolArt art = DrawSymbolArt(picture, area.columns, area.rows);
    const double perX = static_cast<double>(area.columns * kSymbolDotsAcross) / picture.width;
    const double perY = static_cast<double>(area.rows * kSymbolDotsDown) / picture.height;
    for (const ArrowHead& head : picture.arrowHeads) {
      // The shaft's direction in dots: from the middle of the strokes' ends to the tip.
      const double tipX = (head.tipX + 0.5) * perX, tipY = (head.tipY + 0.5) * perY;
      double ux = (2 * head.tipX - head.leftX - head.rightX) * perX;
      double uy = (2 * head.tipY - head.leftY - head.rightY) * perY;
      const double length = std::hypot(ux, uy);
      ux /= length, uy /= length;
      // The head's dots: those as near the tip as its strokes' ends, or as its
      // least barb's (two dots back and aside).
      const double reach =
          std::max({std::hypot((head.leftX - head.tipX) * perX, (head.leftY - head.tipY) * perY),
                    std::hypot((head.rightX - head.tipX) * perX, (head.rightY - head.tipY) * perY),
                    std::hypot(2.0, 2.0)}) +
          1;
      double most = 0, least = 0;  // the farthest of them to either side
      for (int row = 0; row < art.rows; ++row)
        for (int column = 0; column < art.columns; ++column) {
          const SymbolCell& cell = art.at(column, row);
          if (cell.kind != SymbolKind::kBraille || cell.foreground != head.colour) continue;
          for (int y = 0; y < kSymbolDotsDown; ++y)
            for (int x = 0; x < kSymbolDotsAcross; ++x) {
              if (!(cell.pattern & (1 << (y < 3 ? 3 * x + y : 6 + x)))) continue;
              const double dx = column * kSymbolDotsAcross + x + 0.5 - tipX;
              const double dy = row * kSymbolDotsDown + y + 0.5 - tipY;
              if (std::hypot(dx, dy) > reach) continue;
              const double aside = ux * dy - uy * dx;
              most = std::max(most, aside);
              least = std::min(least, aside);
            }
        }
      const std::string name = "the head at (" + std::to_string(head.tipX) + "," + std::to_string(head.tipY) +
                               ") in " + std::to_string(area.columns) + "x" + std::to_string(area.rows);
      EXPECT_GE(most, 1) << name;
      EXPECT_LE(least, -1) << name;
    }
  }
}

}  // namespace
}  // namespace zyrak
