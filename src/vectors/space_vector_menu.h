// The space-vectors: length, projections, vector product and distances submenu.
#pragma once

#include "shell/program.h"

namespace zyrak {

void RunSpaceVectorsMenu(Program& program);

}  // namespace zyrak
