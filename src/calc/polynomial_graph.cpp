#include "calc/polynomial_graph.h"

#include "shell/colours.h"

namespace zyrak {

int OpenPolynomialGraphScreen(GraphicsSurface& surface) {
  const int result = surface.Open();
  if (result == 0) {
    surface.SetBkColor(Blue);
    surface.ClearDevice();
  }
  return result;
}

void DrawPolynomialGraph(GraphicsSurface& surface, const std::array<GraphSample, kGraphSamples>& samples) {
  surface.SetColor(White);
  surface.Line(10, kGraphAxisRow, 630, kGraphAxisRow);
  surface.Line(630, kGraphAxisRow, 626, kGraphAxisRow - 4);
  surface.Line(630, kGraphAxisRow, 626, kGraphAxisRow + 4);
  for (int i = 0; i < kGraphSamples; ++i) {
    if (!samples[i].valid) continue;
    const int column = 10 + 5 * i;
    const int row = kGraphAxisRow - samples[i].offset;
    surface.SetColor(LightBlue);
    surface.Line(column, row, column, kGraphAxisRow);
    if (i > 0 && samples[i - 1].valid) {
      surface.SetColor(Yellow);
      surface.Line(column - 5, kGraphAxisRow - samples[i - 1].offset, column, row);
    }
  }
}

}  // namespace zyrak
