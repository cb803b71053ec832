// The graph of a polynomial on the 640 x 480 surface: the x-axis with an
// arrowhead, the area between curve and axis in vertical lines, the curve.
#pragma once

#include <array>

#include "calc/integral.h"
#include "shell/graphics_surface.h"

namespace zyrak {

inline constexpr int kGraphAxisRow = 240;

// Opens the surface for the graph (background Blue, cleared); 0 on success,
// as the plane plot opens it.
int OpenPolynomialGraphScreen(GraphicsSurface& surface);

// Sample i (0-based) stands at column 10 + 5·i.
void DrawPolynomialGraph(GraphicsSurface& surface, const std::array<GraphSample, kGraphSamples>& samples);

}  // namespace zyrak
