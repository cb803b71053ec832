/*
 * Turns samples into vertical lines and curve segments on the graphics surface, in a plot that
 * opens over the saved text screen and is skipped when no surface opens.
 */
#include "calc/polynomial_graph.h"

#include "graphics/plot_screen.h"
#include "input/prompts.h"
#include "shell/colours.h"
#include "shell/window.h"

namespace zyrak {

void DrawPolynomialGraph(GraphicsSurface& surface, const std::array<GraphSample, kGraphSamples>& samples) {
  surface.SetColor(White);
  surface.Line(10, kGraphAxisRow, 630, kGraphAxisRow);
  surface.ArrowHead(630, kGraphAxisRow, 626, kGraphAxisRow - 4, 626, kGraphAxisRow + 4);
  for (int i = 0; i < kGraphSamples; ++i) {
    if (!samples[i].valid) continue;
    const int column = 10 + 5 * i;
    // Rows count downwards, so a positive offset lies above the axis: sample 2 with offset 40
    // stands at column 20, row 200.
    const int row = kGraphAxisRow - samples[i].offset;
    surface.SetColor(LightBlue);
    surface.Line(column, row, column, kGraphAxisRow);
    // A segment needs two valid neighbours, so an invalid sample leaves a gap in the curve.
    if (i > 0 && samples[i - 1].valid) {
      surface.SetColor(Yellow);
      surface.Line(column - 5, kGraphAxisRow - samples[i - 1].offset, column, row);
    }
  }
}

void ShowPolynomialGraph(Program& program, const std::array<GraphSample, kGraphSamples>& samples) {
  PopupWindow whole(program.console);
  whole.SetWindowBounds(1, 1, kScreenColumns, kScreenRows);
  whole.SaveWindowArea();
  OpenPlotScreen(program);
  GraphicsSurface& surface = program.State<GraphicsSurface>();
  // Without a graphics screen there is nothing to draw or to wait for.
  if (surface.IsOpen()) {
    DrawPolynomialGraph(surface, samples);
    PressAKey(program);
    ClosePlotScreen(program);
  }
  whole.RestoreWindowArea();
}

}  // namespace zyrak
