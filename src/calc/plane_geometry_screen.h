#pragma once

#include "shell/program.h"

namespace zyrak {

// The three plane-geometry screens, each reached from its own main-menu entry
// and repeated until the user goes back to the main menu.
void RunDistancePointLine(Program& program);
void RunDistancePointPoint(Program& program);
void RunLinesIntersection(Program& program);

}  // namespace zyrak
