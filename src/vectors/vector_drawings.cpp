#include "vectors/vector_drawings.h"

#include "graphics/frame_buffer.h"
#include "graphics/plane_plot.h"
#include "graphics/plot_screen.h"
#include "input/prompts.h"
#include "shell/graphics_surface.h"
#include "vectors/space_drawing.h"

namespace zyrak {

void DrawPlaneVectors(Program& program, const std::vector<PlotVector>& vectors) {
  VectorPlot2D plot;
  OpenVectorPlot(program, plot);
  // Without a graphics screen there is nothing to draw or to wait for.
  if (!program.State<GraphicsSurface>().IsOpen()) return;
  for (const PlotVector& v : vectors) IncludePlotVector(v.vector.x, v.vector.y, plot);
  for (const PlotVector& v : vectors) DrawPlotVector(program, v.vector.x, v.vector.y, v.colour, plot);
  PressAKey(program);
  ClosePlotScreen(program);
}

void ConnectVectorDrawings(Program& program) {
  VectorDrawings& drawings = program.State<VectorDrawings>();
  drawings.plane = DrawPlaneVectors;
  // The wire frame draws into the picture; it starts empty.
  program.State<FrameBuffer>().Clear();
  drawings.space = DrawSpaceVectors;
}

}  // namespace zyrak
