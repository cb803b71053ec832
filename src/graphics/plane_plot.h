// The plane vector plot: up to a few vectors drawn as arrows from the origin
// (320,240) of the 640 x 480 surface, with both axes, each axis scaled so that
// the vectors fill the picture.
//
// Use: OpenVectorPlot, IncludePlotVector for every vector, DrawPlotVector for
// each of them, then PressAKey and ClosePlotScreen.
#pragma once

#include "shell/program.h"

namespace zyrak {

// The extents of the vectors taken in (maxX, maxY never below 0; minX, minY
// never above 0) and the pixels per unit along each axis.
struct VectorPlot2D {
  double maxX = 0;
  double maxY = 0;
  double minX = 0;
  double minY = 0;
  double scaleX = 0;
  double scaleY = 0;
};

// The axes in White: X from (10,240) to (630,240), Y from (320,470) up to
// (320,10), each with a two-stroke arrowhead.
void DrawPlotAxes(Program& program);

// Opens the plot screen, draws the axes and empties the extents.
void OpenVectorPlot(Program& program, VectorPlot2D& plot);

// Widens the extents to take in (x, y).
void IncludePlotVector(double x, double y, VectorPlot2D& plot);

// Pixels per unit from the extents: 310 / spanX and 230 / spanY, a span below
// 1 counting as 1.
void ComputePlotScale(VectorPlot2D& plot);

// The arrow from the origin to (x, y) in `colour` (0..15), with its head: two
// strokes from the tip back to 92 % of the vector, 3 % of its length aside.
void DrawPlotVector(Program& program, double x, double y, int colour, VectorPlot2D& plot);

}  // namespace zyrak
