// Opening and closing the 640 x 480 picture that the plane plot and the
// polynomial graph draw on.
#pragma once

#include "shell/program.h"

namespace zyrak {

// Opens the surface, and on success makes it Blue and clears it.
void OpenPlotScreen(Program& program);

// Closes the surface and puts the text screen back on the display; the caller
// then restores the text it saved before the drawing.
void ClosePlotScreen(Program& program);

}  // namespace zyrak
