// The plane-vectors: angle, projection and parallelogram area submenu.
#pragma once

#include "shell/program.h"

namespace zyrak {

void RunPlaneVectorsMenu(Program& program);

}  // namespace zyrak
