/*
 * Draws plane vectors as arrows on the graphics surface, scaled by the extents collected
 * beforehand. IncludePlotVector widens the extents in VectorPlot2D, and DrawPlotVector turns them
 * into a scale, works out the arrow's pixels and strokes them. Since the scale is worked out
 * afresh for each arrow, the vectors have to be included before the first is drawn; otherwise the
 * arrows could differ in scale.
 */
#include "graphics/plane_plot.h"

#include <cmath>

#include "graphics/plot_screen.h"
#include "shell/colours.h"
#include "shell/extended.h"
#include "shell/graphics_surface.h"

namespace zyrak {
namespace {

constexpr int kOriginX = 320;
constexpr int kOriginY = 240;
const Extended kHeadBase = Extended{0.92L};
const Extended kHeadSide = Extended{0.03L};

// A pixel offset, truncated toward zero. Values beyond any surface (huge or
// non-finite coordinates) are held to a range the line drawing clips safely.
int Truncate(Extended v) {
  const Extended kLimit = Extended{1e7L};
  // An infinite coordinate that was included gives scale 0, and 0 times infinity is NaN, so it
  // lands on the origin.
  if (isnan(v)) return 0;
  if (v > kLimit) return static_cast<int>(kLimit);
  if (v < -kLimit) return -static_cast<int>(kLimit);
  return static_cast<int>(trunc(v));
}

// Where the pieces of an arrow land, in surface pixels.
struct PlotArrow {
  int tipX, tipY;
  int leftX, leftY;  // ends of the two head strokes
  int rightX, rightY;
};

PlotArrow PlotVectorArrow(double x, double y, VectorPlot2D& plot) {
  ComputePlotScale(plot);
  const Extended sx = plot.scaleX, sy = plot.scaleY;
  PlotArrow arrow{};
  arrow.tipX = kOriginX + Truncate(sx * x);
  arrow.tipY = kOriginY - Truncate(sy * y);
  const int hx = kOriginX + Truncate(sx * x * kHeadBase);
  const int hy = kOriginY - Truncate(sy * y * kHeadBase);
  // The vector turned by a quarter, in plot units before scaling. For (2, 1) alone the scales are
  // 155 and 230: the tip is (630, 10), the head base (605, 29), and the strokes end at (601, 16)
  // and (609, 42).
  const double ox = static_cast<double>(-kHeadSide * y);
  const double oy = static_cast<double>(kHeadSide * x);
  arrow.leftX = hx + Truncate(sx * ox);
  arrow.leftY = hy - Truncate(sy * oy);
  arrow.rightX = hx - Truncate(sx * ox);
  arrow.rightY = hy + Truncate(sy * oy);
  return arrow;
}

}  // namespace

void DrawPlotAxes(Program& program) {
  GraphicsSurface& surface = program.State<GraphicsSurface>();
  surface.SetColor(White);
  surface.Line(10, 240, 630, 240);
  surface.ArrowHead(630, 240, 626, 236, 626, 244);
  surface.Line(320, 10, 320, 470);
  surface.ArrowHead(320, 10, 316, 14, 324, 14);
}

void OpenVectorPlot(Program& program, VectorPlot2D& plot) {
  OpenPlotScreen(program);
  DrawPlotAxes(program);
  plot.maxX = plot.maxY = plot.minX = plot.minY = 0;
}

void IncludePlotVector(double x, double y, VectorPlot2D& plot) {
  if (x > 0 && x > plot.maxX) plot.maxX = x;
  if (y > 0 && y > plot.maxY) plot.maxY = y;
  if (x < 0 && x < plot.minX) plot.minX = x;
  if (y < 0 && y < plot.minY) plot.minY = y;
}

void ComputePlotScale(VectorPlot2D& plot) {
  // The origin sits mid-surface, so the larger reach on either side sets the span: extents 2 and
  // -5 give 5, hence 62 pixels per unit of x.
  double spanX = std::fmax(plot.maxX, fabs(plot.minX));
  double spanY = std::fmax(plot.maxY, fabs(plot.minY));
  if (spanX < 1) spanX = 1;
  if (spanY < 1) spanY = 1;
  plot.scaleX = static_cast<double>(Extended{310.0L} / spanX);
  plot.scaleY = static_cast<double>(Extended{230.0L} / spanY);
}

void DrawPlotVector(Program& program, double x, double y, int colour, VectorPlot2D& plot) {
  const PlotArrow arrow = PlotVectorArrow(x, y, plot);
  GraphicsSurface& surface = program.State<GraphicsSurface>();
  surface.SetColor(colour);
  surface.Line(kOriginX, kOriginY, arrow.tipX, arrow.tipY);
  surface.ArrowHead(arrow.tipX, arrow.tipY, arrow.leftX, arrow.leftY, arrow.rightX, arrow.rightY);
}

}  // namespace zyrak
