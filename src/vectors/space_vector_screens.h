// The six space-vector calculators. Each runs passes until the user goes
// back to the submenu; the viewer goes through VectorDrawings::space.
#pragma once

#include "shell/program.h"

namespace zyrak {

void RunVectorLength(Program& program);
void RunSpaceProjection(Program& program);
void RunProjectionOntoPlane(Program& program);
void RunCrossProduct(Program& program);
void RunPointPlaneDistance(Program& program);
void RunSkewLinesDistance(Program& program);

}  // namespace zyrak
