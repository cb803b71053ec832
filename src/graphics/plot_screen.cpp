/*
 * Brackets a drawing on the graphics surface; when Open returns non-zero, the background and
 * clearing are skipped and the caller is not told.
 */
#include "graphics/plot_screen.h"

#include "shell/colours.h"
#include "shell/graphics_surface.h"

namespace zyrak {

void OpenPlotScreen(Program& program) {
  GraphicsSurface& surface = program.State<GraphicsSurface>();
  if (surface.Open() != 0) return;
  surface.SetBkColor(Blue);
  surface.ClearDevice();
}

void ClosePlotScreen(Program& program) {
  program.State<GraphicsSurface>().Close();
  program.console.backend().LeavePicture();
}

}  // namespace zyrak
