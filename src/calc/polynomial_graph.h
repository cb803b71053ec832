// The graph of a polynomial on the 640 x 480 surface: the x-axis with an
// arrowhead, the area between curve and axis in vertical lines, the curve.
#pragma once

#include <array>

#include "calc/integral.h"
#include "shell/graphics_surface.h"
#include "shell/program.h"

namespace zyrak {

inline constexpr int kGraphAxisRow = 240;

// Sample i (0-based) stands at column 10 + 5·i.
void DrawPolynomialGraph(GraphicsSurface& surface, const std::array<GraphSample, kGraphSamples>& samples);

// The whole graph with the text screen kept around it: the screen saved, the
// plot screen opened, the graph drawn, a key waited for, the plot closed and
// the text screen put back as it was.
void ShowPolynomialGraph(Program& program, const std::array<GraphSample, kGraphSamples>& samples);

}  // namespace zyrak
