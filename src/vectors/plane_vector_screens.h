// The three plane-vector calculators. Each runs passes until the user goes
// back to the submenu; a drawing goes through VectorDrawings::plane.
#pragma once

#include "shell/program.h"

namespace zyrak {

void RunPlaneAngle(Program& program);
void RunPlaneProjection(Program& program);
void RunParallelogramArea(Program& program);

}  // namespace zyrak
